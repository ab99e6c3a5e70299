#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ruvello {

// What a text of plain decimal digits says: at least one digit and nothing else (no sign, no
// blanks).
struct Digits {
  std::uint64_t value = 0;  // at most the largest value asked for
  bool clamped = false;     // the digits said more than that
};

// The digits of `text` with their value clamped to `largest`, or nothing for any other text.
// Every reader of plain digits in the program goes through this one.
std::optional<Digits> ParseDigits(std::string_view text, std::uint64_t largest);

// The value of a whole-number text: an optional sign and decimal digits, nothing else (no
// blanks). Values beyond the 64-bit range are clamped to it, so they still compare correctly.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text);

}  // namespace ruvello
