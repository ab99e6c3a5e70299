#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/categories.h"
#include "game/fake_host.h"
#include "game/game.h"
#include "game/sheet.h"

namespace ruvello::testing {

// A game with a fake host, player 1 current, and one-line setters for dice, holds and
// open categories.
class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    host.attach(game.windows);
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
  // cell gets "0", and the buttons show the result.
  void OpenOnly(const std::vector<int>& open) {
    ScoreColumn& column = Column(game.state.currentPlayer);
    for (const CategoryInfo& category : kCategories) {
      bool isOpen = false;
      for (const int number : open) isOpen = isOpen || number == category.number;
      column[category.number].caption = isOpen ? "" : "0";
    }
    ShowOpenCategories(game, game.state.currentPlayer);
  }

  ScoreColumn& Column(int player) { return *PlayerColumn(game.windows.mainWindow, player); }
  const std::string& Cell(int player, int row) { return Column(player)[row].caption; }

  FakeHost host;
  Game game{host};
};

}  // namespace ruvello::testing
