// A position file for `ruvello-sim coach --position`: any bytes either make a position with
// nothing said, whose options then come best first, or are refused with exactly one line of
// error that names the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "computer/coach.h"
#include "tests/fuzz/fuzz_support.h"
#include "tools/sim/coach_options.h"

using ruvello::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ostringstream err;
  const std::optional<ruvello::sim::PositionParts> parts =
      ruvello::sim::ReadPositionJson(ruvello::fuzz::Bytes(data, size), "position.json", err);
  std::optional<ruvello::CoachPosition> position;
  if (parts) {
    Check(err.str().empty(), "a file read says nothing");
    position = ruvello::sim::PositionOf(*parts, err);
  }
  const std::string said = err.str();
  if (!position) {
    Check(!said.empty() && said.back() == '\n', "a refusal ends its line");
    Check(std::count(said.begin(), said.end(), '\n') == 1, "a refusal is one line");
    Check(said.starts_with("ruvello-sim coach: "), "a refusal names the command");
    return 0;
  }
  Check(said.empty(), "an accepted position says nothing");
  const std::vector<ruvello::CoachOption> options = ruvello::Advise(*position);
  Check(!options.empty(), "an accepted position has a move");
  Check(std::is_sorted(options.begin(), options.end(),
                       [](const ruvello::CoachOption& a, const ruvello::CoachOption& b) {
                         return a.expectedTotal > b.expectedTotal;
                       }),
        "the options come best first");
  return 0;
}
