#pragma once

#include <filesystem>
#include <string>

namespace ruvello {

struct Game;

struct FileError;

// The last sentence of a message about a data file that cannot be loaded: what the player can
// do about it. `defaults` is where a launcher copies missing files from, empty when there is
// no launcher.
std::string HowToRecover(const FileError& error, const std::filesystem::path& defaults);

// "OK" of the start window: loads cfg.dat and hi.dat from `folder`, clears the score sheet and
// puts the computer settings in force; the main window may then show. No game runs afterwards.
// When a file cannot be used the host is told why and false returned; the caller then keeps the
// main window hidden and ends the program with a non-zero status. (The host seeds its random
// source itself.)
bool StartProgram(Game& game, const std::filesystem::path& folder);

}  // namespace ruvello
