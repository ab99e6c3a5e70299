#include "flow/startup.h"

#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/sheet.h"
#include "store/atomic_file.h"
#include "store/computer_players.h"
#include "store/data_folder.h"
#include "store/hiscores.h"
#include "store/last_players.h"
#include "store/settings.h"

namespace ruvello {

std::string HowToRecover(const FileError& error, const std::filesystem::path& defaults) {
  const std::string name = PathText(error.file.filename());
  if (!HasInstalledDefault(error.file.filename())) {
    // players.dat: the game does well without it and makes a new one at "&Exit".
    return "Move it out of the way, or delete it: without it the game starts with the classic "
           "computer player and keeps the next choice in a new " +
           name + ".";
  }
  if (!defaults.empty()) {
    const std::string fromDefaults =
        "the next start copies in the default from " + PathText(defaults / error.file.filename());
    if (error.problem == FileProblem::Missing) return "Start the game again: " + fromDefaults + ".";
    if (error.problem == FileProblem::BrokenLink) {
      return "Put a file where the link points, or delete the link: " + fromDefaults + ".";
    }
    return "To start again with the default file, delete or rename it: " + fromDefaults + ".";
  }
  const std::string copyOfDefault = "a copy of the game's default " + name;
  switch (error.problem) {
    case FileProblem::Missing:
      return "Put " + copyOfDefault +
             " there, or start the game with the ruvello command, which copies it in.";
    case FileProblem::BrokenLink:
      return "Put " + copyOfDefault + " where the link points, or in place of the link.";
    case FileProblem::NotAFile:
      return "Move it out of the way, and put " + copyOfDefault + " in its place.";
    case FileProblem::Unreadable:
      return "Let this user read the file, or replace it with " + copyOfDefault + ".";
    default:
      return "Mend the file, or replace it with " + copyOfDefault + ".";
  }
}

namespace {

// What is lost when a data file cannot be replaced.
const char* WhatIsNotKept(const std::string& name) {
  if (name == kHiScoreFileName) return "the places won";
  if (name == kSettingsFileName) return "changed settings";
  if (name == kComputerPlayersFileName) return "the choice of computer player";
  if (name == kGameFileName) return "an unfinished game";
  if (name == kHistoryFileName) return "the games played";
  return "the names of the last game";
}

// Told now, where the player can still do something about it, rather than at "&Exit" after a
// session whose places are then lost.
void WarnIfFilesCannotBeKept(Game& game, const std::filesystem::path& folder) {
  std::string problems;
  std::vector<std::string> lost;
  for (const char* name : kDataFileNames) {
    const std::optional<FileError> error = CheckCanReplace(folder / name);
    if (!error) continue;
    if (!problems.empty()) problems += ", ";
    problems += "\"" + std::string(name) + "\" cannot be replaced";
    if (!error->reason.empty()) problems += " (" + error->reason + ")";
    lost.emplace_back(WhatIsNotKept(name));
    const std::string file(name);
    if (file == kHiScoreFileName) game.hiScoresCannotBeKept = true;
    // A change of the settings need not say it again.
    if (file == kSettingsFileName || file == kComputerPlayersFileName || file == kHistoryFileName) {
      game.filesToldUnsaved.insert(file);
    }
  }
  if (problems.empty()) return;
  std::string notKept;
  for (std::size_t i = 0; i < lost.size(); ++i) {
    if (i > 0) notKept += i + 1 == lost.size() ? " and " : ", ";
    notKept += lost[i];
  }
  game.host.showFileWarning("The data files in " + PathText(folder) +
                            " cannot be saved: " + problems + ".\nThe game can be played, but " +
                            notKept + " will not be kept.");
}

}  // namespace

bool StartProgram(Game& game, const std::filesystem::path& folder) {
  RemoveLeftoverFiles(folder);
  std::optional<FileError> error = LoadSettings(game, folder);
  if (!error) error = LoadComputerPlayers(game, folder);
  if (!error) error = LoadHiScores(game.state, folder);
  if (error) {
    game.host.showFileError(error->Message() + "\n" + HowToRecover(*error, game.defaultsFolder));
    return false;
  }
  game.dataFolder = folder;
  game.lastPlayers = LoadLastPlayers(folder);
  ClearSheet(game);
  WarnIfFilesCannotBeKept(game, folder);
  return true;
}

}  // namespace ruvello
