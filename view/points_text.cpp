#include "view/points_text.h"

#include <charconv>
#include <system_error>

#include "game/text.h"

namespace ruvello {

std::string PointText(double value, int decimals) {
  // Not printf, whose separator is the C library's locale, which the front end's toolkit takes
  // from the system: the game's language decides, and may differ from it.
  char text[64];
  std::to_chars_result written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  if (written.ec != std::errc()) written = std::to_chars(text, text + sizeof text, value);
  return {text, written.ptr};
}

std::string PointsText(double points, int decimals) {
  std::string shown = PointText(points, decimals);
  // What rounds to nothing is nothing: no "-0.0" for a decision that cost nothing.
  if (shown.front() == '-' && shown.find_first_not_of("-0.") == std::string::npos)
    shown.erase(0, 1);
  if (const std::size_t point = shown.find('.'); point != std::string::npos) {
    shown.replace(point, 1, DecimalSeparator());
  }
  return shown;
}

std::string DecimalSeparator() {
  return Translated("Number", ".", "the decimal separator");
}

}  // namespace ruvello
