/*
 * Turns finished games into figures for each player. OutcomeOf reduces a review to its seats;
 * StatisticsOf adds each seat to the running sums under its lower-cased name, then turns the sums
 * into means and sorts the players. Games must come oldest first, since the latest spelling of a
 * name and the cost trend depend on it.
 */
#include "computer/statistics.h"

#include <algorithm>
#include <map>

namespace ruvello {

namespace {

// Names as the hi-score list tells them apart: "eva" is "Eva".
std::string KeyOf(const std::string& name) {
  std::string key = name;
  for (char& letter : key) {
    // Only A to Z are folded, so names differing in the case of other letters stay apart.
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return key;
}

struct Sums {
  PlayerStatistics statistics;
  long long totals = 0;
  int bonuses = 0;
  double cost = 0;
  int choices = 0;
  double luck = 0;
  std::vector<double> costs;  // each game's cost per decision
};

void Add(Sums& sums, const SeatOutcome& seat, std::size_t game) {
  PlayerStatistics& player = sums.statistics;
  player.name = seat.name;
  player.computer = seat.computer;
  // The first game sets both extremes, so these lines must run before `games` is incremented.
  player.best = player.games == 0 ? seat.total : std::max(player.best, seat.total);
  player.worst = player.games == 0 ? seat.total : std::min(player.worst, seat.total);
  ++player.games;
  // A total of 120 falls in bin 2. Negative totals go to bin 0, and those of 550 or more to bin
  // 10, the last.
  const std::size_t bin = std::min<std::size_t>(
      static_cast<std::size_t>(std::max(seat.total, 0) / PlayerStatistics::kHistogramStep),
      player.histogram.size() - 1);
  ++player.histogram[bin];
  player.gameIndexes.push_back(game);
  sums.totals += seat.total;
  sums.bonuses += seat.bonus ? 1 : 0;
  sums.cost += seat.cost;
  sums.choices += seat.decisions;
  sums.luck += seat.luck;
  sums.costs.push_back(seat.decisions == 0 ? 0 : seat.cost / seat.decisions);
}

// Moves the statistics out of `sums`, so call it once for each player. Add has run at least once
// by then, so `games` is not 0.
PlayerStatistics Finished(Sums& sums) {
  PlayerStatistics player = std::move(sums.statistics);
  const double games = player.games;
  player.mean = static_cast<double>(sums.totals) / games;
  player.bonusShare = sums.bonuses / games;
  // Weighted by decisions: costs of 6 over 3 choices and 0 over 1 give 1.5, not the 1 that
  // averaging the games would give.
  player.meanCost = sums.choices == 0 ? 0 : sums.cost / sums.choices;
  player.luckPerGame = sums.luck / games;
  const std::size_t trend = std::min(sums.costs.size(), PlayerStatistics::kTrendGames);
  player.costTrend.assign(sums.costs.end() - static_cast<std::ptrdiff_t>(trend), sums.costs.end());
  return player;
}

}  // namespace

GameOutcome OutcomeOf(const GameReview& review) {
  GameOutcome outcome;
  for (const SeatReview& seat : review.seats) {
    outcome.push_back({seat.name, seat.computer, seat.finalTotal, seat.bonus, seat.luck, seat.cost,
                       seat.choices()});
  }
  return outcome;
}

Statistics StatisticsOf(const std::vector<GameOutcome>& games) {
  Statistics statistics;
  std::map<std::string, Sums> byName;
  for (std::size_t index = 0; index < games.size(); ++index) {
    for (const SeatOutcome& seat : games[index]) Add(byName[KeyOf(seat.name)], seat, index);
  }
  for (auto& [key, sums] : byName) statistics.players.push_back(Finished(sums));
  // The map yields players by key, and the stable sort keeps that order among equal numbers of
  // games.
  std::stable_sort(
      statistics.players.begin(), statistics.players.end(),
      [](const PlayerStatistics& a, const PlayerStatistics& b) { return a.games > b.games; });
  return statistics;
}

}  // namespace ruvello
