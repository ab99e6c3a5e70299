#pragma once

#include "game/settings.h"

namespace ruvello {

struct Game;

// The commands of the "&Settings" menu. Each takes effect at once, also during a game, and a
// change is saved at once into the data folder (cfg.dat, or players.dat for the computer
// players), so that closing the window loses nothing. A failed save is told, once until a save
// of that file works again, and the game goes on.

// "&Undo in games with Computer" and "&Tip" invert their setting; the Tip takes effect at the
// next hover.
void ToggleUndoWithComputer(Game& game);
void ToggleTip(Game& game);
// "Slow" / "Medium" / "Fast" under "&Dices".
void ChooseDiceSpeed(Game& game, DiceSpeed speed);
// "&Long" / "&Medium" / "&Short" under "&Time delay between CMP turns".
void ChooseComputerDelay(Game& game, ComputerDelay delay);
// "&Classic" / "&Strong" under "Computer &players": who plays the seats "D1".."D4", from the
// next computer turn on.
void ChooseComputerLevel(Game& game, ComputerLevel level);

}  // namespace ruvello
