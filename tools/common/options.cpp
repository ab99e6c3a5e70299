/*
 * Turns a tool's arguments into calls on a list of options, each pairing a flag with a function
 * that stores its value. Switches hold a reference to the caller's variable, which must therefore
 * outlive the parsing.
 */
#include "tools/common/options.h"

#include <algorithm>
#include <utility>

#include "store/whole_number.h"

namespace ruvello::tools {

Option Switch(std::string flag, bool& on) {
  return {std::move(flag), "", [&on](const std::string&) {
            on = true;
            return true;
          }};
}

Option Value(std::string flag, std::string takes, std::function<bool(const std::string&)> take) {
  return {std::move(flag), std::move(takes), std::move(take)};
}

std::optional<std::uint64_t> WholeNumberIn(std::string_view text, std::uint64_t low,
                                           std::uint64_t high) {
  // A clamped result is refused just like text that is no number, so a figure too large is
  // reported and not quietly cut to a limit.
  const std::optional<Digits> digits = ParseDigits(text, high);
  if (!digits || digits->clamped || digits->value < low) return std::nullopt;
  return digits->value;
}

std::optional<std::string> ParseOptions(const std::vector<std::string>& args,
                                        const std::vector<Option>& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    const auto option = std::find_if(options.begin(), options.end(),
                                     [&flag](const Option& known) { return known.flag == flag; });
    if (option == options.end()) return "unknown option '" + flag + "'";
    if (option->takes.empty()) {
      option->take("");
      continue;
    }
    if (i + 1 == args.size()) return flag + " needs a value";
    // Stepping `i` here uses the value up, so it is not read as a flag even if it looks like one:
    // in `--a --b`, `--b` is the value of `--a`.
    const std::string& value = args[++i];
    if (!option->take(value)) {
      std::string problem = flag;
      problem += " takes " + option->takes;
      problem += ", not '" + value + "'";
      return problem;
    }
  }
  return std::nullopt;
}

}  // namespace ruvello::tools
