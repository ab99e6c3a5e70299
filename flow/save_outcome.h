#pragma once

#include <optional>
#include <string>

#include "store/file_error.h"

namespace ruvello {

struct Game;

// The outcome of a save the game makes as it goes (a changed setting, the game in progress): a
// failure is told with what it means for the player, once; the same file is told again only
// after a save of it has worked. The start-up counts the settings' files it warned of as told.
void TellSaveOutcome(Game& game, const std::string& fileName, const std::optional<FileError>& error,
                     const std::string& consequence);

}  // namespace ruvello
