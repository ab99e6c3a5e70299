// The game in progress as the start-up reads it: any bytes either give a record, which writing
// and reading again reproduces exactly and which replays without fault under the rules (or is
// refused by them, naming a move) and is reviewed with each seat's sums adding up, or are refused
// with a problem named.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "computer/review.h"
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
  const ruvello::GameReview review = ruvello::ReviewGame(*record);
  Check(!review.problem && review.seats.size() == record->setup.names.size(),
        "a game that replays is reviewed seat by seat");
  for (const ruvello::SeatReview& seat : review.seats) {
    Check(seat.course.empty() ||
              std::abs(seat.startExpected + seat.luck - seat.cost - seat.course.back()) < 1e-6,
          "a seat's luck and cost add up to the Total sum expected");
  }
  return 0;
}
