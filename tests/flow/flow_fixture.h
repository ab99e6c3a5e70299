#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "flow/rotation.h"
#include "flow/turn.h"
#include "tests/support/game_fixture.h"

namespace ruvello::testing {

// A game driven as a player drives it: the set-up's names and "OK", and "Throw" with the faces
// the dice are to show.
class FlowTest : public GameTest {
 protected:
  void Start(const std::vector<std::string>& names) {
    for (int seat = 1; seat <= kMaxPlayers; ++seat) {
      game.windows.setupWindow.nameBoxes[seat].text =
          seat <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(seat - 1)] : "";
    }
    ConfirmSetup(game);
  }

  void Throw(std::initializer_list<int> faces) {
    host.scriptFaces(faces);
    HumanThrow(game);
  }
};

}  // namespace ruvello::testing
