#pragma once

#include "game/scoring.h"

namespace ruvello {

struct Game;

// Enters the final faces of a computer turn in exactly one open category of the current
// player: a scoring combination if there is one, else the first open category of the
// sacrifice order. The sums are the caller's business.
void ChooseFinalCategory(Game& game, const Faces& faces);

}  // namespace ruvello
