#include <array>
#include <limits>
#include <string>

#include "game/sheet.h"
#include "tests/support/game_fixture.h"

namespace ruvello {
namespace {

using testing::GameTest;

class SheetTest : public GameTest {
 protected:
  void SetUpper(int player, std::array<const char*, 6> cells) {
    for (int row = 1; row <= 6; ++row) Column(player)[row].caption = cells[row - 1];
  }
};

// Plain digits are read directly; every other text reads as a leading decimal number does.
TEST(CellValue, ReadsTheLeadingNumberAndCountsAnythingElseAsZero) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"", 0},
               {"0", 0},
               {"7", 7},
               {"42", 42},
               {"506", 506},
               {"9999", 9999},
               {"12345", 12345},
               {"-3", -3},
               {"+7", 0},
               {"7x", 7},
               {"x7", 0},
               {" 7", 0},
               {"2147483647", 2147483647},
               {"99999999999", 0}};
  for (const auto& c : cases) EXPECT_EQ(CellValue(c.text), c.value) << '"' << c.text << '"';
}

// A numeric caption's value is always what its text reads as, however the text was written.
TEST(NumericText, ValueFollowsEveryWriteOfTheText) {
  for (const char* text : {"", "0", "42", "9999", "12345", "-3", "7x", " 7", "99999999999"}) {
    NumericText cell;
    cell = text;
    EXPECT_EQ(cell.value(), CellValue(text)) << '"' << text << '"';
    const NumericText copy = cell;
    EXPECT_EQ(copy.value(), CellValue(text));
    cell.clear();
    EXPECT_TRUE(cell.empty());
    EXPECT_EQ(cell.value(), 0);
  }
  for (const int number : {0, 7, 50, 9999, -3, 123456, std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max()}) {
    NumericText cell{"old"};
    cell.SetNumber(number);
    EXPECT_FALSE(cell.empty());
    const NumericText copy = cell;  // copied before its digits were ever read
    EXPECT_EQ(cell.text(), std::to_string(number));
    EXPECT_EQ(cell.value(), number);
    EXPECT_EQ(copy, std::to_string(number));
    cell = "12";
    EXPECT_EQ(cell.text(), "12");
    EXPECT_EQ(cell.value(), 12);
  }
}

TEST_F(SheetTest, BonusNeedsASumAboveEightyThree) {
  struct Case {
    std::array<const char*, 6> upper;
    const char* sum;
    const char* bonus;
    const char* total;
  };
  for (const Case& c : {Case{{"3", "8", "12", "16", "20", "24"}, "83", "", "83"},
                        Case{{"3", "8", "12", "16", "20", "30"}, "89", "50", "139"},
                        Case{{"4", "8", "12", "16", "20", "24"}, "84", "50", "134"},
                        Case{{"", "", "", "", "", ""}, "0", "", "0"}}) {
    ClearSheet(game);
    SetUpper(2, c.upper);
    UpdateSums(game, 2);
    EXPECT_EQ(Cell(2, kSumRow), c.sum);
    EXPECT_EQ(Cell(2, kBonusRow), c.bonus);
    EXPECT_EQ(Cell(2, kTotalRow), c.total);
  }
}

TEST_F(SheetTest, TotalCountsTheUpperRowsOnlyThroughTheSum) {
  Column(4)[kSixes].caption = "24";
  Column(4)[kChance].caption = "20";
  Column(4)[kZumbo].caption = "50";
  UpdateSums(game, 4);
  EXPECT_EQ(Cell(4, kSumRow), "24");
  EXPECT_EQ(Cell(4, kTotalRow), "94");
  for (const int other : {1, 2, 3}) EXPECT_EQ(Cell(other, kTotalRow), "");
}

TEST_F(SheetTest, FirstEntryShowsSumAndTotalButNoBonus) {
  RecordScore(game, 1, 2, kOnePair);
  UpdateSums(game, 1);
  EXPECT_EQ(Cell(1, kOnePair), "2");
  EXPECT_EQ(Cell(1, kSumRow), "0");
  EXPECT_EQ(Cell(1, kBonusRow), "");
  EXPECT_EQ(Cell(1, kTotalRow), "2");
}

TEST_F(SheetTest, PlayerNumbersOutsideOneToFourTouchNothing) {
  for (const int player : {0, 5, -1}) {
    RecordScore(game, player, 12, kOnePair);
    UpdateSums(game, static_cast<std::int16_t>(player));
    ShowOpenCategories(game, static_cast<std::int16_t>(player));
  }
  for (int player = 1; player <= 4; ++player) {
    for (int row = 1; row <= kSheetRows; ++row) EXPECT_EQ(Cell(player, row), "");
  }
  EXPECT_EQ(CountUsedCategories(game), 0);
}

TEST_F(SheetTest, ButtonsFollowThePlayerWhoseTurnItIs) {
  Column(1)[kChance].caption = "17";
  Column(1)[kOnePair].caption = "0";
  ShowOpenCategories(game, 1);
  EXPECT_EQ(CountUsedCategories(game), 2);
  EXPECT_FALSE(game.windows.mainWindow.categoryButtons[18].visible);
  EXPECT_FALSE(game.windows.mainWindow.categoryButtons[6].visible);
  ShowOpenCategories(game, 2);
  EXPECT_EQ(CountUsedCategories(game), 0);
  EXPECT_TRUE(game.windows.mainWindow.categoryButtons[18].visible);
}

TEST_F(SheetTest, ClearSheetEmptiesEveryCellAndResetsTheTurnState) {
  for (int player = 1; player <= 4; ++player) {
    for (int row = 1; row <= kSheetRows; ++row) Column(player)[row].caption = "7";
    game.state.throwsLeft[player] = 5;
  }
  game.state.diceThrown = 1;
  SetDice({1, 2, 3, 4, 5, 6});
  SetHeld({1, 1, 1, 1, 1, 1});
  ClearSheet(game);
  for (int player = 1; player <= 4; ++player) {
    for (int row = 1; row <= kSheetRows; ++row) EXPECT_EQ(Cell(player, row), "");
    EXPECT_EQ(game.state.throwsLeft[player], 0);
  }
  EXPECT_EQ(game.state.diceThrown, 0);
  EXPECT_EQ(game.state.held, DiceArray{});
  EXPECT_EQ(game.state.dice, (DiceArray{0, 1, 2, 3, 4, 5, 6})) << "the dice are not touched";
}

}  // namespace
}  // namespace ruvello
