/*
 * Takes the program from the start window to the main window, loading the settings first and the
 * high scores only if that worked.
 */
#include "store/startup.h"

#include <optional>

#include "game/game.h"
#include "game/sheet.h"
#include "store/hiscores.h"
#include "store/settings.h"

namespace ruvello {

void ShowStartWindow(Game& game) {
  game.windows.Form7.visible = true;
}

bool ConfirmStartWindow(Game& game, const std::filesystem::path& folder) {
  game.windows.Form7.visible = false;
  return StartProgram(game, folder);
}

bool StartProgram(Game& game, const std::filesystem::path& folder) {
  std::optional<FileError> error = LoadSettings(game, folder);
  if (!error) error = LoadHiScores(game.state, folder);
  if (error) {
    game.host.showFileError(error->Message());
    return false;
  }
  // Reached only when both files were loaded, so a failed start leaves the data folder, the sheet
  // and the main window alone.
  game.dataFolder = folder;
  ClearSheet(game);
  game.windows.Form1.visible = true;
  RefreshTopTen(game, TopTenForm::OneBlank);
  TakeComputerSettingsFromMarks(game);
  return true;
}

}  // namespace ruvello
