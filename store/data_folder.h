#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/computer_players.h"
#include "store/game_file.h"
#include "store/hiscores.h"
#include "store/history.h"
#include "store/last_players.h"
#include "store/settings.h"

namespace ruvello {

// The folder the game keeps cfg.dat and hi.dat in is the one it is started in, unless the
// command line names another: `--data-folder FOLDER` (or `--data-folder=FOLDER`). The Windows
// Start-menu shortcut and the Linux launcher name the player's own folder this way.
struct DataFolderOption {
  std::optional<std::filesystem::path> folder;  // the folder named, when one is
  std::string error;                            // what is wrong with the command line, if any
};

// The program's arguments (without the program's own name) as the system gives them: the bytes
// of the command line on Linux, where a folder's name need not be UTF-8, and the wide command
// line on Windows. Held as paths, so that no conversion can change a folder's name.
using ProgramArguments = std::vector<std::filesystem::path>;

// Reads the program's arguments. On Windows, %NAME% in the folder is replaced by that
// environment variable, so that one shortcut for every user of a machine can name
// "%APPDATA%\Ruvello".
DataFolderOption ReadDataFolderOption(const ProgramArguments& arguments);

// The data files the game keeps in its folder, in the order the player hears of them.
inline constexpr std::array<const char*, 6> kDataFileNames = {
    kHiScoreFileName, kSettingsFileName,    kComputerPlayersFileName,
    kGameFileName,    kLastPlayersFileName, kHistoryFileName};

// Removes from `folder` what saves and copies of the data files that were cut short (by a crash,
// a kill, a power cut) left there: their temporary files, named after a process that is no
// longer running. A running process's files may be a save in progress, and stay.
void RemoveLeftoverFiles(const std::filesystem::path& folder);

// Whether the game installs a default of the data file `fileName` (cfg.dat and hi.dat; not
// players.dat, which the game does without).
bool HasInstalledDefault(const std::filesystem::path& fileName);

// Makes `folder` (and the folders it is in) when it is missing, and copies in the default of each
// data file from `defaults` where the folder has no file of that name. A name that is taken is
// the player's and is never written: not even when it is an empty file or a link to nowhere.
// A copy appears whole or not at all, and never over a file that another start of the game put
// there meanwhile. Returns the message for the player when the folder cannot be made or a
// default cannot be copied in.
std::optional<std::string> PrepareDataFolder(const std::filesystem::path& folder,
                                             const std::filesystem::path& defaults);

// Where a start of the game with these arguments keeps its files.
struct DataFolder {
  std::filesystem::path folder;    // where cfg.dat and hi.dat are read and saved
  std::filesystem::path defaults;  // what missing files were copied from; empty when none were
  std::string error;               // why the game cannot start, if it cannot
};

// The folder --data-folder names, made absolute and prepared from `defaults`; without the
// option, `startedIn` as it is.
DataFolder OpenDataFolder(const ProgramArguments& arguments, const std::filesystem::path& startedIn,
                          const std::filesystem::path& defaults);

}  // namespace ruvello
