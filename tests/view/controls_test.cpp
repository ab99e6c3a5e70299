// Whether "Throw" and "Reset hold" take clicks, worked out from the state alone, through whole
// games as a player plays them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/choice.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "tests/flow/flow_fixture.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

class ControlsTest : public testing::FlowTest {
 protected:
  ControlsTest() { game.state.settings.diceSpeed = DiceSpeed::Fast; }

  // Leaves every seat of the game one open category, Chance, so that the next round ends it.
  void OneRoundLeft() {
    for (int seat = 1; seat <= game.state.playerCount; ++seat) {
      for (const CategoryInfo& category : kCategories) {
        if (category.id != Category::Chance) Sheet(seat).enter(category.id, 0);
      }
    }
  }

  bool ResetHold() const { return ResetHoldEnabled(game.state); }
  bool ThrowTakesClicks() const { return ThrowEnabled(game.state, game.busy > 0); }
};

// "Reset hold" is on through the first game of the run; from a game's end it is off until a
// human seat throws, and a computer seat's throws leave it off.
TEST_F(ControlsTest, ResetHoldIsOffFromAGamesEndUntilAHumanThrows) {
  EXPECT_TRUE(ResetHold()) << "at the start";
  Start({"Ann", "D2"});
  EXPECT_TRUE(ResetHold()) << "the first game, before its first throw";
  OneRoundLeft();
  Throw({1, 2, 3, 4, 5, 6});
  ASSERT_TRUE(ChooseCategory(game, Category::Chance));
  ASSERT_EQ(game.state.phase, Phase::GameOver);
  EXPECT_FALSE(ResetHold());
  EXPECT_FALSE(ThrowTakesClicks());

  Start({"D1", "Bo"});  // the computer plays seat 1 first
  ASSERT_EQ(game.state.currentPlayer, 2);
  EXPECT_FALSE(ResetHold()) << "only the computer has thrown";
  Throw({1, 1, 2, 3, 5, 6});
  EXPECT_TRUE(ResetHold());
  ASSERT_TRUE(ChooseCategory(game, Category::Ones));
  ASSERT_EQ(game.state.currentPlayer, 2) << "the computer has played its turn";
  EXPECT_TRUE(ResetHold()) << "until the game's end";
  EXPECT_TRUE(ThrowTakesClicks());

  Start({"Cy"});
  EXPECT_FALSE(ResetHold());
  Throw({2, 2, 2, 3, 4, 5});
  ASSERT_TRUE(ChooseCategory(game, Category::Twos));
  UndoLastEntry(game);  // the seat's only entry taken back: it is on turn after its throw
  EXPECT_TRUE(ResetHold());
}

// "Throw" takes no click while the computer plays, but does while the player is asked whether
// the computer may play on: the question is the player's, not the computer's.
TEST_F(ControlsTest, ThrowIsOffWhileTheComputerPlaysOnly) {
  game.state.settings.undoWithComputer = true;
  Start({"Ann", "D2"});
  std::vector<bool> whileAsked;
  host.onConfirmEntry = [&] {
    whileAsked.push_back(ThrowTakesClicks());
    return true;
  };
  std::vector<bool> whilePlaying;
  host.onProcessEvents = [&] {
    if (game.state.currentPlayer == 2) whilePlaying.push_back(ThrowTakesClicks());
  };
  Throw({1, 2, 3, 4, 5, 6});
  ASSERT_TRUE(ChooseCategory(game, Category::Full));
  EXPECT_EQ(whileAsked, std::vector<bool>{true});
  ASSERT_FALSE(whilePlaying.empty());
  EXPECT_EQ(whilePlaying, std::vector<bool>(whilePlaying.size(), false));
  EXPECT_TRUE(ThrowTakesClicks()) << "Ann's turn again";
}

}  // namespace
}  // namespace ruvello
