// A dice file for `ruvello-sim play --dice`: any bytes either give faces 1..6 with nothing said,
// or exactly one line of error that names the file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/constants.h"
#include "tests/fuzz/fuzz_support.h"
#include "tools/sim/play_options.h"

using ruvello::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(ruvello::fuzz::Bytes(data, size)));
  std::ostringstream err;
  const std::optional<std::vector<int>> faces = ruvello::sim::ReadDiceFaces(in, "dice.txt", err);
  const std::string said = err.str();
  if (!faces) {
    Check(said.starts_with("ruvello-sim play: dice.txt: line "), "the error names the file");
    Check(said.find('\n') == said.size() - 1, "the error is one line");
    return 0;
  }
  Check(said.empty(), "good faces say nothing");
  for (const int face : *faces) Check(face >= 1 && face <= ruvello::kFaces, "faces are 1..6");
  return 0;
}
