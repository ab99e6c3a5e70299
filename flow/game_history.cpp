/*
 * Turns recorded games into sums for each seat and into statistics over a whole history. The sums
 * made by ReviewedSumsOf are kept with a game; StatisticsOfHistory reads them back through
 * CountedOutcome, which then needs only a replay. A game without an outcome still gets its entry
 * in the totals, so those lists stay in step with the history.
 */
#include "flow/game_history.h"

#include <optional>

#include "computer/review.h"
#include "computer/statistics.h"
#include "game/replay.h"
#include "game/seats.h"
#include "store/history.h"

namespace ruvello {

namespace {

// The seats of a game of the history, or none when it does not replay to its end.
std::optional<GameOutcome> CountedOutcome(const PlayedGame& played) {
  const GameSetup& setup = played.record.setup;
  // Kept sums count only when there is one for each seat: three names with no sums lead to a full
  // review.
  if (played.sums.size() != setup.names.size()) {
    const GameReview review = ReviewGame(played.record);
    if (review.problem || !review.finished) return std::nullopt;
    return OutcomeOf(review);
  }
  // The sums were worked out when the game ended: the sheets are all that is wanted of it now.
  const Replayed replayed = Replay(played.record);
  if (replayed.problem || replayed.state.phase != Phase::GameOver) return std::nullopt;
  GameOutcome outcome;
  outcome.reserve(setup.names.size());
  for (std::size_t index = 0; index < setup.names.size(); ++index) {
    const int seat = static_cast<int>(index + 1);
    const ScoreSheet& sheet = replayed.state.sheets[index];
    const ReviewedSums& sums = played.sums[index];
    outcome.push_back({setup.names[index], IsComputerSeat(replayed.state, seat), sheet.total(),
                       sheet.hasBonus(), sums.luck, sums.cost, sums.decisions});
  }
  return outcome;
}

}  // namespace

std::vector<ReviewedSums> ReviewedSumsOf(const GameRecord& record) {
  const GameReview review = ReviewGame(record);
  std::vector<ReviewedSums> sums;
  sums.reserve(review.seats.size());
  for (const SeatReview& seat : review.seats)
    sums.push_back({seat.luck, seat.cost, seat.choices()});
  return sums;
}

CountedHistory StatisticsOfHistory(const History& history) {
  CountedHistory counted;
  std::vector<GameOutcome> outcomes;
  std::vector<std::size_t> inHistory;  // each outcome's game in the history
  for (const PlayedGame& played : history.games) {
    std::optional<GameOutcome> outcome = CountedOutcome(played);
    std::vector<int>& totals = counted.totals.emplace_back();
    if (!outcome) {
      ++counted.statistics.gamesLeftOut;
      continue;
    }
    for (const SeatOutcome& seat : *outcome) totals.push_back(seat.total);
    // The index comes from the element's address, so the loop must walk the games by reference,
    // not by copy.
    inHistory.push_back(static_cast<std::size_t>(&played - history.games.data()));
    outcomes.push_back(std::move(*outcome));
  }
  // The next assignment replaces the whole statistics, so the count is carried across it.
  const std::size_t leftOut = counted.statistics.gamesLeftOut;
  counted.statistics = StatisticsOf(outcomes);
  counted.statistics.gamesLeftOut = leftOut;
  for (PlayerStatistics& player : counted.statistics.players) {
    // Indexes into outcomes become places in the history: if game 1 of 0 to 2 is left out,
    // inHistory is {0, 2} and index 1 becomes 2.
    for (std::size_t& game : player.gameIndexes) game = inHistory[game];
  }
  return counted;
}

}  // namespace ruvello
