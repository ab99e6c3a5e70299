#pragma once

#include <filesystem>
#include <optional>

#include "store/file_error.h"

namespace ruvello {

struct Game;

inline constexpr const char* kSettingsFileName = "cfg.dat";

// cfg.dat in `folder`: four lines, "1"/"0" for the Undo and Tip marks, then the position 1..3
// of the checked dice speed and of the checked delay. A line counts as a number when it holds
// one with blanks around it; any other value leaves the marks of its line as they are. The
// dice speed is taken from its marks afterwards. A failed load changes nothing.
std::optional<FileError> LoadSettings(Game& game, const std::filesystem::path& folder);
// Writes cfg.dat from the marks.
std::optional<FileError> SaveSettings(const Game& game, const std::filesystem::path& folder);

}  // namespace ruvello
