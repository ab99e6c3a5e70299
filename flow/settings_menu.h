#pragma once

namespace ruvello {

struct Game;

// The commands of the "&Settings" menu. Each takes effect at once, also during a game; nothing
// is saved before "&Exit".

// "&Undo in games with Computer": inverts the mark, undoWithComputer follows it.
void ToggleUndoWithComputer(Game& game);
// "&Tip": inverts the mark, which is the setting itself.
void ToggleTip(Game& game);
// "Slow" / "Medium" / "Fast" (0 / 1 / 2): checks that item only and sets diceSpeed. Other
// values are ignored.
void ChooseDiceSpeed(Game& game, int speed);
// "&Long" / "&Medium" / "&Short" (4 / 2 / 0 seconds): checks that item only and sets
// computerDelay. Other values are ignored.
void ChooseComputerDelay(Game& game, int seconds);

// computerDelay and undoWithComputer as the marks of their menus say.
void TakeComputerSettingsFromMarks(Game& game);

}  // namespace ruvello
