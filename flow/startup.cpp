/*
 * Takes the program from the start window to a cleared sheet on the main window. StartProgram
 * loads settings, computer players and hi-scores in turn, and the first error ends the start with
 * a message that HowToRecover completes. Once all three have loaded, files that cannot be replaced
 * only cause a warning, and play goes on.
 */
#include "flow/startup.h"

#include <optional>
#include <string>

#include "game/game.h"
#include "game/sheet.h"
#include "store/atomic_file.h"
#include "store/computer_players.h"
#include "store/hiscores.h"
#include "store/settings.h"

namespace ruvello {

void ShowStartWindow(Game& game) {
  game.windows.startWindow.visible = true;
}

bool ConfirmStartWindow(Game& game, const std::filesystem::path& folder) {
  game.windows.startWindow.visible = false;
  return StartProgram(game, folder);
}

// With a defaults folder, a missing file needs just another start, while a file that is present
// has to be moved away first, because the launcher copies in what is missing. Without such a
// folder the advice depends on the problem: supply the file, make it readable or mend it.
std::string HowToRecover(const FileError& error, const std::filesystem::path& defaults) {
  const std::string name = PathText(error.file.filename());
  if (!defaults.empty()) {
    const std::string fromDefaults =
        "the next start copies in the default from " + PathText(defaults / error.file.filename());
    if (error.problem == FileProblem::Missing) return "Start the game again: " + fromDefaults + ".";
    return "To start again with the default file, delete or rename it: " + fromDefaults + ".";
  }
  if (error.problem == FileProblem::Missing) {
    return "Put a copy of the game's default " + name +
           " there, or start the game with the ruvello command, which copies it in.";
  }
  if (error.problem == FileProblem::Unreadable) {
    return "Let this user read the file, or replace it with a copy of the game's default " + name +
           ".";
  }
  return "Mend the file, or replace it with a copy of the game's default " + name + ".";
}

namespace {

// Told now, where the player can still do something about it, rather than at "&Exit" after a
// session whose places are then lost.
void WarnIfFilesCannotBeKept(Game& game, const std::filesystem::path& folder) {
  std::string problems;
  for (const char* name : {kHiScoreFileName, kSettingsFileName, kComputerPlayersFileName}) {
    // Goes on after a failure, so that a single warning names all files concerned, for example:
    // "hi.dat" cannot be replaced (reason), "cfg.dat" cannot be replaced.
    const std::optional<FileError> error = CheckCanReplace(folder / name);
    if (!error) continue;
    if (!problems.empty()) problems += ", ";
    problems += "\"" + std::string(name) + "\" cannot be replaced";
    if (!error->reason.empty()) problems += " (" + error->reason + ")";
  }
  if (problems.empty()) return;
  game.filesCannotBeKept = true;
  game.host.showFileWarning("The data files in " + PathText(folder) +
                            " cannot be saved: " + problems +
                            ".\nThe game can be played, but nothing will be kept: no place "
                            "won and no setting changed.");
}

}  // namespace

bool StartProgram(Game& game, const std::filesystem::path& folder) {
  std::optional<FileError> error = LoadSettings(game, folder);
  if (!error) error = LoadComputerPlayers(game, folder);
  if (!error) error = LoadHiScores(game.state, folder);
  if (error) {
    game.host.showFileError(error->Message() + "\n" + HowToRecover(*error, game.defaultsFolder));
    return false;
  }
  // Set only after all three loads have succeeded, so a failed start leaves dataFolder as it was.
  game.dataFolder = folder;
  ClearSheet(game);
  game.windows.mainWindow.visible = true;
  game.state.topTenSpacing = TopTenSpacing::OneBlank;
  WarnIfFilesCannotBeKept(game, folder);
  return true;
}

}  // namespace ruvello
