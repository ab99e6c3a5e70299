#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "bench/figures.h"
#include "bench/seated_game.h"
#include "store/game_keeper.h"
#include "store/process.h"

namespace ruvello::bench {

namespace {

// What a move waits for its save of the game in progress, as KeepGame makes it: the record of
// a whole four-seat game (the largest a save writes, some 17 kB) handed to the keeper, whose
// thread writes it to a folder of the temporary directory behind the move. An iteration makes
// 20 such saves, a move's worth apart, and counts the 95th percentile of them, the save a
// player would notice.
void KeepAfterAMove(benchmark::State& state) {
  SeatedGame seated(1, {"D1", "D2", "D3", "D4"});
  seated.start();
  const GameRecord& record = seated.game.state.record;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("ruvello-bench-keep-" + std::to_string(ProcessId()));
  std::filesystem::create_directories(folder);
  {
    GameKeeper keeper(folder);
    std::array<double, 20> seconds{};
    for (auto _ : state) {
      for (double& save : seconds) {
        const auto started = std::chrono::steady_clock::now();
        const std::optional<std::optional<FileError>> outcome = keeper.finishedOutcomes().saved;
        keeper.keep(record);
        save = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (outcome && *outcome) state.SkipWithError("the game could not be saved");
        // The next move comes once the player has looked at this one.
        if (keeper.waitUntilDone().saved.value_or(std::nullopt)) {
          state.SkipWithError("the game could not be saved");
        }
      }
      std::sort(seconds.begin(), seconds.end());
      state.SetIterationTime(seconds[18]);  // the 19th of 20: the 95th percentile
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

const auto* const kRegistered =
    AddFigure({"keep", "what a move waits for its save of the game in progress, 95th percentile",
               2'000'000, benchmark::kMillisecond},
              KeepAfterAMove) -> UseManualTime()
        -> Iterations(10);  // each writes 20 files: real time, not the timed wait, is long

}  // namespace

}  // namespace ruvello::bench
