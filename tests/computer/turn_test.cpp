#include "computer/turn.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "game/dice.h"
#include "game/sheet.h"
#include "tests/computer/computer_fixture.h"

namespace ruvello {
namespace {

using testing::ComputerTest;

class TurnTest : public ComputerTest {
 protected:
  TurnTest() {
    game.state.diceSpeed = 2;  // no animation waits, so host.waits holds only the pause
    game.state.computerDelay = 0;
  }

  std::vector<int> FilledCategories(int player) {
    std::vector<int> filled;
    for (const CategoryInfo& category : kCategories) {
      if (!Cell(player, category.number).empty()) filled.push_back(category.number);
    }
    return filled;
  }
};

struct EarlyCase {
  const char* name;
  std::vector<int> firstThrow;
  std::vector<int> open;
  int entered;  // 0: the first throw is not entered at once
  const char* score;
};

TEST_F(TurnTest, FirstThrowIsEnteredAtOnceWhenItPassesARowOfTheTable) {
  const std::vector<EarlyCase> cases{
      {"Zumbo before Sixes", {6, 6, 6, 6, 6, 6}, {kSixes, kZumbo}, kZumbo, "50"},
      {"Tower before Sixes", {6, 6, 6, 6, 5, 5}, {kSixes, kTower}, kTower, "34"},
      {"Tower worth 26", {4, 4, 4, 4, 5, 5}, {kTower, kChance}, kTower, "26"},
      {"Tower worth 24", {3, 3, 3, 3, 6, 6}, {kTower, kChance}, 0, ""},
      {"Cottage worth 27", {6, 3, 6, 3, 6, 3}, {kCottage, kChance}, kCottage, "27"},
      {"Cottage worth 24", {5, 3, 5, 3, 5, 3}, {kCottage, kChance}, 0, ""},
      {"Full before Medium and Small", {1, 2, 3, 4, 5, 6}, {kSmall, kMedium, kFull}, kFull, "25"},
      {"Medium before Small", {2, 3, 4, 5, 6, 5}, {kSmall, kMedium}, kMedium, "20"},
      {"Small", {1, 2, 3, 4, 5, 5}, {kSmall, kChance}, kSmall, "15"},
      {"House worth 22", {6, 6, 6, 2, 2, 1}, {kHouse, kChance}, kHouse, "22"},
      {"House worth 21", {5, 5, 5, 3, 3, 1}, {kHouse, kChance}, 0, ""},
      {"four sixes", {6, 6, 6, 6, 1, 2}, {kSixes, kChance}, kSixes, "24"},
      {"three sixes", {6, 6, 6, 1, 2, 3}, {kSixes, kChance}, 0, ""},
      {"four ones", {1, 1, 1, 1, 2, 3}, {kOnes, kChance}, kOnes, "4"},
      {"Sixes before 5 of a kind", {6, 6, 6, 6, 6, 1}, {kFiveOfAKind, kSixes}, kSixes, "30"},
      {"five fives", {5, 5, 5, 5, 5, 2}, {kFiveOfAKind, kChance}, kFiveOfAKind, "25"},
      {"five fours", {4, 4, 4, 4, 4, 1}, {kFiveOfAKind, kChance}, 0, ""},
      {"four fives", {5, 5, 5, 5, 1, 2}, {kFourOfAKind, kChance}, kFourOfAKind, "20"},
      {"four fours", {4, 4, 4, 4, 1, 2}, {kFourOfAKind, kChance}, 0, ""},
      {"four sixes with Sixes used",
       {6, 6, 6, 6, 2, 3},
       {kOnes, kTwos, kThrees, kFours, kFives, kOnePair, kTwoPairs, kThreePairs, kThreeOfAKind,
        kFourOfAKind, kFiveOfAKind, kSmall, kMedium, kFull, kHouse, kCottage, kTower, kChance,
        kZumbo},
       kFourOfAKind,
       "24"},
      {"3 Pairs", {1, 1, 2, 2, 3, 3}, {kThreePairs, kChance}, kThreePairs, "12"},
      {"three fives", {5, 5, 5, 1, 2, 3}, {kThreeOfAKind, kChance}, kThreeOfAKind, "15"},
      {"three fours", {4, 4, 4, 1, 2, 3}, {kThreeOfAKind, kChance}, 0, ""},
      {"2 Pairs worth 18", {5, 5, 4, 4, 1, 2}, {kTwoPairs, kChance}, kTwoPairs, "18"},
      {"2 Pairs worth 16", {5, 5, 3, 3, 1, 2}, {kTwoPairs, kChance}, 0, ""},
      {"two fives", {5, 5, 1, 2, 3, 6}, {kOnePair, kChance}, kOnePair, "10"},
      {"two fours", {4, 4, 1, 2, 3, 6}, {kOnePair, kChance}, 0, ""},
      {"Chance is never entered early", {6, 6, 6, 6, 6, 5}, {kChance, kSmall}, 0, ""},
  };
  for (const EarlyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSheet(game);
    OpenOnly(c.open);
    StartTurn(3);
    host.scriptFaces(c.firstThrow);  // later throws, if any, come from the seeded generator
    PlayComputerTurn(game);
    if (c.entered != 0) {
      EXPECT_EQ(game.state.throwsLeft[1], 2);
      EXPECT_EQ(Cell(1, c.entered), c.score);
    } else {
      EXPECT_LT(game.state.throwsLeft[1], 2);
    }
    EXPECT_EQ(ThrowsLeftText(game.state), std::to_string(game.state.throwsLeft[1]));
    EXPECT_EQ(FilledCategories(1).size(), kCategoriesPerPlayer - c.open.size() + 1);
  }
}

TEST_F(TurnTest, UnusedThrowsStayWithThePlayer) {
  StartTurn(3);
  host.setStrict(true);
  host.scriptFaces({1, 2, 3, 4, 5, 6});
  PlayComputerTurn(game);
  EXPECT_EQ(Cell(1, kFull), "25");
  EXPECT_EQ(game.state.throwsLeft[1], 2);
  EXPECT_EQ(ThrowsLeftText(game.state), "2");
  EXPECT_EQ(Cell(1, kSumRow), "0");
  EXPECT_EQ(Cell(1, kTotalRow), "25");
}

TEST_F(TurnTest, SmallOnTheLastThrowIsEnteredEarlyNotAsAFinalChoice) {
  // With only straights and "Chance" open nothing is ever held, so each throw draws six faces;
  // the final choice would have put the last throw in "Chance".
  OpenOnly({kSmall, kChance});
  StartTurn(3);
  host.setStrict(true);
  host.scriptFaces({1, 1, 2, 2, 3, 3, 6, 6, 5, 5, 4, 4, 5, 4, 3, 2, 1, 1});
  PlayComputerTurn(game);
  EXPECT_EQ(Cell(1, kSmall), "15");
  EXPECT_EQ(Cell(1, kChance), "");
  EXPECT_EQ(game.state.throwsLeft[1], 0);
}

TEST_F(TurnTest, NoEarlyEntryEndsWithTheFinalChoice) {
  OpenOnly({kTower, kChance});
  StartTurn(3);
  host.setStrict(true);
  // 3-3-3-3-6-6 (a Tower worth 24) and two throws without a pair hold nothing for "Tower".
  host.scriptFaces({3, 3, 3, 3, 6, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 6, 6});
  PlayComputerTurn(game);
  EXPECT_EQ(host.facesLeft(), 0U);
  EXPECT_EQ(Cell(1, kChance), "22");
  EXPECT_EQ(Cell(1, kTower), "");
  EXPECT_EQ(game.state.throwsLeft[1], 0);
  EXPECT_EQ(Cell(1, kTotalRow), "22");
}

TEST_F(TurnTest, HoldsCarryOverToTheNextThrow) {
  OpenOnly({kFives, kChance});
  StartTurn(3);
  host.setStrict(true);
  // Throw 1 holds the two fives; throw 2 draws four faces and brings a third five, so throw 3
  // draws three.
  host.scriptFaces({5, 1, 5, 2, 3, 4, 5, 6, 6, 1, 2, 6, 6});
  PlayComputerTurn(game);
  EXPECT_EQ(host.facesLeft(), 0U);
  EXPECT_EQ(game.state.dice, (DiceArray{0, 5, 5, 5, 2, 6, 6}));
  EXPECT_EQ(Cell(1, kChance), "29");
}

TEST_F(TurnTest, TheLastCategoryGetsEveryThrowEvenWhenTheFirstIsPerfect) {
  OpenOnly({kSixes});
  StartTurn(5);
  host.setStrict(true);
  host.scriptFaces({6, 6, 6, 6, 6, 6});  // all held afterwards: later throws draw nothing
  PlayComputerTurn(game);
  EXPECT_EQ(game.state.throwsLeft[1], 0);
  EXPECT_EQ(ThrowsLeftText(game.state), "0");
  EXPECT_EQ(Cell(1, kSixes), "36");
  EXPECT_EQ(Cell(1, kSumRow), "36");
  ExpectPicturesFollowHolds();
}

TEST_F(TurnTest, TheLastCategoryIsEnteredWhateverItScores) {
  OpenOnly({kSmall});
  StartTurn(3);
  host.setStrict(true);
  // Each throw keeps one die per face of 1..5 and rethrows the rest; 6 never lands.
  host.scriptFaces({6, 6, 6, 6, 6, 6, 1, 6, 6, 6, 6, 6, 2, 6, 6, 6, 6});
  PlayComputerTurn(game);
  EXPECT_EQ(host.facesLeft(), 0U);
  EXPECT_EQ(Cell(1, kSmall), "0");
  EXPECT_EQ(game.state.throwsLeft[1], 0);
}

TEST_F(TurnTest, ThrowHidesUndoAndTheThrowButtonIsDisabledUntilTheEnd) {
  MainWindowModel& form = game.windows.mainWindow;
  form.undoButton.visible = true;
  StartTurn(3);
  int checks = 0;
  host.onProcessEvents = [&] {
    ++checks;
    EXPECT_FALSE(form.throwButton.enabled);
    EXPECT_FALSE(form.undoButton.visible);
  };
  PlayComputerTurn(game);
  EXPECT_GT(checks, 0);
  EXPECT_TRUE(form.throwButton.enabled);
  EXPECT_FALSE(form.undoButton.visible);
}

TEST_F(TurnTest, PausesForTheDelayOnlyWhenItIsAboveZero) {
  for (const int delay : {0, 2, 4}) {
    ClearSheet(game);
    OpenOnly({kChance, kOnePair, kSixes});
    StartTurn(3);
    host.waits.clear();
    game.state.computerDelay = static_cast<std::int16_t>(delay);
    PlayComputerTurn(game);
    if (delay == 0) {
      EXPECT_TRUE(host.waits.empty());
    } else {
      EXPECT_EQ(host.waits, std::vector<double>{static_cast<double>(delay)});
    }
  }
}

TEST_F(TurnTest, TheWholeTurnIsBusyForGameInput) {
  game.state.diceSpeed = 0;  // animation waits too
  game.state.computerDelay = 4;
  int calls = 0;
  int idleCalls = 0;
  const auto check = [&] {
    ++calls;
    if (game.busy == 0) ++idleCalls;
  };
  host.onProcessEvents = check;
  host.onRepaintDie = [&](int) { check(); };
  host.onWait = [&](double) { check(); };
  OpenOnly({kChance, kOnePair, kTwoPairs});
  StartTurn(3);
  PlayComputerTurn(game);
  EXPECT_GT(calls, 0);
  EXPECT_EQ(idleCalls, 0);
  EXPECT_EQ(game.busy, 0);
}

TEST_F(TurnTest, NoStockThrowsNothingAndEntersNothing) {
  // The turn must neither judge blank dice nor loop for ever.
  StartTurn(0);
  host.setStrict(true);
  PlayComputerTurn(game);
  EXPECT_EQ(host.facesDrawn(), 0U);
  EXPECT_TRUE(FilledCategories(1).empty());
  EXPECT_EQ(game.state.throwsLeft[1], 0);
  EXPECT_TRUE(game.windows.mainWindow.throwButton.enabled);
}

TEST_F(TurnTest, NoStockOverThrownDiceEntersThemAtOnce) {
  // The dice on the table are judged once, and the turn does not go round again for a throw
  // it cannot make.
  OpenOnly({kChance, kOnePair});
  StartTurn(0);
  Lay({1, 2, 3, 3, 5, 6});
  host.setStrict(true);
  PlayComputerTurn(game);
  EXPECT_EQ(Cell(1, kChance), "20");
  EXPECT_EQ(game.state.throwsLeft[1], 0);
}

// Many turns from random sheets, stocks, seats and delays, with random dice.
TEST_F(TurnTest, RandomTurnsEachEnterExactlyOneOpenCategory) {
  std::mt19937 states(20240611);
  host.recordRepaints = false;
  int negativeStock = 0;
  host.onProcessEvents = [&] {
    if (game.state.throwsLeft[game.state.currentPlayer] < 0) ++negativeStock;
  };
  constexpr int kTurns = 4000;
  int lastCategoryTurns = 0;
  for (int turn = 0; turn < kTurns; ++turn) {
    ClearSheet(game);
    game.state.playerCount = static_cast<int>(states() % 4) + 1;
    game.state.currentPlayer = static_cast<std::int16_t>(states() % game.state.playerCount + 1);
    const int player = game.state.currentPlayer;
    // Every player has used 0..19 categories, so nearly full sheets come up as often as
    // empty ones.
    for (int p = 1; p <= kMaxPlayers; ++p) {
      std::array<int, kCategoriesPerPlayer> order{};
      std::ranges::transform(kCategories, order.begin(), &CategoryInfo::number);
      std::ranges::shuffle(order, states);
      const int used = static_cast<int>(states() % kCategoriesPerPlayer);
      for (int i = 0; i < used; ++i) {
        Enter(p, order[i], static_cast<int>(states() % 30));
      }
    }
    UpdateSums(game, static_cast<std::int16_t>(player));
    ShowOpenCategories(game, static_cast<std::int16_t>(player));
    const int openBefore = kCategoriesPerPlayer - CountUsedCategories(game);
    StartTurn(static_cast<int>(states() % 10) + 3);
    game.state.computerDelay = static_cast<std::int16_t>(2 * (states() % 3));
    const int stockBefore = game.state.throwsLeft[player];
    const GameState before = game.state;

    PlayComputerTurn(game);

    SCOPED_TRACE("turn " + std::to_string(turn));
    int entered = 0;
    for (const CategoryInfo& category : kCategories) {
      const std::string was =
          ScoreColumnOf(*SheetOf(before, player))[static_cast<std::size_t>(category.number)];
      const std::string is = Cell(player, category.number);
      if (was != is) {
        ++entered;
        EXPECT_TRUE(was.empty()) << "category " << category.number << " was already used";
        EXPECT_FALSE(is.empty());
      }
    }
    ASSERT_EQ(entered, 1);
    for (int p = 1; p <= kMaxPlayers; ++p) {
      if (p == player) continue;
      EXPECT_EQ(ScoreColumnOf(Sheet(p)), ScoreColumnOf(*SheetOf(before, p)));
    }
    EXPECT_TRUE(Sheet(player).sumsShown()) << "the entry's sums are on the sheet";
    const int stock = game.state.throwsLeft[player];
    EXPECT_GE(stock, 0);
    EXPECT_LT(stock, stockBefore);
    if (openBefore == 1) {
      ++lastCategoryTurns;
      EXPECT_EQ(stock, 0);
    }
    EXPECT_EQ(ThrowsLeftText(game.state), std::to_string(stock));
    EXPECT_TRUE(game.windows.mainWindow.throwButton.enabled);
    EXPECT_EQ(game.busy, 0);
    ExpectPicturesFollowHolds();
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_EQ(negativeStock, 0);
  EXPECT_GT(lastCategoryTurns, 0);
}

}  // namespace
}  // namespace ruvello
