#include "game/categories.h"

#include "game/game.h"

namespace ruvello {

void EvaluateCategory(Game& game, int number) {
  EvaluateButton(game, ButtonOfCategory(number));
}

ScoreColumn* PlayerColumn(MainWindowModel& form, int player) {
  switch (player) {
    case 1:
      return &form.SSPanel2;
    case 2:
      return &form.SSPanel3;
    case 3:
      return &form.SSPanel8;
    case 4:
      return &form.SSPanel14;
    default:
      return nullptr;
  }
}

const ScoreColumn* PlayerColumn(const MainWindowModel& form, int player) {
  return PlayerColumn(const_cast<MainWindowModel&>(form), player);
}

bool IsOpen(const Game& game, int number) {
  return game.windows.mainWindow.SSCommand1.at(ButtonOfCategory(number)).visible;
}

}  // namespace ruvello
