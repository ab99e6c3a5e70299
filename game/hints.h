#pragma once

namespace ruvello {

struct Game;

// Marks the combination categories the dice on the table score ("Chance" and the numbers are
// never marked); their captions turn dark red.
void MarkScoringCategories(Game& game);

// The Tip: with the Tip checked, hovering combination button 6..19 previews example dice.
void ShowExample(Game& game, int button);

// Empties the six preview images (whether or not the Tip is checked).
void ClearPreview(Game& game);

}  // namespace ruvello
