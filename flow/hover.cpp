/*
 * Shows the two hint labels one by one but hides them together, so both can be visible until
 * MouseOverWindow runs.
 */
#include "flow/hover.h"

#include "game/game.h"
#include "game/hints.h"

namespace ruvello {

void MouseOverUndo(Game& game) {
  game.windows.mainWindow.undoHint.visible = true;
}

void MouseOverResetHold(Game& game) {
  game.windows.mainWindow.resetHoldHint.visible = true;
}

void MouseOverWindow(Game& game) {
  game.windows.mainWindow.undoHint.visible = false;
  game.windows.mainWindow.resetHoldHint.visible = false;
  ClearPreview(game);
}

}  // namespace ruvello
