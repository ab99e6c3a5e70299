// The review of a game: each decision priced by the coach, and a seat's luck and decisions'
// cost adding up from the Total sum expected at the start to the one on its sheet.
#include "computer/review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/computer_game.h"

namespace ruvello {
namespace {

TEST(ReviewGame, LuckAndCostAddUpToTheTotalSum) {
  const struct {
    ComputerLevel level;
    int seats;
  } cases[] = {
      {ComputerLevel::Classic, 1}, {ComputerLevel::Strong, 1}, {ComputerLevel::Classic, 3}};
  for (const auto& c : cases) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE("seats " + std::to_string(c.seats) + ", seed " + std::to_string(seed));
      const GameRecord record = ComputerGameRecord(seed, c.seats, c.level);
      const GameReview review = ReviewGame(record);
      ASSERT_EQ(review.problem, std::nullopt);
      ASSERT_EQ(review.seats.size(), static_cast<std::size_t>(c.seats));
      for (const SeatReview& seat : review.seats) {
        EXPECT_TRUE(seat.computer);
        EXPECT_NEAR(seat.startExpected + seat.luck - seat.cost, seat.finalTotal, 1e-6);
        EXPECT_NEAR(seat.course.back(), seat.finalTotal, 1e-6);
        EXPECT_GE(seat.decisions.size(), 20U) << "an entry a turn at least";
        for (const ReviewedDecision& decision : seat.decisions) {
          EXPECT_GE(decision.cost, 0);
          EXPECT_EQ(seat.course[decision.coursePoint], decision.made.expectedTotal);
        }
      }
    }
  }
}

// The coach's first option is the Expert's move: it gives nothing away by the coach's
// values, and the plain rules of the classic player give away points at many decisions.
TEST(ReviewGame, TheExpertPlayerMakesTheCoachsMovesAndTheClassicOneDoesNot) {
  double expertCost = 0;
  double classicCost = 0;
  int classicNotBest = 0;
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    expertCost +=
        ReviewGame(ComputerGameRecord(seed, 1, ComputerLevel::Expert)).seats[0].meanCost();
    const SeatReview classic = ReviewGame(ComputerGameRecord(seed, 1)).seats[0];
    classicCost += classic.meanCost();
    for (const ReviewedDecision& decision : classic.decisions) {
      classicNotBest += decision.verdict != Verdict::Best;
    }
  }
  EXPECT_LT(expertCost / 5, 1e-9);
  EXPECT_GT(classicCost / 5, 0.5);
  EXPECT_GT(classicNotBest, 5 * 5);
}

GameRecord OneSeat(std::vector<Move> moves) {
  return {{{"Eva"}, ComputerLevel::Classic, true}, std::move(moves)};
}

// Six sixes entered in "1" for nothing; the entry taken back and made in "6"; a hint asked.
TEST(ReviewGame, ABlunderTakenBackIsNotCounted) {
  const ThrowMove sixes{{}, {6, 6, 6, 6, 6, 6}};
  const GameReview blundered =
      ReviewGame(OneSeat({HintMove{}, sixes, EntryMove{1, Category::Ones, 0}}));
  ASSERT_EQ(blundered.problem, std::nullopt);
  const SeatReview& eva = blundered.seats[0];
  EXPECT_FALSE(eva.computer);
  EXPECT_EQ(eva.hintsAsked, 1);
  ASSERT_EQ(eva.decisions.size(), 1U);
  const ReviewedDecision& ones = eva.decisions[0];
  EXPECT_EQ(ones.turn, 1);
  EXPECT_EQ(ones.throwsLeft, 2);
  EXPECT_EQ(ones.made.category, Category::Ones);
  EXPECT_EQ(ones.verdict, Verdict::Blunder) << ones.cost;
  EXPECT_NEAR(eva.startExpected + eva.luck - eva.cost, eva.course.back(), 1e-9);

  const GameReview mended = ReviewGame(OneSeat({HintMove{}, sixes, EntryMove{1, Category::Ones, 0},
                                                UndoMove{}, EntryMove{1, Category::Sixes, 36}}));
  ASSERT_EQ(mended.problem, std::nullopt);
  ASSERT_EQ(mended.seats[0].decisions.size(), 1U);
  EXPECT_EQ(mended.seats[0].decisions[0].made.category, Category::Sixes);
  EXPECT_NEAR(mended.seats[0].cost, mended.seats[0].decisions[0].cost, 1e-12);
  EXPECT_EQ(mended.seats[0].course.size(), eva.course.size());
}

// The coach offers no throw with all six held, but a player can make it: a throw spent.
TEST(ReviewGame, AThrowWithAllSixHeldCostsAThrow) {
  const ByDie<bool> all{true, true, true, true, true, true};
  const DiceFaces sixes{6, 6, 6, 6, 6, 6};
  const GameReview review = ReviewGame(
      OneSeat({ThrowMove{{}, sixes}, ThrowMove{all, sixes}, EntryMove{1, Category::Sixes, 36}}));
  ASSERT_EQ(review.problem, std::nullopt);
  const SeatReview& eva = review.seats[0];
  ASSERT_EQ(eva.decisions.size(), 2U);
  const ReviewedDecision& spent = eva.decisions[0];
  EXPECT_EQ(Describe(spent.made), "Hold 6 6 6 6 6 6, throw");
  EXPECT_GT(spent.cost, 0.5) << "a throw is worth something";
  EXPECT_EQ(eva.decisions[1].throwsLeft, 1);
  EXPECT_NEAR(eva.startExpected + eva.luck - eva.cost, eva.course.back(), 1e-9);
}

TEST(ReviewGame, ARecordTheRulesRefuseIsNotReviewed) {
  const GameReview review = ReviewGame(OneSeat({EntryMove{1, Category::Chance, 0}}));
  EXPECT_EQ(review.problem, "move 1 (an entry): an entry that the sheet or the dice refuse");
  EXPECT_TRUE(review.seats.empty());
}

TEST(VerdictOf, EachWordCoversItsRange) {
  const struct {
    double cost;
    Verdict verdict;
  } cases[] = {{0, Verdict::Best},         {0.004, Verdict::Best},      {0.5, Verdict::Good},
               {1.0, Verdict::Inaccuracy}, {2.99, Verdict::Inaccuracy}, {3.0, Verdict::Mistake},
               {8.0, Verdict::Blunder},    {40, Verdict::Blunder}};
  for (const auto& c : cases) EXPECT_EQ(VerdictOf(c.cost), c.verdict) << c.cost;
  EXPECT_EQ(WordOf(Verdict::Inaccuracy), "inaccuracy");
}

}  // namespace
}  // namespace ruvello
