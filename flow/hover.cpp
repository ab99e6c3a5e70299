#include "flow/hover.h"

#include "game/game.h"
#include "game/hints.h"

namespace ruvello {

void MouseOverUndo(Game& game) {
  game.windows.mainWindow.Label2.visible = true;
}

void MouseOverResetHold(Game& game) {
  game.windows.mainWindow.Label3.visible = true;
}

void MouseOverWindow(Game& game) {
  game.windows.mainWindow.Label2.visible = false;
  game.windows.mainWindow.Label3.visible = false;
  ClearPreview(game);
}

}  // namespace ruvello
