#include "bench/figures.h"
#include "bench/seated_game.h"
#include "computer/review.h"

namespace ruvello::bench {

namespace {

// The review of a whole four-seat game, as "Re&view" works it out after the game: every decision
// of every seat priced by the coach.
void ReviewAFourSeatGame(benchmark::State& state) {
  SeatedGame seated(3, {"D1", "D2", "D3", "D4"});
  seated.start();
  const GameRecord& record = seated.game.state.record;
  for (auto _ : state) {
    const GameReview review = ReviewGame(record);
    benchmark::DoNotOptimize(review.seats.data());
    if (review.seats.size() != 4) state.SkipWithError("the game was not reviewed");
  }
}

const auto* const kRegistered = AddFigure(
    {"review", "the review of a whole four-seat game", 1'000'000'000, benchmark::kMillisecond},
    ReviewAFourSeatGame);

}  // namespace

}  // namespace ruvello::bench
