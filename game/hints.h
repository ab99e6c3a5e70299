#pragma once

#include <optional>

#include "game/categories.h"
#include "game/numbered.h"

namespace ruvello {

struct Game;

// Marks the combination categories the dice on the table score ("Chance" and the numbers are
// never marked); their captions turn dark red.
void MarkScoringCategories(Game& game);

// The Tip's example dice for a combination, left to right (0 for an empty place: Chance shows
// none); nothing for the numbers, which have no example.
std::optional<DiceFaces> ExampleOf(Category category);

}  // namespace ruvello
