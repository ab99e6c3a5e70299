#pragma once

#include <filesystem>
#include <optional>

#include "store/file_error.h"

namespace ruvello {

struct Game;

inline constexpr const char* kComputerPlayersFileName = "players.dat";

// players.dat in `folder`: who plays the computer seats, one line with the position 1..3 of
// the choice in the menu "Computer &players" ("&Classic", "&Strong", "&Expert"). It is a file of its own
// so that cfg.dat stays the four lines it always was.
//
// A missing file, an empty one and one whose first line is no such position (a line counts as
// a number when it holds one with blanks around it) leave the setting as it is: a data folder
// from before the choice plays on with the classic player. Only a file that exists and cannot
// be read is an error, and a failed load changes nothing.
std::optional<FileError> LoadComputerPlayers(Game& game, const std::filesystem::path& folder);
// Writes players.dat from the settings, atomically.
std::optional<FileError> SaveComputerPlayers(const Game& game, const std::filesystem::path& folder);

}  // namespace ruvello
