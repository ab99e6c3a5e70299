/*
 * Hands the model and the game state to the windows one after another. The main, hi-score and
 * About windows are built here if need be; the hint, start, Rules, review and statistics windows
 * are passed over until they are built or due to show.
 */
#include "ui/windows/window_set.h"

#include "ui/windows/beside_the_game.h"
#include "view/hint.h"

namespace ruvello {

void WindowSet::sync(const Game& game) {
  const Windows& windows = model_;
  const GameState& state = game.state;
  mainWindow().sync(windows.mainWindow, state, game.busy > 0,
                    HintedHolds(windows.hintWindow, state));
  hiScoreListWindow().sync(windows.hiScoreListWindow);
  aboutWindow().sync(windows.aboutWindow);
  const bool hintShown = HintShown(windows.hintWindow, state);
  // Testing the pointer too lets a window already built hear that hintShown has turned false.
  if (hintWindow_ || hintShown) hintWindow().sync(windows.hintWindow, hintShown, mainWindow());
  if (startWindow_ || windows.startWindow.visible) startWindow().sync(windows.startWindow);
  // After the hint's sync, so that its window is read as that call left it.
  if (rulesWindow_ || windows.rulesWindow.visible) {
    // Where the hint is, or would open with all its lines.
    const QRect hintFrame = hintWindow_ && hintWindow_->isVisible()
                                ? hintWindow_->frameGeometry()
                                : FrameBesideTheGame(HintWindow::largestSize(), mainWindow());
    rulesWindow().sync(windows.rulesWindow, mainWindow(), hintFrame);
  }
  if (reviewWindow_ || windows.reviewWindow.visible) {
    reviewWindow().sync(windows.reviewWindow, mainWindow());
  }
  if (statisticsWindow_ || windows.statisticsWindow.visible) {
    statisticsWindow().sync(windows.statisticsWindow, mainWindow());
  }
}

void WindowSet::releaseStartWindow() {
  // The pointer is empty at once, so isStartWindow stops matching before the widget is deleted.
  if (startWindow_) startWindow_.release()->deleteLater();
}

}  // namespace ruvello
