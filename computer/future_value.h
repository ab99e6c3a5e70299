#pragma once

#include "computer/player.h"

namespace ruvello {

// The strong player's estimate of what the rest of a seat's game is worth: the points still to
// come from its open categories, with the bonus while the upper sum has not reached it, and
// the worth of the throws it keeps in stock. Tuned by self-play: the parts make up for one
// another and the whole runs a few points below what the player then scores, so it is good for
// comparing moves, not as a forecast.
//
// Both parts are 0 once no category is open.

// The open categories' points and the bonus's share, with the upper sum at `upperSum`.
double CategoriesValue(const OpenCategories& open, int upperSum);

// What `stock` throws kept for later turns are worth to the open categories.
double StockValue(const OpenCategories& open, int stock);

}  // namespace ruvello
