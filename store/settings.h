#pragma once

#include <filesystem>
#include <optional>

#include "store/file_error.h"

namespace ruvello {

struct Game;

inline constexpr const char* kSettingsFileName = "cfg.dat";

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

// cfg.dat in `folder`: four lines, "1"/"0" for the Undo and Tip marks, then the position 1..3
// of the checked dice speed and of the checked delay. A line counts as a number when it holds
// one with blanks around it; any other value leaves the marks of its line as they are. The
// dice speed is taken from its marks afterwards. A failed load changes nothing.
std::optional<FileError> LoadSettings(Game& game, const std::filesystem::path& folder);
// Writes cfg.dat from the marks.
std::optional<FileError> SaveSettings(const Game& game, const std::filesystem::path& folder);

}  // namespace ruvello
