#include "ui/windows/window_set.h"

namespace ruvello {

void WindowSet::sync(const Game& game) {
  const Windows& windows = game.windows;
  mainWindow().sync(windows.mainWindow, game.state, windows.hintWindow.holds);
  hiScoreListWindow().sync(windows.hiScoreListWindow);
  aboutWindow().sync(windows.aboutWindow);
  if (hintWindow_ || windows.hintWindow.visible) {
    hintWindow().sync(windows.hintWindow, mainWindow());
  }
  if (startWindow_ || windows.startWindow.visible) startWindow().sync(windows.startWindow);
  if (rulesWindow_ || windows.rulesWindow.visible) {
    rulesWindow().sync(windows.rulesWindow, mainWindow());
  }
}

void WindowSet::releaseStartWindow() {
  if (startWindow_) startWindow_.release()->deleteLater();
}

}  // namespace ruvello
