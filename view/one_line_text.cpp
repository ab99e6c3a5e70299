#include "view/one_line_text.h"

#include "view/character_classes.h"

namespace ruvello {

namespace {

// Letters of written languages carry a few marks at most (Vietnamese up to two); a longer run
// only piles up out of the line.
constexpr std::size_t kMarksPerCharacter = 4;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

struct Character {
  char32_t code;
  std::size_t size;  // in bytes
};

// The character at the front of `text` (not empty). Any lead byte with its continuation bytes
// counts, overlong forms too, so that no control character slips through in one; a byte that
// starts no such sequence is a character of its own, shown as U+FFFD when drawn.
Character FrontCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return {lead, 1};
  std::size_t size = 0;
  char32_t code = 0;
  if (lead >= 0xC0 && lead < 0xE0) {
    size = 2;
    code = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    size = 3;
    code = lead & 0x0FU;
  } else if (lead >= 0xF0 && lead < 0xF8) {
    size = 4;
    code = lead & 0x07U;
  } else {
    return {0xFFFD, 1};
  }
  if (text.size() < size) return {0xFFFD, 1};
  for (std::size_t at = 1; at < size; ++at) {
    const auto next = static_cast<unsigned char>(text[at]);
    if ((next & 0xC0U) != 0x80U) return {0xFFFD, 1};
    code = (code << 6U) | (next & 0x3FU);
  }
  return {code, size};
}

// Characters that would break the line, or that fonts draw as nothing or as a box.
bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

}  // namespace

std::string OneLineText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  std::size_t marks = 0;  // on the last character that takes room of its own
  while (!text.empty()) {
    const Character character = FrontCharacter(text);
    const std::string_view bytes = text.substr(0, character.size);
    text.remove_prefix(character.size);
    if (IsControl(character.code)) {
      shown += kReplacement;
      marks = 0;
    } else if (IsPilingMark(character.code)) {
      if (++marks <= kMarksPerCharacter) shown += bytes;
    } else {
      // A joiner or direction mark between marks still leaves them on the same letter.
      if (!IsFormatCharacter(character.code)) marks = 0;
      shown += bytes;
    }
  }
  return shown;
}

}  // namespace ruvello
