#pragma once

#include <algorithm>
#include <array>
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
    std::array<std::string, kMaxPlayers> fields;
    std::copy(names.begin(), names.end(), fields.begin());
    StartGameOf(game, PlayersFromFields(fields));
  }

  void Throw(std::initializer_list<int> faces) {
    host.scriptFaces(faces);
    HumanThrow(game);
  }
};

}  // namespace ruvello::testing
