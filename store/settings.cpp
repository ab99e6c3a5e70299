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

int DiceSpeedFromMarks(const MainWindowModel& mainWindow) {
  return CheckedPosition(mainWindow.diceSlowItem, mainWindow.diceFastItem) - 1;
}

// The number a settings line holds, or 0 (which no rule matches) for anything else.
std::int64_t LineValue(const std::string& line) {
  return ParseWholeNumber(TrimBlanks(line)).value_or(0);
}

}  // namespace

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
