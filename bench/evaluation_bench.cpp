#include <array>
#include <random>

#include "bench/figures.h"
#include "game/scoring.h"

namespace ruvello::bench {

namespace {

// All twenty scores of one throw, as the marks and the computer weigh them. The throws change
// every iteration so that no branch learns one throw.
// cppcheck-suppress constParameterCallback ; a benchmark's state is iterated, which needs it
// mutable
void AllTwentyEvaluations(benchmark::State& state) {
  constexpr std::size_t kThrowCount = 4096;
  std::array<Faces, kThrowCount> throws{};
  std::mt19937 generator(1);
  std::uniform_int_distribution<int> face(1, kFaces);
  for (Faces& faces : throws) {
    for (int& die : faces) die = face(generator);
  }
  std::size_t next = 0;
  int scored = 0;
  for (auto _ : state) {
    const CategoryScores scores = ScoresOf(throws[next++ % kThrowCount]);
    for (const int score : scores) scored += score;
  }
  benchmark::DoNotOptimize(scored);
}

const auto* const kRegistered =
    AddFigure({"evaluations", "all twenty evaluations for one throw", 100, benchmark::kNanosecond},
              AllTwentyEvaluations);

}  // namespace

}  // namespace ruvello::bench
