#pragma once

namespace ruvello {

struct Game;

// Places the players' totals in the hi-score table, refreshes the top ten, saves hi.dat when
// a seat was placed (with the places only, not a "Reset" since the last save) and announces
// each placed player's place.
void EndGame(Game& game);

}  // namespace ruvello
