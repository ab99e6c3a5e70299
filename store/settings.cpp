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
  return CheckedPosition(mainWindow.diceSlowItem, mainWindow.diceFastItem) - 1;
}

std::int16_t ComputerDelayFromMarks(const MainWindowModel& mainWindow) {
  constexpr std::int16_t kSecondsByPosition[] = {0, 4, 2, 0};
  return kSecondsByPosition[CheckedPosition(mainWindow.delayLongItem, mainWindow.delayShortItem)];
}

// The number a settings line holds, or 0 (which no rule matches) for anything else.
std::int64_t LineValue(const std::string& line) {
  return ParseWholeNumber(TrimBlanks(line)).value_or(0);
}

}  // namespace

void ToggleUndoWithComputer(Game& game) {
  MenuItem& item = game.windows.mainWindow.undoWithComputerItem;
  item.checked = !item.checked;
  game.state.undoWithComputer = item.checked ? 1 : 0;
}

void ToggleTip(Game& game) {
  game.windows.mainWindow.tipItem.checked = !game.windows.mainWindow.tipItem.checked;
}

void ChooseDiceSpeed(Game& game, int speed) {
  if (speed < 0 || speed > 2) return;
  MainWindowModel& mainWindow = game.windows.mainWindow;
  CheckOnly(speed + 1, mainWindow.diceSlowItem, mainWindow.diceMediumItem, mainWindow.diceFastItem);
  game.state.diceSpeed = speed;
}

void ChooseComputerDelay(Game& game, int seconds) {
  int position = 0;
  if (seconds == 4) position = 1;
  if (seconds == 2) position = 2;
  if (seconds == 0) position = 3;
  if (position == 0) return;
  MainWindowModel& mainWindow = game.windows.mainWindow;
  CheckOnly(position, mainWindow.delayLongItem, mainWindow.delayMediumItem,
            mainWindow.delayShortItem);
  game.state.computerDelay = static_cast<std::int16_t>(seconds);
}

void TakeComputerSettingsFromMarks(Game& game) {
  game.state.computerDelay = ComputerDelayFromMarks(game.windows.mainWindow);
  game.state.undoWithComputer = game.windows.mainWindow.undoWithComputerItem.checked ? 1 : 0;
}

std::optional<FileError> LoadSettings(Game& game, const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  if (std::optional<FileError> error =
          ReadFirstLines(folder / kSettingsFileName, kSettingsLines, lines)) {
    return error;
  }
  MainWindowModel& mainWindow = game.windows.mainWindow;
  mainWindow.undoWithComputerItem.checked = LineValue(lines[0]) == 1;
  mainWindow.tipItem.checked = LineValue(lines[1]) == 1;
  if (const std::int64_t speed = LineValue(lines[2]); speed >= 1 && speed <= 3) {
    CheckOnly(static_cast<int>(speed), mainWindow.diceSlowItem, mainWindow.diceMediumItem,
              mainWindow.diceFastItem);
  }
  if (const std::int64_t delay = LineValue(lines[3]); delay >= 1 && delay <= 3) {
    CheckOnly(static_cast<int>(delay), mainWindow.delayLongItem, mainWindow.delayMediumItem,
              mainWindow.delayShortItem);
  }
  // Taken from the marks even when line 3 matched nothing, so that the checked item and the
  // animation always agree.
  game.state.diceSpeed = DiceSpeedFromMarks(mainWindow);
  return std::nullopt;
}

std::optional<FileError> SaveSettings(const Game& game, const std::filesystem::path& folder) {
  const MainWindowModel& mainWindow = game.windows.mainWindow;
  const std::vector<std::string> values = {
      mainWindow.undoWithComputerItem.checked ? "1" : "0",
      mainWindow.tipItem.checked ? "1" : "0",
      std::to_string(CheckedPosition(mainWindow.diceSlowItem, mainWindow.diceFastItem)),
      std::to_string(CheckedPosition(mainWindow.delayLongItem, mainWindow.delayShortItem)),
  };
  return WriteFileAtomically(folder / kSettingsFileName, JoinLines(values));
}

}  // namespace ruvello
