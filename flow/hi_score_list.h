#pragma once

namespace ruvello {

struct Game;

// "Reset" of the hi-score list: every row becomes ("000", "ABC"), without asking. The file is
// untouched until the program is left through "&Exit".
void ResetHiScores(Game& game);

}  // namespace ruvello
