#pragma once

#include <string>
#include <string_view>

namespace ruvello {

// How a text that carries a player's name is shown, so that it keeps to one line and to the
// height of a line, whatever hi.dat or the set-up window gave: the control characters (C0, DEL,
// C1) and the line and paragraph separators, which would break the line or draw nothing, show
// as the replacement character U+FFFD; of a run of non-spacing marks on one character only the
// first few show. Everything else, bytes that are no UTF-8 too, stays as it is. Only for
// showing: the stored and saved names keep their bytes.
std::string OneLineText(std::string_view text);

}  // namespace ruvello
