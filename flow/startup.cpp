/*
 * Loads the data files at the start and tells the player what to do when that fails or when files
 * cannot be saved later. StartProgram stops at the first file that does not load and adds the
 * advice of HowToRecover to its message. Once all have loaded, WarnIfFilesCannotBeKept checks the
 * files in the folder and marks the game, so that later saves do not repeat the warning.
 */
#include "flow/startup.h"

#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/sheet.h"
#include "game/text.h"
#include "store/atomic_file.h"
#include "store/computer_players.h"
#include "store/data_folder.h"
#include "store/hiscores.h"
#include "store/last_players.h"
#include "store/settings.h"

namespace ruvello {

// Picks the advice in three steps: a file with no installed default, then a known defaults folder,
// from which the next start copies, and last an empty `defaults`, where the player has to supply
// the copy. The order matters, since the later texts all speak of a default file.
std::string HowToRecover(const FileError& error, const std::filesystem::path& defaults) {
  const std::string name = PathText(error.file.filename());
  if (!HasInstalledDefault(error.file.filename())) {
    // players.dat: the game does well without it and makes a new one at "&Exit".
    return Filled(Translated("File",
                             "Move it out of the way, or delete it: without it the game starts "
                             "with the classic computer player and keeps the next choice in a new "
                             "%1."),
                  {name});
  }
  if (!defaults.empty()) {
    const std::string from = PathText(defaults / error.file.filename());
    // A missing file needs only another start. The other problems leave something in the way that
    // has to go first.
    if (error.problem == FileProblem::Missing) {
      return Filled(
          Translated("File", "Start the game again: the next start copies in the default from %1."),
          {from});
    }
    if (error.problem == FileProblem::BrokenLink) {
      return Filled(Translated("File",
                               "Put a file where the link points, or delete the link: the next "
                               "start copies in the default from %1."),
                    {from});
    }
    return Filled(Translated("File",
                             "To start again with the default file, delete or rename it: the next "
                             "start copies in the default from %1."),
                  {from});
  }
  // Without a defaults folder no start can be promised to mend anything, so each text names a step
  // the player can take by hand.
  switch (error.problem) {
    case FileProblem::Missing:
      return Filled(Translated("File",
                               "Put a copy of the game's default %1 there, or start the game with "
                               "the ruvello command, which copies it in."),
                    {name});
    case FileProblem::BrokenLink:
      return Filled(Translated("File",
                               "Put a copy of the game's default %1 where the link points, or in "
                               "place of the link."),
                    {name});
    case FileProblem::NotAFile:
      return Filled(Translated("File",
                               "Move it out of the way, and put a copy of the game's default %1 in "
                               "its place."),
                    {name});
    case FileProblem::Unreadable:
      return Filled(Translated("File",
                               "Let this user read the file, or replace it with a copy of the "
                               "game's default %1."),
                    {name});
    default:
      return Filled(
          Translated("File", "Mend the file, or replace it with a copy of the game's default %1."),
          {name});
  }
}

namespace {

// What is lost when a data file cannot be replaced.
std::string WhatIsNotKept(const std::string& name) {
  // Any name not matched here is taken for the last game's names, so a new entry in kDataFileNames
  // needs its own line.
  if (name == kHiScoreFileName) return Translated("File", "the places won");
  if (name == kSettingsFileName) return Translated("File", "changed settings");
  if (name == kComputerPlayersFileName) return Translated("File", "the choice of computer player");
  if (name == kGameFileName) return Translated("File", "an unfinished game");
  if (name == kHistoryFileName) return Translated("File", "the games played");
  return Translated("File", "the names of the last game");
}

// Told now, where the player can still do something about it, rather than at "&Exit" after a
// session whose places are then lost.
void WarnIfFilesCannotBeKept(Game& game, const std::filesystem::path& folder) {
  // Both lists grow together, one entry for each file that fails the check, so the message can
  // name the problems and the losses in the same order.
  std::string problems;
  std::vector<std::string> lost;
  for (const char* name : kDataFileNames) {
    const std::optional<FileError> error = CheckCanReplace(folder / name);
    if (!error) continue;
    const std::string problem =
        error->reason.empty()
            ? Filled(Translated("File", "\"%1\" cannot be replaced"), {name})
            : Filled(Translated("File", "\"%1\" cannot be replaced (%2)"), {name, error->reason});
    problems =
        problems.empty() ? problem : Filled(Translated("Game", "%1, %2"), {problems, problem});
    lost.push_back(WhatIsNotKept(name));
    const std::string file(name);
    // EndGame reads this flag and then keeps quiet about a failed save of the places, though it
    // still tries to save them.
    if (file == kHiScoreFileName) game.hiScoresCannotBeKept = true;
    // A change of the settings need not say it again.
    if (file == kSettingsFileName || file == kComputerPlayersFileName || file == kHistoryFileName) {
      // TellSaveOutcome finds the name already there and stays silent until a save of that file
      // has worked. The unfinished game's file is not marked, so its first failed save is still
      // told.
      game.filesToldUnsaved.insert(file);
    }
  }
  if (problems.empty()) return;
  // Joined by the language's "and", as the names of a game's seats are.
  std::string notKept = lost.front();
  // Three losses a, b and c become "a, b" and then "a, b and c"; a single one skips the loop and
  // stands alone.
  for (std::size_t i = 1; i < lost.size(); ++i) {
    notKept = Filled(
        i + 1 == lost.size() ? Translated("Game", "%1 and %2") : Translated("Game", "%1, %2"),
        {notKept, lost[i]});
  }
  game.host.showFileWarning(Filled(Translated("File",
                                              "The data files in %1 cannot be saved: %2.\nThe "
                                              "game can be played, but %3 will not be kept."),
                                   {PathText(folder), problems, notKept}));
}

}  // namespace

// Returns false after telling the player of a settings, computer player or hi-score file that did
// not load.
bool StartProgram(Game& game, const std::filesystem::path& folder) {
  RemoveLeftoverFiles(folder);
  std::optional<FileError> error = LoadSettings(game, folder);
  // Each load runs only while there is no error, so the player is told of the first failure and
  // not of those behind it.
  if (!error) error = LoadComputerPlayers(game, folder);
  if (!error) error = LoadHiScores(game.state, folder);
  if (error) {
    game.host.showFileError(error->Message() + "\n" + HowToRecover(*error, game.defaultsFolder));
    return false;
  }
  // Set only after the loads have worked: the saves made during play do nothing while dataFolder
  // is empty, so a failed start does not turn them on.
  game.dataFolder = folder;
  game.lastPlayers = LoadLastPlayers(folder);
  ClearSheet(game);
  WarnIfFilesCannotBeKept(game, folder);
  return true;
}

}  // namespace ruvello
