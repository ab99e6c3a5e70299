// The statistics of finished games: per player name without regard to case, from each game's
// review.
#include "computer/statistics.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "computer/review.h"
#include "tests/support/computer_game.h"

namespace ruvello {
namespace {

// A classic computer seat's whole game, under the name given.
GameRecord GameOf(std::uint64_t seed, const std::string& name) {
  GameRecord record = ComputerGameRecord(seed, 1);
  // Only the name changes, after the game is played, so the moves stay those of the seed. The
  // review takes the seat for a person or a computer by this name.
  record.setup.names = {name};
  return record;
}

TEST(StatisticsOf, EachNameWithoutRegardToCase) {
  const GameRecord first = GameOf(1, "Eva");
  const GameRecord second = GameOf(2, "EVA");
  const Statistics statistics =
      StatisticsOf({OutcomeOf(ReviewGame(first)), OutcomeOf(ReviewGame(GameOf(4, "D1"))),
                    OutcomeOf(ReviewGame(second))});
  ASSERT_EQ(statistics.players.size(), 2U);

  const PlayerStatistics& eva = statistics.players[0];
  const SeatReview a = ReviewGame(first).seats[0];
  const SeatReview b = ReviewGame(second).seats[0];
  EXPECT_EQ(eva.name, "EVA") << "as in the last game";
  EXPECT_FALSE(eva.computer);
  EXPECT_EQ(eva.games, 2);
  EXPECT_DOUBLE_EQ(eva.mean, (a.finalTotal + b.finalTotal) / 2.0);
  EXPECT_EQ(eva.best, std::max(a.finalTotal, b.finalTotal));
  EXPECT_EQ(eva.worst, std::min(a.finalTotal, b.finalTotal));
  EXPECT_DOUBLE_EQ(eva.bonusShare, (a.bonus + b.bonus) / 2.0);
  // All cost over all choices, not the mean of two means: 10 over 20 choices and 30 over 30 give
  // 0.8, not 0.75.
  EXPECT_NEAR(eva.meanCost, (a.cost + b.cost) / (a.choices() + b.choices()), 1e-12);
  EXPECT_NEAR(eva.luckPerGame, (a.luck + b.luck) / 2, 1e-12);
  EXPECT_EQ(std::accumulate(eva.histogram.begin(), eva.histogram.end(), 0), 2);
  // Bins are 50 points wide. Two games in one bin make it 2, and it is read twice here, hence 4;
  // in separate bins they give 1 + 1.
  EXPECT_EQ(eva.histogram[static_cast<std::size_t>(a.finalTotal / 50)] +
                eva.histogram[static_cast<std::size_t>(b.finalTotal / 50)],
            a.finalTotal / 50 == b.finalTotal / 50 ? 4 : 2);
  EXPECT_EQ(eva.costTrend, (std::vector<double>{a.meanCost(), b.meanCost()}));
  // Places in the list handed to StatisticsOf, where D1's game is number 1.
  EXPECT_EQ(eva.gameIndexes, (std::vector<std::size_t>{0, 2}));

  EXPECT_EQ(statistics.players[1].name, "D1");
  EXPECT_TRUE(statistics.players[1].computer);
  EXPECT_EQ(statistics.players[1].games, 1);
}

}  // namespace
}  // namespace ruvello
