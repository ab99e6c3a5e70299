#pragma once

#include <filesystem>
#include <string>

namespace ruvello {

struct Game;

// Program start: only the start window is shown; nothing is loaded yet.
void ShowStartWindow(Game& game);

// "OK" of the start window: hides it and runs StartProgram.
bool ConfirmStartWindow(Game& game, const std::filesystem::path& folder);

struct FileError;

// The last sentence of a message about a data file that cannot be loaded: what the player can
// do about it. `defaults` is where a launcher copies missing files from, empty when there is
// no launcher.
std::string HowToRecover(const FileError& error, const std::filesystem::path& defaults);

// Loads cfg.dat and hi.dat from `folder`, clears the score sheet, shows the main window with the
// top ten, and puts the computer settings in force. No game runs afterwards.
// When a file cannot be used the host is told why and the main window stays hidden; the caller
// then ends the program with a non-zero status. (The host seeds its random source itself.)
bool StartProgram(Game& game, const std::filesystem::path& folder);

}  // namespace ruvello
