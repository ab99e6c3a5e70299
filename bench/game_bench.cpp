#include "bench/figures.h"
#include "bench/seated_game.h"
#include "flow/rotation.h"
#include "view/main_view.h"

namespace ruvello::bench {

namespace {

// One complete game of four computer seats, from "OK" of the set-up to the last placing.
void FourSeatComputerGame(benchmark::State& state) {
  SeatedGame seated(1, {"D1", "D2", "D3", "D4"});
  for (auto _ : state) seated.start();
  if (ThrowShown(seated.game.state)) state.SkipWithError("the game did not end");
  state.SetItemsProcessed(state.iterations());  // games per second
}

const auto* const kRegistered =
    AddFigure({"engine", "one complete four-seat computer game", 100'000, benchmark::kMicrosecond},
              FourSeatComputerGame);

}  // namespace

}  // namespace ruvello::bench
