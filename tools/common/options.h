#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvello::tools {

// One option of a tool's command line: a switch, or a flag followed by its value.
struct Option {
  std::string flag;
  // What the value must be, said when one is refused; empty for a switch.
  std::string takes;
  // Takes the value (a switch gets an empty one); false refuses it.
  std::function<bool(const std::string& value)> take;
};

// A flag without a value that sets `on`.
Option Switch(std::string flag, bool& on);
// A flag whose value `take` reads, refusing it with false.
Option Value(std::string flag, std::string takes, std::function<bool(const std::string&)> take);

// The value of plain decimal digits within low..high, or nothing for any other text.
std::optional<std::uint64_t> WholeNumberIn(std::string_view text, std::uint64_t low,
                                           std::uint64_t high);

// A flag whose value is a whole number low..high (neither below 0) in plain digits.
template <typename Number>
Option WholeNumber(std::string flag, std::string takes, Number low, Number high, Number& number) {
  return Value(std::move(flag), std::move(takes), [low, high, &number](const std::string& text) {
    const std::optional<std::uint64_t> value =
        WholeNumberIn(text, static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(high));
    if (value) number = static_cast<Number>(*value);
    return value.has_value();
  });
}

// Reads `args` by `options` from left to right; a flag given again overrides. Returns the
// first mistake as one line without its line end: an unknown option, a flag without its value
// or a value refused; nothing when all were taken.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args,
                                        const std::vector<Option>& options);

}  // namespace ruvello::tools
