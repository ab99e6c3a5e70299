// The game in progress as the start-up reads it: any bytes either give a record, which writing
// and reading again reproduces exactly and which replays without fault under the rules (or is
// refused by them, naming a move), or are refused with a problem named.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/replay.h"
#include "store/game_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using ruvello::fuzz::Check;
  std::string problem;
  const std::optional<ruvello::GameRecord> record =
      ruvello::ParseGameFile(std::string(ruvello::fuzz::Bytes(data, size)), problem);
  if (!record) {
    Check(!problem.empty(), "a refused file has its problem named");
    return 0;
  }
  std::string again;
  Check(ruvello::ParseGameFile(ruvello::GameFileText(*record), again) == record,
        "writing a record and reading it again gives the same record");
  const ruvello::Replayed replayed = ruvello::Replay(*record);
  if (replayed.problem) {
    Check(replayed.problem->starts_with("move ") || replayed.problem->starts_with("the set-up"),
          "a refused move is named");
    return 0;
  }
  Check(replayed.state.record == *record, "a replayed game keeps the record it was replayed from");
  return 0;
}
