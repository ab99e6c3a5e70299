#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ruvello {

// The value of a whole-number text: an optional sign and decimal digits, nothing else (no
// blanks). Values beyond the 64-bit range are clamped to it, so they still compare correctly.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text);

}  // namespace ruvello
