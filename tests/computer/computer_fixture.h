#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/categories.h"
#include "game/constants.h"
#include "tests/support/game_fixture.h"

namespace ruvello::testing {

using Holds = std::array<int, kDiceCount>;  // held flags of dice 1..6

// GameTest plus the dice pictures and the start of a computer turn.
class ComputerTest : public GameTest {
 protected:
  // Dice and holds as a turn leaves them between throws, each die showing its picture.
  void Lay(const std::vector<int>& faces, const Holds& held = {}) {
    SetDice(faces);
    for (int die = 1; die <= kDiceCount; ++die) {
      game.state.held[die] = static_cast<std::int16_t>(held[die - 1]);
      const int variant = held[die - 1] == 1 ? kHeldVariant : kPlainVariant;
      game.windows.mainWindow.dice[die].cell = DieCell(game.state.dice[die], variant);
    }
  }

  Holds HeldDice() const {
    Holds held{};
    for (int die = 1; die <= kDiceCount; ++die) held[die - 1] = game.state.held[die];
    return held;
  }

  // Every die shows the picture of its face in its hold state.
  void ExpectPicturesFollowHolds() {
    for (int die = 1; die <= kDiceCount; ++die) {
      const int variant = game.state.held[die] == 1 ? kHeldVariant : kPlainVariant;
      EXPECT_EQ(game.windows.mainWindow.dice[die].cell, DieCell(game.state.dice[die], variant))
          << "die " << die;
    }
  }

  // The start of a computer turn: blank free dice and the stock on the display.
  void StartTurn(int throws) {
    for (int die = 1; die <= kDiceCount; ++die) {
      game.state.dice[die] = 0;
      game.state.held[die] = 0;
      game.windows.mainWindow.dice[die].cell = kNoPicture;
    }
    game.state.throwsLeft[game.state.currentPlayer] = static_cast<std::int16_t>(throws);
  }
};

}  // namespace ruvello::testing
