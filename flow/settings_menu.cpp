#include "flow/settings_menu.h"

#include <filesystem>
#include <optional>
#include <string>

#include "flow/save_outcome.h"
#include "game/game.h"
#include "game/text.h"
#include "store/computer_players.h"
#include "store/file_error.h"
#include "store/settings.h"

namespace ruvello {

namespace {

using Save = std::optional<FileError> (*)(const Game&, const std::filesystem::path&);

// Keeps the file a changed setting lives in. A failure is told once; the player is not told of
// the same file again at every change until a save of it has worked.
void SaveChange(Game& game, Save save, const char* fileName) {
  if (game.dataFolder.empty()) return;  // a game that keeps nothing
  TellSaveOutcome(game, fileName, save(game, game.dataFolder),
                  Translated("File",
                             "The new setting holds until the game is closed; it is saved again "
                             "at the next change and at Exit."));
}

template <typename Value>
void Change(Game& game, Value& setting, Value value, Save save, const char* fileName) {
  if (setting == value) return;
  setting = value;
  SaveChange(game, save, fileName);
}

}  // namespace

void ToggleUndoWithComputer(Game& game) {
  Settings& settings = game.state.settings;
  Change(game, settings.undoWithComputer, !settings.undoWithComputer, SaveSettings,
         kSettingsFileName);
}

void ToggleTip(Game& game) {
  Settings& settings = game.state.settings;
  Change(game, settings.tip, !settings.tip, SaveSettings, kSettingsFileName);
}

void ChooseDiceSpeed(Game& game, DiceSpeed speed) {
  Change(game, game.state.settings.diceSpeed, speed, SaveSettings, kSettingsFileName);
}

void ChooseComputerDelay(Game& game, ComputerDelay delay) {
  Change(game, game.state.settings.computerDelay, delay, SaveSettings, kSettingsFileName);
}

void ChooseComputerLevel(Game& game, ComputerLevel level) {
  Change(game, game.state.settings.computerLevel, level, SaveComputerPlayers,
         kComputerPlayersFileName);
}

}  // namespace ruvello
