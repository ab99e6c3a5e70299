// The finished games' history as the game keeps it: each game with its review's sums, and the
// statistics worked out from those sums as from reviewing each game again.
#include "flow/game_history.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "computer/statistics.h"
#include "flow/kept_game.h"
#include "flow/rotation.h"
#include "game/game.h"
#include "store/game_file.h"
#include "store/history.h"
#include "tests/store/temp_folder.h"
#include "tests/support/fake_host.h"

namespace ruvello {
namespace {

// Works out the statistics twice from one history: first from the sums stored with each game, then
// with those sums cleared, so that the moves have to be reviewed again. Both ways must agree.
TEST(GameHistory, TheSumsKeptGiveTheStatisticsOfReviewingEachGameAgain) {
  testing::TempFolder folder;
  std::vector<std::vector<int>> totals;  // of each game as it ended
  // Each seed gets a new host and game, but all share the folder, so the history grows by one game
  // per pass. Neither seat waits for a player: StartGameOf returns with the game already over.
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    FakeHost host(seed);
    host.recordRepaints = false;
    Game game(host);
    game.state.settings.diceSpeed = DiceSpeed::Fast;
    game.dataFolder = folder.path();
    StartGameOf(game, {"D1", "D2"});
    ASSERT_EQ(game.state.phase, Phase::GameOver);
    totals.push_back({game.state.sheets[0].total(), game.state.sheets[1].total()});
    FinishKeptGame(game);  // the review's sums are worked out behind the game
    ASSERT_FALSE(std::filesystem::exists(folder.path() / kGameFileName)) << "it ended";
  }
  History history = ReadHistory(folder.path());
  ASSERT_EQ(history.games.size(), 3U);
  for (const PlayedGame& played : history.games) ASSERT_EQ(played.sums.size(), 2U);
  // Must come before the changes below, which clear the sums in this same history.
  const CountedHistory kept = StatisticsOfHistory(history);

  // Copied while the sums are still there, so this game carries sums and is left out all the same,
  // because its record lacks the last move.
  PlayedGame unfinished = history.games[0];
  unfinished.record.moves.pop_back();
  for (PlayedGame& played : history.games) played.sums.clear();
  // Placed at index 1, it moves the second and third games to 2 and 3. That is why the reviewed
  // indexes are 0, 2, 3 and totals[2] is compared with the second game.
  history.games.insert(history.games.begin() + 1, unfinished);
  const CountedHistory reviewed = StatisticsOfHistory(history);

  EXPECT_EQ(kept.statistics.gamesLeftOut, 0U);
  EXPECT_EQ(reviewed.statistics.gamesLeftOut, 1U) << "a game that did not end";
  ASSERT_EQ(reviewed.totals.size(), 4U);
  EXPECT_EQ(reviewed.totals[1], std::vector<int>{}) << "no totals for the game left out";
  EXPECT_EQ(kept.totals, totals);
  EXPECT_EQ(reviewed.totals[2], totals[1]);
  ASSERT_EQ(kept.statistics.players.size(), 2U);
  ASSERT_EQ(reviewed.statistics.players.size(), 2U);
  for (std::size_t player = 0; player < 2; ++player) {
    const PlayerStatistics& a = kept.statistics.players[player];
    const PlayerStatistics& b = reviewed.statistics.players[player];
    SCOPED_TRACE(a.name);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.games, 3);
    EXPECT_EQ(b.games, 3);
    EXPECT_EQ(a.mean, b.mean);
    EXPECT_EQ(a.best, b.best);
    EXPECT_EQ(a.bonusShare, b.bonusShare);
    EXPECT_EQ(a.histogram, b.histogram);
    // Cost and luck may differ by up to 1e-3 between the two ways; the figures above must match
    // exactly.
    EXPECT_NEAR(a.meanCost, b.meanCost, 1e-3);
    EXPECT_NEAR(a.luckPerGame, b.luckPerGame, 1e-3);
    EXPECT_EQ(a.gameIndexes, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(b.gameIndexes, (std::vector<std::size_t>{0, 2, 3})) << "the history's places";
  }
}

}  // namespace
}  // namespace ruvello
