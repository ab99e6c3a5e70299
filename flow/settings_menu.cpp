/*
 * Writes the menu choices straight into the settings of the game state. ThrowDice reads diceSpeed
 * once per throw, so a speed chosen during the animation counts from the next throw.
 */
#include "flow/settings_menu.h"

#include "game/game.h"

namespace ruvello {

void ToggleUndoWithComputer(Game& game) {
  game.state.settings.undoWithComputer = !game.state.settings.undoWithComputer;
}

void ToggleTip(Game& game) {
  game.state.settings.tip = !game.state.settings.tip;
}

void ChooseDiceSpeed(Game& game, DiceSpeed speed) {
  game.state.settings.diceSpeed = speed;
}

void ChooseComputerDelay(Game& game, ComputerDelay delay) {
  game.state.settings.computerDelay = delay;
}

void ChooseComputerLevel(Game& game, ComputerLevel level) {
  game.state.settings.computerLevel = level;
}

}  // namespace ruvello
