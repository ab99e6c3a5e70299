#include "game/categories.h"

#include "game/game.h"

namespace ruvello {

ScoreColumn* PlayerColumn(Form1Model& form, int player) {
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

const ScoreColumn* PlayerColumn(const Form1Model& form, int player) {
  return PlayerColumn(const_cast<Form1Model&>(form), player);
}

bool IsOpen(const Game& game, int number) {
  return game.windows.Form1.SSCommand1.at(ButtonOfCategory(number)).visible;
}

}  // namespace ruvello
