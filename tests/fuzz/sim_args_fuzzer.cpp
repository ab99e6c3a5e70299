// The options of `ruvello-sim play`, from words split at NUL bytes: they are either accepted
// within their ranges with nothing said, or refused with exactly one line of error.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/constants.h"
#include "tests/fuzz/fuzz_support.h"
#include "tools/sim/play_options.h"

using ruvello::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  std::string_view rest = ruvello::fuzz::Bytes(data, size);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\0');
    args.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }

  std::ostringstream err;
  const std::optional<ruvello::sim::PlayOptions> options =
      ruvello::sim::ParsePlayOptions(args, err);
  const std::string said = err.str();
  if (!options) {
    Check(!said.empty() && said.back() == '\n', "a refusal ends its line");
    Check(said.starts_with("ruvello-sim play: "), "a refusal names the command");
    return 0;
  }
  Check(said.empty(), "accepted options say nothing");
  Check(options->seats >= 1 && options->seats <= ruvello::kMaxPlayers, "seats are 1..4");
  Check(options->games >= 1, "at least one game");
  Check(!(options->seed && options->diceFile), "never both a seed and a dice file");
  return 0;
}
