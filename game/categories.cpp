#include "game/categories.h"

#include "game/game.h"

namespace ruvello {

bool IsOpen(const Game& game, int number) {
  return game.windows.mainWindow.categoryButtons.at(ButtonOfCategory(number)).visible;
}

}  // namespace ruvello
