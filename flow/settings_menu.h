#pragma once

namespace ruvello {

struct Game;

// The commands of the "&Settings" menu. Each takes effect at once, also during a game; nothing
// is saved before "&Exit".

// "&Undo in games with Computer": inverts the setting, undoWithComputer follows it.
void ToggleUndoWithComputer(Game& game);
// "&Tip": inverts the setting, which takes effect at the next hover.
void ToggleTip(Game& game);
// "Slow" / "Medium" / "Fast" (0 / 1 / 2): the dice speed, and diceSpeed with it. Other values
// are ignored.
void ChooseDiceSpeed(Game& game, int speed);
// "&Long" / "&Medium" / "&Short" (4 / 2 / 0 seconds): the delay, and computerDelay with it.
// Other values are ignored.
void ChooseComputerDelay(Game& game, int seconds);

// computerDelay and undoWithComputer as the settings say (at start, once cfg.dat is read).
void TakeComputerSettings(Game& game);

}  // namespace ruvello
