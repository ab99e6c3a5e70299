#include <array>
#include <random>

#include "bench/figures.h"
#include "game/categories.h"
#include "game/fake_host.h"
#include "game/game.h"

namespace ruvello::bench {

namespace {

// All twenty evaluations of one throw, probing as the hints and the computer do (evaluateOnly
// set), through the dispatch by button the callers use. The throws change every iteration so
// that no branch learns one throw.
void AllTwentyEvaluations(benchmark::State& state) {
  constexpr std::size_t kThrowCount = 4096;  // a power of two: the index wraps with a mask
  std::array<DiceArray, kThrowCount> throws{};
  std::mt19937 generator(1);
  std::uniform_int_distribution<int> face(1, kFaces);
  for (DiceArray& dice : throws) {
    for (int die = 1; die <= kDiceCount; ++die)
      dice[die] = static_cast<std::int16_t>(face(generator));
  }
  FakeHost host;
  Game game(host);
  game.state.currentPlayer = 1;
  game.state.evaluateOnly = 1;
  std::size_t next = 0;
  int scored = 0;
  for (auto _ : state) {
    game.state.dice = throws[next++ & (kThrowCount - 1)];
    for (int button = 0; button < kCategoriesPerPlayer; ++button) {
      EvaluateButton(game, button);
      scored += game.state.lastScore;
    }
  }
  benchmark::DoNotOptimize(scored);
}

const auto* const kRegistered =
    AddFigure({"evaluations", "all twenty evaluations for one throw", 100, benchmark::kNanosecond},
              AllTwentyEvaluations);

}  // namespace

}  // namespace ruvello::bench
