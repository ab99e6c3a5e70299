#pragma once

#include <filesystem>

namespace ruvello {

struct Game;

// Program start: only the start window is shown; nothing is loaded yet.
void ShowStartWindow(Game& game);

// "OK" of the start window: hides it and runs StartProgram.
bool ConfirmStartWindow(Game& game, const std::filesystem::path& folder);

// Loads cfg.dat and hi.dat from `folder`, clears the score sheet, shows the main window with the
// top ten, and takes the computer settings from the menu marks. No game runs afterwards.
// When a file cannot be used the host is told why and the main window stays hidden; the caller
// then ends the program with a non-zero status. (The host seeds its random source itself.)
bool StartProgram(Game& game, const std::filesystem::path& folder);

}  // namespace ruvello
