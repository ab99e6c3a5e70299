#include "flow/game_history.h"

#include "computer/review.h"
#include "computer/statistics.h"
#include "flow/save_outcome.h"
#include "game/game.h"
#include "game/replay.h"
#include "game/seats.h"
#include "store/history.h"

namespace ruvello {

void KeepInHistory(Game& game) {
  if (game.dataFolder.empty()) return;
  PlayedGame played{TimeNow(), game.state.record, {}};
  const GameReview review = ReviewGame(played.record);
  for (const SeatReview& seat : review.seats) {
    played.sums.push_back({seat.luck, seat.cost, seat.choices()});
  }
  TellSaveOutcome(game, kHistoryFileName, AddToHistory(game.dataFolder, played),
                  "The game is not in the statistics.");
}

Statistics StatisticsOfHistory(const History& history) {
  std::vector<GameOutcome> outcomes;
  std::vector<std::size_t> inHistory;  // each outcome's game in the history
  std::size_t leftOut = 0;
  for (const PlayedGame& played : history.games) {
    inHistory.push_back(static_cast<std::size_t>(&played - history.games.data()));
    const GameSetup& setup = played.record.setup;
    if (played.sums.size() != setup.names.size()) {
      const GameReview review = ReviewGame(played.record);
      if (review.problem || !review.finished) {
        ++leftOut;
        inHistory.pop_back();
      } else {
        outcomes.push_back(OutcomeOf(review));
      }
      continue;
    }
    // The sums were worked out when the game ended: the sheets are all that is wanted of it now.
    const Replayed replayed = Replay(played.record);
    if (replayed.problem || replayed.state.phase != Phase::GameOver) {
      ++leftOut;
      inHistory.pop_back();
      continue;
    }
    GameOutcome outcome;
    for (std::size_t index = 0; index < setup.names.size(); ++index) {
      const int seat = static_cast<int>(index + 1);
      const ScoreSheet& sheet = replayed.state.sheets[index];
      const ReviewedSums& sums = played.sums[index];
      outcome.push_back({setup.names[index], IsComputerSeat(replayed.state, seat), sheet.total(),
                         sheet.hasBonus(), sums.luck, sums.cost, sums.decisions});
    }
    outcomes.push_back(std::move(outcome));
  }
  Statistics statistics = StatisticsOf(outcomes);
  statistics.gamesLeftOut = leftOut;
  for (PlayerStatistics& player : statistics.players) {
    for (std::size_t& game : player.gameIndexes) game = inHistory[game];
  }
  return statistics;
}

}  // namespace ruvello
