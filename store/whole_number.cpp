/*
 * Turns decimal text into numbers that stop at a limit instead of wrapping round; ParseWholeNumber
 * takes off one sign and leaves the rest to ParseDigits.
 */
#include "store/whole_number.h"

#include <limits>

namespace ruvello {

std::optional<Digits> ParseDigits(std::string_view text, std::uint64_t largest) {
  if (text.empty()) return std::nullopt;
  // value * 10 + digit > largest, asked without overflowing.
  const std::uint64_t tenth = largest / 10;
  const std::uint64_t lastDigit = largest % 10;
  Digits digits;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // With a largest of 25, "26" is clamped: 2 equals tenth and 6 exceeds 5. The loop goes on, so
    // "26x" is still refused.
    if (digits.value > tenth || (digits.value == tenth && digit > lastDigit)) {
      digits.value = largest;
      digits.clamped = true;
    } else {
      digits.value = digits.value * 10 + digit;
    }
  }
  return digits;
}

std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::optional<Digits> digits = ParseDigits(text, std::numeric_limits<std::int64_t>::max());
  if (!digits) return std::nullopt;
  // At most the int64 maximum, so neither the cast nor the negation can overflow.
  const auto magnitude = static_cast<std::int64_t>(digits->value);
  return negative ? -magnitude : magnitude;
}

}  // namespace ruvello
