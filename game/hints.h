#pragma once

#include "game/categories.h"

namespace ruvello {

struct Game;

// Marks the combination categories the dice on the table score ("Chance" and the numbers are
// never marked); their captions turn dark red.
void MarkScoringCategories(Game& game);

// The Tip: with the Tip checked, hovering a combination's button previews example dice.
void ShowExample(Game& game, Category category);

// Empties the six preview images (whether or not the Tip is checked).
void ClearPreview(Game& game);

}  // namespace ruvello
