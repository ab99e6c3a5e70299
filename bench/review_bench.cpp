#include <chrono>
#include <cstdint>

#include "bench/figures.h"
#include "bench/seated_game.h"
#include "computer/review.h"

namespace ruvello::bench {

namespace {

// The review of a whole four-seat game, as "Re&view" works it out after the game: every decision
// of every seat priced by the coach, its end games solved afresh (each iteration reviews another
// game of the classic player, whose play solves none). Only the review is timed.
void ReviewAFourSeatGame(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) {
    SeatedGame seated(seed++, {"D1", "D2", "D3", "D4"});
    seated.start();
    const auto started = std::chrono::steady_clock::now();
    const GameReview review = ReviewGame(seated.game.state.record);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    if (review.seats.size() != 4) state.SkipWithError("the game was not reviewed");
  }
}

const auto* const kRegistered = AddFigure({"review", "the review of a whole four-seat game",
                                           1'000'000'000, benchmark::kMillisecond},
                                          ReviewAFourSeatGame) -> UseManualTime();

}  // namespace

}  // namespace ruvello::bench
