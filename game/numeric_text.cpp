#include "game/numeric_text.h"

#include <array>
#include <charconv>

namespace ruvello {

int CellValue(const std::string& text) {
  // Score cells hold a few plain digits: those are read directly. Anything else (a sign, an odd
  // text) takes the general road.
  constexpr std::size_t kPlainDigits = 4;
  int value = 0;
  if (text.size() <= kPlainDigits) {
    bool plain = true;
    for (const char c : text) {
      if (c < '0' || c > '9') {
        plain = false;
        break;
      }
      value = value * 10 + (c - '0');
    }
    if (plain) return value;
    value = 0;
  }
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void NumericText::WriteDigits() const {
  std::array<char, 12> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value_).ptr;
  text_.assign(digits.data(), end);
  digitsDue_ = false;
}

}  // namespace ruvello
