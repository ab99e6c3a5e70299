#include "flow/settings_menu.h"

#include <cstdint>

#include "game/game.h"

namespace ruvello {

void ToggleUndoWithComputer(Game& game) {
  bool& undo = game.state.settings.undoWithComputer;
  undo = !undo;
  game.state.undoWithComputer = undo ? 1 : 0;
}

void ToggleTip(Game& game) {
  game.state.settings.tip = !game.state.settings.tip;
}

void ChooseDiceSpeed(Game& game, int speed) {
  if (speed < 0 || speed > 2) return;
  game.state.settings.diceSpeed = static_cast<DiceSpeed>(speed);
  game.state.diceSpeed = speed;
}

void ChooseComputerDelay(Game& game, int seconds) {
  for (const ComputerDelay delay :
       {ComputerDelay::Long, ComputerDelay::Medium, ComputerDelay::Short}) {
    if (Seconds(delay) != seconds) continue;
    game.state.settings.computerDelay = delay;
    game.state.computerDelay = static_cast<std::int16_t>(seconds);
  }
}

void TakeComputerSettings(Game& game) {
  game.state.computerDelay = static_cast<std::int16_t>(Seconds(game.state.settings.computerDelay));
  game.state.undoWithComputer = game.state.settings.undoWithComputer ? 1 : 0;
}

}  // namespace ruvello
