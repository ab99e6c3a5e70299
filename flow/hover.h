#pragma once

namespace ruvello {

struct Game;

// Mouse moves on the main window that show and hide the hint labels. (The Tip preview over the
// category buttons is ShowExample, its clearing over a few panels ClearPreview.)
void MouseOverUndo(Game& game);
void MouseOverResetHold(Game& game);
// The bare window surface: hides both hints and empties the preview.
void MouseOverWindow(Game& game);

}  // namespace ruvello
