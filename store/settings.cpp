#include "store/settings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"
#include "store/atomic_file.h"
#include "store/line_reader.h"
#include "store/whole_number.h"

namespace ruvello {

namespace {

constexpr std::size_t kSettingsLines = 4;

// Menu position 1..3 of the checked item of a three-item submenu; the menu keeps exactly one
// of them checked.
int CheckedPosition(const MenuItem& first, const MenuItem& third) {
  if (first.checked) return 1;
  if (third.checked) return 3;
  return 2;
}

void CheckOnly(int position, MenuItem& first, MenuItem& second, MenuItem& third) {
  first.checked = position == 1;
  second.checked = position == 2;
  third.checked = position == 3;
}

int DiceSpeedFromMarks(const MainWindowModel& mainWindow) {
  return CheckedPosition(mainWindow.lang, mainWindow.snabb) - 1;
}

std::int16_t ComputerDelayFromMarks(const MainWindowModel& mainWindow) {
  constexpr std::int16_t kSecondsByPosition[] = {0, 4, 2, 0};
  return kSecondsByPosition[CheckedPosition(mainWindow.lan, mainWindow.inte)];
}

// The number a settings line holds, or 0 (which no rule matches) for anything else.
std::int64_t LineValue(const std::string& line) {
  return ParseWholeNumber(TrimBlanks(line)).value_or(0);
}

}  // namespace

void ToggleUndoWithComputer(Game& game) {
  MenuItem& ang = game.windows.mainWindow.ang;
  ang.checked = !ang.checked;
  game.state.undoWithComputer = ang.checked ? 1 : 0;
}

void ToggleTip(Game& game) {
  game.windows.mainWindow.tip.checked = !game.windows.mainWindow.tip.checked;
}

void ChooseDiceSpeed(Game& game, int speed) {
  if (speed < 0 || speed > 2) return;
  MainWindowModel& mainWindow = game.windows.mainWindow;
  CheckOnly(speed + 1, mainWindow.lang, mainWindow.mellan, mainWindow.snabb);
  game.state.diceSpeed = speed;
}

void ChooseComputerDelay(Game& game, int seconds) {
  int position = 0;
  if (seconds == 4) position = 1;
  if (seconds == 2) position = 2;
  if (seconds == 0) position = 3;
  if (position == 0) return;
  MainWindowModel& mainWindow = game.windows.mainWindow;
  CheckOnly(position, mainWindow.lan, mainWindow.kort, mainWindow.inte);
  game.state.computerDelay = static_cast<std::int16_t>(seconds);
}

void TakeComputerSettingsFromMarks(Game& game) {
  game.state.computerDelay = ComputerDelayFromMarks(game.windows.mainWindow);
  game.state.undoWithComputer = game.windows.mainWindow.ang.checked ? 1 : 0;
}

std::optional<FileError> LoadSettings(Game& game, const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  if (std::optional<FileError> error =
          ReadFirstLines(folder / kSettingsFileName, kSettingsLines, lines)) {
    return error;
  }
  MainWindowModel& mainWindow = game.windows.mainWindow;
  mainWindow.ang.checked = LineValue(lines[0]) == 1;
  mainWindow.tip.checked = LineValue(lines[1]) == 1;
  if (const std::int64_t speed = LineValue(lines[2]); speed >= 1 && speed <= 3) {
    CheckOnly(static_cast<int>(speed), mainWindow.lang, mainWindow.mellan, mainWindow.snabb);
  }
  if (const std::int64_t delay = LineValue(lines[3]); delay >= 1 && delay <= 3) {
    CheckOnly(static_cast<int>(delay), mainWindow.lan, mainWindow.kort, mainWindow.inte);
  }
  // Taken from the marks even when line 3 matched nothing, so that the checked item and the
  // animation always agree.
  game.state.diceSpeed = DiceSpeedFromMarks(mainWindow);
  return std::nullopt;
}

std::optional<FileError> SaveSettings(const Game& game, const std::filesystem::path& folder) {
  const MainWindowModel& mainWindow = game.windows.mainWindow;
  const std::vector<std::string> values = {
      mainWindow.ang.checked ? "1" : "0",
      mainWindow.tip.checked ? "1" : "0",
      std::to_string(CheckedPosition(mainWindow.lang, mainWindow.snabb)),
      std::to_string(CheckedPosition(mainWindow.lan, mainWindow.inte)),
  };
  return WriteFileAtomically(folder / kSettingsFileName, JoinLines(values));
}

}  // namespace ruvello
