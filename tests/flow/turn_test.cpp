/*
 * Drives a turn through the input calls and checks the game state and the view functions side by
 * side. The fixture starts a two-seat game with seat 1 on turn and three throws in stock; the
 * tests then script faces on the host, send throws, keys, holds or resets, and read back dice,
 * stock, label and pictures. Some set state fields directly to reach a position where a throw must
 * be refused.
 */
#include <string>

#include "flow/choice.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "game/hints.h"
#include "game/moves.h"
#include "game/sheet.h"
#include "tests/support/game_fixture.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

using testing::GameTest;

// Seats and dice count from 1, so throwsLeft[1] is Ann's stock, whereas the cells of DiceCellsOf
// count from 0, hence the [die - 1] when one is read.
class TurnTest : public GameTest {
 protected:
  TurnTest() {
    game.state.settings.diceSpeed = DiceSpeed::Fast;
    game.state.playerNames[1] = "Ann";
    game.state.playerNames[2] = "Bo";
    BeginGame(game, {"Ann", "Bo"});
  }
};

TEST_F(TurnTest, ThrowCountsDownTheStockShownInTheLabel) {
  host.scriptFaces({1, 2, 3, 4, 5, 6});
  HumanThrow(game);
  EXPECT_EQ(game.state.dice, (DiceFaces{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(game.state.throwsLeft[1], 2);
  EXPECT_EQ(ThrowsLeftText(game.state), "2");
  EXPECT_TRUE(ResetHoldEnabled(game.state));
  EXPECT_EQ(CategoryButtonsOf(game.state)[Category::Full].captionColour, kDarkRed)
      << "Full is marked";
}

TEST_F(TurnTest, NoThrowWhileTheLabelReadsZero) {
  HumanThrow(game);
  KeyTyped(game, 'k');
  HumanThrow(game);
  // Set after the three throws that use up the stock, so that only the refused ones below could
  // make Undo vanish.
  game.state.lastEntry = LastEntry{2, Category::Chance, {}};
  const DiceFaces dice = game.state.dice;
  HumanThrow(game);
  KeyTyped(game, 'k');
  EXPECT_EQ(game.state.dice, dice);
  EXPECT_EQ(game.state.throwsLeft[1], 0);
  EXPECT_EQ(ThrowsLeftText(game.state), "0");
  EXPECT_TRUE(UndoButtonOf(game.state).visible) << "a refused throw leaves Undo alone";
}

// Whatever the front end sends, a stock never goes below 0.
TEST_F(TurnTest, NoThrowForASeatWithoutStock) {
  // The game is still running and seat 1 is on turn, so the empty stock alone must refuse both
  // inputs.
  game.state.throwsLeft[1] = 0;
  const DiceFaces dice = game.state.dice;
  HumanThrow(game);
  KeyTyped(game, 'k');
  EXPECT_EQ(game.state.dice, dice);
  EXPECT_EQ(game.state.throwsLeft[1], 0);
}

// The Throw button shows before the first game; no seat is on turn then.
TEST_F(TurnTest, NoThrowBeforeTheFirstGame) {
  ClearSheet(game);
  game.state.currentPlayer = 0;
  HumanThrow(game);
  KeyTyped(game, 'k');
  EXPECT_EQ(game.state.dice, DiceFaces{});
  EXPECT_EQ(ThrowsLeftText(game.state), "0");
}

TEST_F(TurnTest, KeysThrowAndHoldOthersDoNothing) {
  struct Case {
    char key;
    int throwsLeft;  // after the key, starting from 2 left after one throw
    int heldDie;     // die held by the key, 0 for none
  };
  for (const Case& c : {Case{'k', 1, 0}, Case{'K', 1, 0}, Case{'1', 2, 1}, Case{'6', 2, 6},
                        Case{'7', 2, 0}, Case{'0', 2, 0}, Case{'j', 2, 0}, Case{' ', 2, 0}}) {
    // A new game for each case restores the stock and drops the holds, so no case sees the key of
    // the one before.
    BeginGame(game, {"Ann", "Bo"});
    HumanThrow(game);
    KeyTyped(game, c.key);
    EXPECT_EQ(game.state.throwsLeft[1], c.throwsLeft) << "key '" << c.key << "'";
    for (int die = 1; die <= 6; ++die) {
      EXPECT_EQ(game.state.held[die], die == c.heldDie ? 1 : 0) << "key '" << c.key << "'";
    }
  }
}

// A finished game leaves the next seat a stock, but no turn to use it in.
TEST_F(TurnTest, NoThrowAfterTheGame) {
  game.state.phase = Phase::GameOver;
  KeyTyped(game, 'k');
  HumanThrow(game);
  EXPECT_EQ(game.state.throwsLeft[1], 3);
  EXPECT_EQ(game.state.dice, DiceFaces{});
}

TEST_F(TurnTest, HoldTogglesBetweenHeldAndPlainPicture) {
  ToggleHold(game, 2);
  EXPECT_EQ(game.state.held[2], 0) << "no hold before the first throw";
  host.scriptFaces({4, 5, 6, 1, 2, 3});
  HumanThrow(game);
  ToggleHold(game, 2);
  EXPECT_EQ(game.state.held[2], 1);
  // Scripted faces fill the dice in order, so die 2 shows the second one, 5; holding changes the
  // variant of its picture, not the face.
  EXPECT_EQ(DiceCellsOf(game.state)[2 - 1], DieCell(5, kHeldVariant));
  ToggleHold(game, 2);
  EXPECT_EQ(game.state.held[2], 0);
  EXPECT_EQ(DiceCellsOf(game.state)[2 - 1], DieCell(5, kPlainVariant));
}

TEST_F(TurnTest, ResetHoldReleasesAllAndLeavesBlankDiceBlank) {
  ResetHolds(game);
  for (int die = 1; die <= 6; ++die) EXPECT_EQ(DiceCellsOf(game.state)[die - 1], kNoPicture);
  host.scriptFaces({4, 5, 6, 1, 2, 3});
  HumanThrow(game);
  for (const char key : {'1', '3', '6'}) KeyTyped(game, key);
  ResetHolds(game);
  EXPECT_EQ(game.state.held, ByDie<bool>{});
  EXPECT_EQ(DiceCellsOf(game.state)[3 - 1], DieCell(6, kPlainVariant));
}

TEST_F(TurnTest, InputDuringTheAnimationIsDropped) {
  game.state.settings.diceSpeed = DiceSpeed::Slow;
  host.scriptFaces({2, 2, 5, 5, 6, 1, 3, 3, 3, 3, 3, 3});
  HumanThrow(game);
  const ScoreColumnTexts sheetBefore = ScoreColumnOf(game.state.sheets[0]);
  // Each kind of input would leave a trace if it got through: a throw uses stock, a toggle of die
  // 1 or 2 adds a hold, a reset frees die 3, and a category fills the sheet.
  auto interfere = [this] {
    HumanThrow(game);
    KeyTyped(game, 'k');
    ToggleHold(game, 1);
    ResetHolds(game);
    UndoLastEntry(game);
    ChooseCategory(game, Category::OnePair);
    KeyTyped(game, '2');
  };
  host.onProcessEvents = interfere;
  host.onRepaintDie = [&](int) { interfere(); };
  KeyTyped(game, '3');
  HumanThrow(game);
  // Three in stock, less the throw before the hooks were set and the one made under them, leaves
  // 1.
  EXPECT_EQ(game.state.throwsLeft[1], 1) << "only the one throw counted";
  EXPECT_EQ(game.state.held, (ByDie<bool>{false, false, true, false, false, false}));
  EXPECT_EQ(game.state.currentPlayer, 1);
  EXPECT_EQ(ScoreColumnOf(game.state.sheets[0]), sheetBefore);
  EXPECT_EQ(game.busy, 0);
}

}  // namespace
}  // namespace ruvello
