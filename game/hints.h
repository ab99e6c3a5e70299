#pragma once

namespace ruvello {

struct Game;

// Paints dark red the captions of the combination categories the dice on the table would
// score ("Chance" and the numbers are never marked).
void MarkScoringCategories(Game& game);

// The Tip: with the Tip checked, hovering combination button 6..19 previews example dice.
void ShowExample(Game& game, int button);

// Draws previewFaces into the six preview images.
void ShowPreview(Game& game);

// Empties the six preview images (whether or not the Tip is checked).
void ClearPreview(Game& game);

}  // namespace ruvello
