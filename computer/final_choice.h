#pragma once

namespace ruvello {

struct Game;

// Enters the final dice of a computer turn in exactly one open category of the current
// player: a scoring combination if there is one, else the first open category of the
// sacrifice order. Leaves evaluateOnly clear; the sums are the caller's business.
void ChooseFinalCategory(Game& game);

}  // namespace ruvello
