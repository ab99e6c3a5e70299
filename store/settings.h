#pragma once

#include <filesystem>
#include <optional>

#include "store/file_error.h"

namespace ruvello {

struct Game;

inline constexpr const char* kSettingsFileName = "cfg.dat";

// cfg.dat in `folder`: four lines, "1"/"0" for Undo with the computer and the Tip, then the
// position 1..3 in its menu of the dice speed and of the delay. A line counts as a number when
// it holds one with blanks around it; any other value leaves the setting of its line as it is.
// The dice speed in force follows the setting afterwards. A failed load changes nothing.
std::optional<FileError> LoadSettings(Game& game, const std::filesystem::path& folder);
// Writes cfg.dat from the settings.
std::optional<FileError> SaveSettings(const Game& game, const std::filesystem::path& folder);

}  // namespace ruvello
