#include "flow/settings_menu.h"

#include <cstdint>

#include "game/game.h"

namespace ruvello {

namespace {

std::int16_t ComputerDelayFromMarks(const MainWindowModel& mainWindow) {
  constexpr std::int16_t kSecondsByPosition[] = {0, 4, 2, 0};
  return kSecondsByPosition[CheckedPosition(mainWindow.delayLongItem, mainWindow.delayShortItem)];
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

}  // namespace ruvello
