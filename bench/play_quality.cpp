// ruvello-play-quality: how well each computer player plays, and how long the strong one and the
// expert take to decide (the expert's end-game solve timed apart). Plays seeded one-seat games
// through the game, as `ruvello-sim play --seats 1` does (the same seed gives the same games), and
// times every decision: the questions a computer turn asks the player after one throw. Then times
// one decision at the largest stock of every count of filled categories, for many sets of open
// categories. Prints the figures beside their targets; exits with 1 while one is missed.
//
// Usage: ruvello-play-quality [--games G] [--seed S]     (default 3000 games, seed 5)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/seated_game.h"
#include "computer/classic_player.h"
#include "computer/end_games.h"
#include "computer/expert_player.h"
#include "computer/player.h"
#include "computer/strong_player.h"
#include "computer/turn.h"
#include "flow/rotation.h"
#include "game/categories.h"
#include "game/moves.h"
#include "game/sheet.h"
#include "tools/common/options.h"

namespace {

using namespace ruvello;
using Clock = std::chrono::steady_clock;

constexpr double kMeanTarget = 400;
constexpr double kExpertMeanTarget = 410;
constexpr double kSolveTargetMs = 2000;
constexpr double kDecisionTargetMs = 50;

// The answer of `ask`, its time in milliseconds added to the last of `decisions`.
template <typename Ask>
auto Timed(std::vector<double>& decisions, Ask ask) {
  const Clock::time_point start = Clock::now();
  auto answer = ask();
  decisions.back() += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return answer;
}

// Passes the questions on to a player and times them; the questions on one throw (the early
// entry, then the holds or the final category) make one decision.
// For the expert, the end game a decision needs is solved (or waited for) before it is timed,
// and that time kept apart in `solves`.
class TimedPlayer final : public ComputerPlayer {
 public:
  explicit TimedPlayer(const ComputerPlayer& player, bool solvesEndGames = false)
      : player_(player), solvesEndGames_(solvesEndGames) {}

  std::optional<Category> earlyEntry(const TurnSituation& situation) const override {
    if (solvesEndGames_ && situation.open.count() <= EndGames::kExactOpen) {
      solves.push_back(0);
      Timed(solves,
            [&] { return ExpertRest(situation.open, situation.upperSum, situation.throwsLeft); });
    }
    decisions.push_back(0);
    return Timed(decisions, [&] { return player_.earlyEntry(situation); });
  }
  Holds holds(const TurnSituation& situation) const override {
    return Timed(decisions, [&] { return player_.holds(situation); });
  }
  Category finalCategory(const TurnSituation& situation) const override {
    return Timed(decisions, [&] { return player_.finalCategory(situation); });
  }

  mutable std::vector<double> decisions;  // milliseconds
  mutable std::vector<double> solves;     // milliseconds

 private:
  const ComputerPlayer& player_;
  bool solvesEndGames_;
};

struct Quality {
  long long games = 0;
  double mean = 0;
  double squares = 0;
  int minimum = std::numeric_limits<int>::max();
  int maximum = 0;
  long long bonuses = 0;
  std::vector<double> decisions;
  std::vector<double> solves;  // the end games' solves of each game, milliseconds
  double seconds = 0;

  void add(int total, bool bonus) {
    ++games;
    const double delta = total - mean;
    mean += delta / static_cast<double>(games);
    squares += delta * (total - mean);
    minimum = std::min(minimum, total);
    maximum = std::max(maximum, total);
    bonuses += bonus ? 1 : 0;
  }
  double deviation() const {
    return games > 1 ? std::sqrt(squares / static_cast<double>(games - 1)) : 0;
  }
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The games of one seat "D1", as "OK" of the set-up starts them, the turns played by `player`.
Quality PlayGames(const ComputerPlayer& player, std::uint64_t seed, long long games,
                  bool solvesEndGames = false) {
  bench::SeatedGame seated(seed, {"D1"});
  Game& game = seated.game;
  const TimedPlayer timed(player, solvesEndGames);
  Quality quality;
  const Clock::time_point start = Clock::now();
  for (long long number = 0; number < games; ++number) {
    BeginGame(game, {"D1"});
    while (CountUsedCategories(game) != kCategoriesPerPlayer) {
      PlayComputerTurn(game, timed);
      NextPlayer(game);
    }
    const ScoreSheet& sheet = *SheetOf(game.state, 1);
    quality.add(sheet.total(), sheet.hasBonus());
    double solved = 0;
    for (const double solve : timed.solves) solved += solve;
    quality.solves.push_back(solved);
    timed.solves.clear();
  }
  quality.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  quality.decisions = timed.decisions;
  return quality;
}

// The slowest decision over the positions with the largest stock each count of filled
// categories allows (3 + 2 per filled category, one throw made), `sets` random sets of open
// categories for each count; each position timed five times and its median kept.
double SlowestPosition(int sets) {
  const StrongPlayer player;
  std::mt19937 generator(1);
  double slowest = 0;
  for (int filled = 0; filled < kCategoriesPerPlayer; ++filled) {
    for (int set = 0; set < sets; ++set) {
      std::vector<int> buttons(kCategoriesPerPlayer);
      for (int b = 0; b < kCategoriesPerPlayer; ++b) buttons[static_cast<std::size_t>(b)] = b;
      std::shuffle(buttons.begin(), buttons.end(), generator);
      OpenCategories open;
      for (int i = filled; i < kCategoriesPerPlayer; ++i) {
        open.set(kCategories[static_cast<std::size_t>(buttons[static_cast<std::size_t>(i)])].id,
                 true);
      }
      std::uniform_int_distribution<int> face(1, kFaces);
      const TurnSituation situation{{face(generator), face(generator), face(generator),
                                     face(generator), face(generator), face(generator)},
                                    {},
                                    open,
                                    kThrowsPerTurn - 1 + 2 * filled,
                                    std::uniform_int_distribution<int>(0, 83)(generator)};
      std::vector<double> times;
      for (int repeat = 0; repeat < 5; ++repeat) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(player.earlyEntry(situation));
        benchmark::DoNotOptimize(player.holds(situation));
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      }
      slowest = std::max(slowest, Median(times));
    }
  }
  return slowest;
}

void PrintQuality(const char* name, const Quality& q) {
  std::printf("%-8s %6lld %8.2f %7.2f %5d %5d %6.1f%%  %9.1f %9.1f %9.2f\n", name, q.games, q.mean,
              q.deviation(), q.minimum, q.maximum,
              100.0 * static_cast<double>(q.bonuses) / static_cast<double>(q.games),
              1000 * Median(q.decisions),
              1000 * *std::max_element(q.decisions.begin(), q.decisions.end()),
              1000 * q.seconds / static_cast<double>(q.games));
}

}  // namespace

