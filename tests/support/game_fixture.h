#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/categories.h"
#include "game/game.h"
#include "game/sheet.h"
#include "tests/support/fake_host.h"
#include "view/sheet_view.h"
#include "view/windows.h"

namespace ruvello::testing {

// A game with a fake host and a window model, player 1 current, and one-line setters for
// dice, holds and open categories.
class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    host.attach(game.state);
    // No pause after a computer turn and no question before one; the dice at their slowest, so
    // that every frame shows in the waits. Tests that want otherwise say so.
    game.state.settings = {false, true, DiceSpeed::Slow, ComputerDelay::Short};
    game.state.currentPlayer = 1;
    game.state.playerCount = 1;
  }

  void SetDice(const std::vector<int>& faces) {
    int die = 1;
    for (const int face : faces) game.state.dice[die++] = static_cast<std::int16_t>(face);
  }

  void SetHeld(const std::vector<int>& flags) {
    int die = 1;
    for (const int flag : flags) game.state.held[die++] = static_cast<std::int16_t>(flag);
  }

  // Leaves exactly the given categories open for the current player: every other category
  // holds 0.
  void OpenOnly(const std::vector<Category>& open) {
    ScoreSheet& sheet = Sheet(game.state.currentPlayer);
    for (const CategoryInfo& category : kCategories) {
      bool isOpen = false;
      for (const Category listed : open) isOpen = isOpen || listed == category.id;
      if (isOpen) {
        sheet.takeBack(category.id);
      } else {
        sheet.enter(category.id, 0);
      }
    }
  }

  ScoreSheet& Sheet(int player) { return *SheetOf(game.state, player); }
  void Enter(int player, Category category, int score) { Sheet(player).enter(category, score); }
  // What the player's score column shows in the row, or in the row of the category.
  std::string Cell(int player, int row) {
    return ScoreColumnOf(Sheet(player))[static_cast<std::size_t>(row)];
  }
  std::string Cell(int player, Category category) { return Cell(player, RowOf(category)); }

  FakeHost host;
  Game game{host};
  Windows windows;  // as the front end keeps it
};

}  // namespace ruvello::testing
