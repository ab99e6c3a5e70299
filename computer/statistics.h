#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "computer/review.h"

namespace ruvello {

// A seat of a finished game as the statistics count it.
struct SeatOutcome {
  std::string name;
  bool computer = false;
  int total = 0;
  bool bonus = false;
  double luck = 0;
  double cost = 0;
  int decisions = 0;  // that had another way to go
};
using GameOutcome = std::vector<SeatOutcome>;

// The seats of a reviewed game.
GameOutcome OutcomeOf(const GameReview& review);

// What the finished games say of one player: a name, compared without regard to case, as the
// hi-score list shows names.
struct PlayerStatistics {
  std::string name;  // as it was written in the player's last game
  bool computer = false;
  int games = 0;
  double mean = 0;
  int best = 0;
  int worst = 0;
  double bonusShare = 0;   // of the games, 0 to 1
  double meanCost = 0;     // points given away per decision, over all the games
  double luckPerGame = 0;  // what the dice gave above what was expected of them
  // Games by Total sum, in steps of kHistogramStep: 0 to 49, 50 to 99, ..., the last open-ended.
  static constexpr int kHistogramStep = 50;
  std::array<int, 11> histogram{};
  // The cost per decision of each of the player's last kTrendGames games, the oldest first.
  static constexpr std::size_t kTrendGames = 20;
  std::vector<double> costTrend;
  std::vector<std::size_t> gameIndexes;  // the player's games among those given, in order
};

struct Statistics {
  std::vector<PlayerStatistics> players;  // the most games first, then by name
  std::size_t gamesLeftOut = 0;           // those that could not be counted (the caller's)
};

// The statistics of finished games, the oldest first.
Statistics StatisticsOf(const std::vector<GameOutcome>& games);

}  // namespace ruvello
