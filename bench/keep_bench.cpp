#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "bench/figures.h"
#include "bench/seated_game.h"
#include "store/game_file.h"
#include "store/process.h"

namespace ruvello::bench {

namespace {

// The game in progress saved after a move, as the program saves it: the record of a whole
// four-seat game (the largest a save writes, some 17 kB) replaced atomically in a folder of the
// temporary directory. An iteration saves it 20 times and counts the 95th percentile of them,
// the save a player would notice.
void KeepAfterAMove(benchmark::State& state) {
  SeatedGame seated(1, {"D1", "D2", "D3", "D4"});
  seated.start();
  const GameRecord& record = seated.game.state.record;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("ruvello-bench-keep-" + std::to_string(ProcessId()));
  std::filesystem::create_directories(folder);
  std::array<double, 20> seconds{};
  for (auto _ : state) {
    for (double& save : seconds) {
      const auto started = std::chrono::steady_clock::now();
      if (SaveGameFile(record, folder)) state.SkipWithError("the game could not be saved");
      save = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    std::sort(seconds.begin(), seconds.end());
    state.SetIterationTime(seconds[18]);  // the 19th of 20: the 95th percentile
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

const auto* const kRegistered =
    AddFigure({"keep", "a save of the game in progress, 95th percentile", 2'000'000,
               benchmark::kMillisecond},
              KeepAfterAMove) -> UseManualTime();

}  // namespace

}  // namespace ruvello::bench