int main(int argc, char** argv) {
  long long games = 3000;
  std::uint64_t seed = 5;
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const std::vector<tools::Option> known = {
      tools::WholeNumber("--games", "a whole number of at least 1", 1LL,
                         std::numeric_limits<long long>::max(), games),
      tools::WholeNumber("--seed", "a whole number", std::uint64_t{0},
                         std::numeric_limits<std::uint64_t>::max(), seed),
  };
  if (const std::optional<std::string> mistake = tools::ParseOptions(args, known)) {
    std::cerr << "ruvello-play-quality: " << *mistake << '\n';
    return 2;
  }
  const Quality classic = PlayGames(ClassicPlayer{}, seed, games);
  const Quality strong = PlayGames(StrongPlayer{}, seed, games);
  const Quality expert = PlayGames(ExpertPlayer{}, seed, games, true);
  const double slowestPosition = SlowestPosition(20);

  std::printf("one-seat games, seed %llu; decision times in us (all questions on one throw)\n",
              static_cast<unsigned long long>(seed));
  std::printf("%-8s %6s %8s %7s %5s %5s %7s  %9s %9s %9s\n", "player", "games", "mean", "sd", "min",
              "max", "bonus", "median", "worst", "ms/game");
  PrintQuality("classic", classic);
  PrintQuality("strong", strong);
  PrintQuality("expert", expert);
  const double worstInPlay = *std::max_element(strong.decisions.begin(), strong.decisions.end());
  std::printf("strong, its first decision (the tables of a run built with it): %.3f ms\n",
              strong.decisions.front());
  std::printf("strong, slowest of the largest-stock positions (20 x 20 positions): %.3f ms\n",
              slowestPosition);

  const double expertWorst = *std::max_element(expert.decisions.begin(), expert.decisions.end());
  const double solveWorst = *std::max_element(expert.solves.begin(), expert.solves.end());
  std::printf("expert, decisions without the end-game solve: median %.3f ms, worst %.3f ms\n",
              Median(expert.decisions), expertWorst);
  std::printf("expert, the end-game solve of a game: median %.1f ms, worst %.1f ms\n",
              Median(expert.solves), solveWorst);
  const bool expertMet = expert.mean >= kExpertMeanTarget && expertWorst <= kDecisionTargetMs &&
                         solveWorst <= kSolveTargetMs;
  std::printf(
      "expert mean %.2f, target >= %.0f; worst decision %.3f ms, target <= %.0f ms; "
      "worst solve %.1f ms, target <= %.0f ms: %s\n",
      expert.mean, kExpertMeanTarget, expertWorst, kDecisionTargetMs, solveWorst, kSolveTargetMs,
      expertMet ? "met" : "MISSED");
  const bool meanMet = strong.mean >= kMeanTarget;
  const bool timeMet = std::max(worstInPlay, slowestPosition) <= kDecisionTargetMs;
  std::printf("strong mean %.2f, target >= %.0f: %s\n", strong.mean, kMeanTarget,
              meanMet ? "met" : "MISSED");
  std::printf("strong worst decision %.3f ms, target <= %.0f ms: %s\n",
              std::max(worstInPlay, slowestPosition), kDecisionTargetMs,
              timeMet ? "met" : "MISSED");
  return meanMet && timeMet && expertMet ? 0 : 1;
}
