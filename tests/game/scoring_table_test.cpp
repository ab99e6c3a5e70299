#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/hints.h"
#include "game/scoring.h"
#include "game/scoring_reference.h"
#include "tests/support/game_fixture.h"

namespace ruvello {
namespace {

// The evaluations the game calls against the step-by-step reference procedures: every throw,
// every category, and everything an evaluation can leave behind.
class ScoringTableTest : public ::testing::Test {
 protected:
  ScoringTableTest() {
    for (Game* game : {&fast_, &plain_}) {
      game->state.currentPlayer = 2;
      game->state.playerCount = 2;
    }
  }

  // Runs button's evaluation in both games from the same state and compares the outcome.
  void ExpectSameOutcome(const DiceArray& dice, int button, int evaluateOnly) {
    for (Game* game : {&fast_, &plain_}) {
      GameState& state = game->state;
      state.dice = dice;
      state.evaluateOnly = evaluateOnly;
      state.lastScore = -1;
      state.sortedDice = {9, 9, 9, 9, 9, 9, 9};  // nothing may survive from before
    }
    EvaluateButton(fast_, button);
    reference::kEvaluations[button](plain_);
    const GameState& fast = fast_.state;
    const GameState& plain = plain_.state;
    const int row = kCategories[button].number;
    ASSERT_TRUE(fast.lastScore == plain.lastScore && fast.sortedDice == plain.sortedDice &&
                fast.undoPlayer == plain.undoPlayer && fast.undoCategory == plain.undoCategory &&
                fast.undoDice == plain.undoDice && Cell(fast_, row) == Cell(plain_, row))
        << kCategories[button].caption << " with evaluateOnly " << evaluateOnly << " for dice "
        << DiceText(dice) << ": score " << fast.lastScore << " (reference " << plain.lastScore
        << "), sortedDice " << DiceText(fast.sortedDice) << " (reference "
        << DiceText(plain.sortedDice) << "), cell '" << Cell(fast_, row) << "' (reference '"
        << Cell(plain_, row) << "')";
  }

  static std::string DiceText(const DiceArray& dice) {
    std::string text;
    for (const std::int16_t face : dice) text += std::to_string(face) + " ";
    return text;
  }

  static const std::string& Cell(const Game& game, int row) {
    return (*PlayerColumn(game.windows.mainWindow, game.state.currentPlayer))[row].caption;
  }

  FakeHost fastHost_;
  FakeHost plainHost_;
  Game fast_{fastHost_};
  Game plain_{plainHost_};
};

// Faces 1..6 make the 46,656 throws; 0 is a blank die, which the procedures also accept.
TEST_F(ScoringTableTest, EveryThrowWithBlankDiceTooMatchesTheReference) {
  constexpr int kValues = 7;
  int codes = 1;
  for (int die = 1; die <= kDiceCount; ++die) codes *= kValues;
  for (const int evaluateOnly : {1, 0}) {
    for (int code = 0; code < codes; ++code) {
      DiceArray dice{};
      dice[0] = static_cast<std::int16_t>(code % 5);  // the unused slot, which the sort copies
      int rest = code;
      for (int die = 1; die <= kDiceCount; ++die) {
        dice[die] = static_cast<std::int16_t>(rest % kValues);
        rest /= kValues;
      }
      for (int button = 0; button < kCategoriesPerPlayer; ++button) {
        ExpectSameOutcome(dice, button, evaluateOnly);
        if (HasFatalFailure()) return;
      }
    }
  }
}

// The marks after a throw, as running the reference procedures one after the other gives them
// (every combination but Chance, Zumbo last), and the scores of all twenty that marking and the
// computer read.
TEST_F(ScoringTableTest, MarksAndWhatMarkingLeavesMatchTheReference) {
  constexpr std::array<int, 13> kMarkedInOrder{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19};
  constexpr int kValues = 7;  // faces, and 0 for a blank die
  for (int code = 0; code < kValues * kValues * kValues * kValues * kValues * kValues; ++code) {
    DiceArray dice{};
    bool allFaces = true;
    int rest = code;
    for (int die = 1; die <= kDiceCount; ++die) {
      dice[die] = static_cast<std::int16_t>(rest % kValues);
      allFaces = allFaces && dice[die] != 0;
      rest /= kValues;
    }
    fast_.state.dice = dice;
    plain_.state.dice = dice;
    for (CommandButton& button : fast_.windows.mainWindow.categoryButtons)
      button.foreColour = kBlack;
    MarkScoringCategories(fast_);
    plain_.state.evaluateOnly = 1;
    std::uint32_t marked = 0;
    for (const int button : kMarkedInOrder) {
      reference::kEvaluations[button](plain_);
      if (plain_.state.lastScore > 0) marked |= std::uint32_t{1} << button;
    }
    std::uint32_t fastMarked = 0;
    for (int button = 0; button < kCategoriesPerPlayer; ++button) {
      if (fast_.windows.mainWindow.categoryButtons[button].foreColour == kDarkRed) {
        fastMarked |= std::uint32_t{1} << button;
      }
    }
    const CategoryScores* scores = ScoresOf(dice);
    ASSERT_TRUE(fastMarked == marked && fast_.state.lastScore == plain_.state.lastScore &&
                fast_.state.sortedDice == plain_.state.sortedDice &&
                fast_.state.evaluateOnly == 0 && (scores != nullptr) == allFaces)
        << "dice " << DiceText(dice) << ": marks " << fastMarked << " (reference " << marked << ")";
    for (int button = 0; scores && button < kCategoriesPerPlayer; ++button) {
      reference::kEvaluations[button](plain_);
      ASSERT_EQ(static_cast<int>((*scores)[button]), plain_.state.lastScore)
          << kCategories[button].caption << " for dice " << DiceText(dice);
    }
  }
}

// Values no die can show still get what the procedures make of them.
TEST_F(ScoringTableTest, ImpossibleFacesMatchTheReference) {
  const std::array<DiceArray, 6> throws{{
      {0, 7, 6, 5, 4, 3, 2},
      {0, 8, 8, 1, 1, 1, 1},
      {0, -1, 2, 3, 4, 5, 6},
      {0, 6, 6, 6, 6, 6, 300},
      {0, 9, 9, 9, 9, 9, 9},
      {0, -32768, 1, 1, 1, 1, 1},
  }};
  for (const DiceArray& dice : throws) {
    for (int button = 0; button < kCategoriesPerPlayer; ++button) {
      ExpectSameOutcome(dice, button, 1);
      ExpectSameOutcome(dice, button, 0);
    }
  }
}

// The same throw twice in a row, then one die changed: a remembered look-up must follow the dice.
TEST_F(ScoringTableTest, RepeatedAndChangedDiceMatchTheReference) {
  DiceArray dice{0, 5, 5, 5, 2, 2, 1};
  for (int repeat = 0; repeat < 2; ++repeat) {
    for (int button = 0; button < kCategoriesPerPlayer; ++button)
      ExpectSameOutcome(dice, button, 1);
  }
  for (const std::int16_t face : {std::int16_t{2}, std::int16_t{0}, std::int16_t{5}}) {
    dice[6] = face;
    for (int button = 0; button < kCategoriesPerPlayer; ++button)
      ExpectSameOutcome(dice, button, 1);
  }
}

}  // namespace
}  // namespace ruvello
