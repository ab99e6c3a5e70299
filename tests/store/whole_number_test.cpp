/*
 * Checks two parsers against tables of texts: ParseDigits takes bare digits and a largest value
 * from the caller, ParseWholeNumber also takes one leading sign. Both must use the whole text or
 * return nothing, while a number beyond the range comes back as the limit and not as a failure.
 */
#include "store/whole_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace ruvello {
namespace {

constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

// The tools refuse what the digits say beyond their range, so `clamped` must be exact at the
// edge: the largest value itself is not clamped, one more is.
TEST(ParseDigits, PlainDigitsOnlyClampedAtTheLargest) {
  // The text is a std::string because one case holds a zero byte, where a plain C string would
  // end. A bad character outweighs clamping: twenty nines and an x give no value.
  const struct {
    std::string text;
    std::uint64_t largest;
    std::optional<std::uint64_t> value;
    bool clamped;
  } cases[] = {
      {"0", kMost, 0, false},
      {"007", kMost, 7, false},
      {"18446744073709551615", kMost, kMost, false},
      {"18446744073709551616", kMost, kMost, true},
      {"99999999999999999999999999", kMost, kMost, true},
      {"4", 4, 4, false},
      {"5", 4, 4, true},
      {"40", 4, 4, true},
      {"0000000000000000000000003", 4, 3, false},
      {"0", 0, 0, false},
      {"1", 0, 0, true},
      {"9999", 9999, 9999, false},
      {"10000", 9999, 9999, true},
      {"", kMost, std::nullopt, false},
      {"+1", kMost, std::nullopt, false},
      {"-1", kMost, std::nullopt, false},
      {" 1", kMost, std::nullopt, false},
      {"1 ", kMost, std::nullopt, false},
      {"1x", kMost, std::nullopt, false},
      {"99999999999999999999x", kMost, std::nullopt, false},
      {"1.5", kMost, std::nullopt, false},
      {std::string("1\0", 2), kMost, std::nullopt, false},
  };
  for (const auto& c : cases) {
    const std::optional<Digits> digits = ParseDigits(c.text, c.largest);
    EXPECT_EQ(digits.has_value(), c.value.has_value()) << '"' << c.text << '"';
    // Both are read below, so both must hold a value; a mismatch has been reported just above.
    if (!digits || !c.value) continue;
    EXPECT_EQ(digits->value, *c.value) << '"' << c.text << "\", largest " << c.largest;
    EXPECT_EQ(digits->clamped, c.clamped) << '"' << c.text << "\", largest " << c.largest;
  }
}

TEST(ParseWholeNumber, OneSignThenDigitsClampedToTheSignedRange) {
  // The lower limit is the negated largest value, not the type's minimum, so -9223372036854775808
  // comes back one higher, as -9223372036854775807.
  constexpr std::int64_t kMostSigned = std::numeric_limits<std::int64_t>::max();
  const struct {
    const char* text;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"-0", 0},
      {"-9223372036854775807", -kMostSigned},
      {"-9223372036854775808", -kMostSigned},
      {"-99999999999999999999", -kMostSigned},
      {"+9223372036854775808", kMostSigned},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {" -1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace ruvello
