/*
 * Checks the text of the score sheet's cells as entries are made, summed, taken back and cleared.
 * Scores are entered first; ShowSums then makes Sum, Bonus and Total appear for one player, and
 * ClearSheet empties the sheets and resets the turn. An empty cell and a cell with "0" mean
 * different things throughout: open or not yet shown, against entered or worked out as nothing.
 */
#include <array>
#include <string>

#include "game/sheet.h"
#include "tests/support/game_fixture.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

using testing::GameTest;

class SheetTest : public GameTest {
 protected:
  // Enters the six upper scores of the player; -1 leaves a category open.
  void SetUpper(int player, std::array<int, 6> scores) {
    for (int row = 1; row <= 6; ++row) {
      if (scores[static_cast<std::size_t>(row - 1)] >= 0) {
        // Rows count from 1 and categories from 0, so row 1 is category 0.
        Enter(player, static_cast<Category>(row - 1), scores[static_cast<std::size_t>(row - 1)]);
      }
    }
  }
};

TEST_F(SheetTest, BonusNeedsASumAboveEightyThree) {
  struct Case {
    std::array<int, 6> upper;
    const char* sum;
    const char* bonus;
    const char* total;
  };
  // 3 + 8 + 12 + 16 + 20 + 24 = 83 earns nothing, while one point more gives 84 + 50 = 134. A
  // missing bonus is an empty cell, not "0".
  for (const Case& c : {Case{{3, 8, 12, 16, 20, 24}, "83", "", "83"},
                        Case{{3, 8, 12, 16, 20, 30}, "89", "50", "139"},
                        Case{{4, 8, 12, 16, 20, 24}, "84", "50", "134"},
                        Case{{-1, -1, -1, -1, -1, -1}, "0", "", "0"}}) {
    // The cases share player 2's sheet, so scores from the case before must not remain in it.
    ClearSheet(game);
    SetUpper(2, c.upper);
    ShowSums(game, 2);
    EXPECT_EQ(Cell(2, kSumRow), c.sum);
    EXPECT_EQ(Cell(2, kBonusRow), c.bonus);
    EXPECT_EQ(Cell(2, kTotalRow), c.total);
  }
}

TEST_F(SheetTest, TotalCountsTheUpperRowsOnlyThroughTheSum) {
  Enter(4, Category::Sixes, 24);
  Enter(4, Category::Chance, 20);
  Enter(4, Category::Zumbo, 50);
  ShowSums(game, 4);
  EXPECT_EQ(Cell(4, kSumRow), "24");
  // 24 + 20 + 50 = 94. Adding the Sixes row as well as Sum would give 118.
  EXPECT_EQ(Cell(4, kTotalRow), "94");
  for (const int other : {1, 2, 3}) EXPECT_EQ(Cell(other, kTotalRow), "");
}

TEST_F(SheetTest, FirstEntryShowsSumAndTotalButNoBonus) {
  RecordScore(game, 1, 2, Category::OnePair);
  ShowSums(game, 1);
  EXPECT_EQ(Cell(1, Category::OnePair), "2");
  // 1 Pair is not an upper category, so it counts towards Total but leaves Sum at 0.
  EXPECT_EQ(Cell(1, kSumRow), "0");
  EXPECT_EQ(Cell(1, kBonusRow), "");
  EXPECT_EQ(Cell(1, kTotalRow), "2");
}

TEST_F(SheetTest, PlayerNumbersOutsideOneToFourTouchNothing) {
  for (const int player : {0, 5, -1}) {
    // The number is refused before a sheet is chosen; 0 and 5 lie just outside the valid range on
    // either side.
    EXPECT_FALSE(RecordScore(game, player, 12, Category::OnePair));
    ShowSums(game, static_cast<std::int16_t>(player));
  }
  for (int player = 1; player <= 4; ++player) {
    for (int row = 1; row <= kSheetRows; ++row) EXPECT_EQ(Cell(player, row), "");
  }
  EXPECT_EQ(CountUsedCategories(game), 0);
}

TEST_F(SheetTest, ButtonsFollowThePlayerWhoseTurnItIs) {
  Enter(1, Category::Chance, 17);
  // A score of 0 uses up the category just as 17 does: it is counted and its button disappears.
  Enter(1, Category::OnePair, 0);
  game.state.currentPlayer = 1;
  EXPECT_EQ(CountUsedCategories(game), 2);
  EXPECT_FALSE(CategoryButtonsOf(game.state)[Category::Chance].visible);
  EXPECT_FALSE(CategoryButtonsOf(game.state)[Category::OnePair].visible);
  // Only the current player changes here. The count and the buttons are worked out from the state
  // when asked for, so no refresh is needed in between.
  game.state.currentPlayer = 2;
  EXPECT_EQ(CountUsedCategories(game), 0);
  EXPECT_TRUE(CategoryButtonsOf(game.state)[Category::Chance].visible);
}

TEST_F(SheetTest, ClearSheetEmptiesEveryCellAndResetsTheTurnState) {
  for (int player = 1; player <= 4; ++player) {
    // Cells, sums, stock, phase, last entry and held dice are all given values other than the
    // cleared ones, so that a reset left out would show.
    for (const CategoryInfo& category : kCategories) Enter(player, category.id, 7);
    ShowSums(game, static_cast<std::int16_t>(player));
    game.state.throwsLeft[player] = 5;
  }
  game.state.phase = Phase::AfterThrow;
  game.state.lastEntry = LastEntry{1, Category::Chance, {}};
  SetDice({1, 2, 3, 4, 5, 6});
  SetHeld({1, 1, 1, 1, 1, 1});
  ClearSheet(game);
  for (int player = 1; player <= 4; ++player) {
    for (int row = 1; row <= kSheetRows; ++row) EXPECT_EQ(Cell(player, row), "");
    EXPECT_EQ(game.state.throwsLeft[player], 0);
  }
  EXPECT_EQ(game.state.phase, Phase::NoGame);
  EXPECT_EQ(game.state.lastEntry, std::nullopt);
  EXPECT_EQ(game.state.held, ByDie<bool>{});
  EXPECT_EQ(game.state.dice, (DiceFaces{1, 2, 3, 4, 5, 6})) << "the dice are not touched";
}

// Once worked out, the sums stay on the sheet until it is cleared: an entry taken back by
// Undo leaves "0" in Sum and Total sum, not empty cells.
TEST_F(SheetTest, SumsStayShownWhenTheOnlyEntryIsTakenBack) {
  ScoreSheet& sheet = Sheet(1);
  EXPECT_EQ(Cell(1, kSumRow), "") << "no sums before the first entry";
  sheet.enter(Category::Fives, 20);
  EXPECT_EQ(Cell(1, kSumRow), "") << "an entry alone does not show the sums";
  ShowSums(game, 1);
  EXPECT_EQ(Cell(1, kSumRow), "20");
  // ShowSums is not called again: once shown, the sums follow the entries, so Sum goes from 20 to
  // 0 by itself.
  sheet.takeBack(Category::Fives);
  EXPECT_EQ(Cell(1, Category::Fives), "");
  EXPECT_EQ(Cell(1, kSumRow), "0");
  EXPECT_EQ(Cell(1, kTotalRow), "0");
  ClearSheet(game);
  EXPECT_EQ(Cell(1, kSumRow), "");
}

}  // namespace
}  // namespace ruvello
