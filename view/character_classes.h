#pragma once

namespace ruvello {

// Classes of Unicode characters that decide how a name is shown (Unicode 14.0).

// Non-spacing and enclosing marks (general categories Mn and Me): drawn over, under or around
// the character before them instead of beside it, so that a run of them piles up.
bool IsPilingMark(char32_t character);

// Format characters (general category Cf): zero width joiners, direction marks, tags and the
// like, which take no room of their own.
bool IsFormatCharacter(char32_t character);

}  // namespace ruvello
