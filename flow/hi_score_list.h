#pragma once

namespace ruvello {

struct Game;

// "Reset" of the hi-score list: asks the player first (Host::confirmResetHiScores) and, on
// "Yes" only, makes every row ("000", "ABC"); returns whether it did. The file is untouched
// until the program is left through "&Exit".
bool ResetHiScores(Game& game);

}  // namespace ruvello
