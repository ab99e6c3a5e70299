/*
 * Finds a free place for a smaller window next to the main window's frame. PlaceBesideTheGame
 * reads frame, screen and top-ten position from the live widgets, and BesideTheGame does the
 * arithmetic on plain rectangles in screen coordinates. The place found is that of the outer
 * frame, so the frame's left and top widths are added before the client geometry is set.
 */
#include "ui/windows/beside_the_game.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/windows/main_window.h"

namespace ruvello {

QPoint BesideTheGame(const QRect& game, const QSize& window, const QRect& available,
                     int topTenLeft) {
  // Tried in this order. QRect::right() is left + width - 1: a game at x 100 and 600 wide has
  // right() 699, so the window starts at 700, touching without overlap.
  const QPoint beside[] = {QPoint(game.right() + 1, game.top()),
                           QPoint(game.left(), game.bottom() + 1),
                           QPoint(game.left() - window.width(), game.top())};
  for (const QPoint& place : beside) {
    if (available.contains(QRect(place, window))) return place;
  }
  // The furthest left edge that still fits: 1580 for an area from 0 to 1919 and a window 340 wide.
  // std::max keeps this bound from dropping below the area's start when the window is too large,
  // since std::clamp needs its low bound not above its high one.
  const int right = std::max(available.left(), available.right() + 1 - window.width());
  const int bottom = std::max(available.top(), available.bottom() + 1 - window.height());
  return {std::clamp(topTenLeft, available.left(), right),
          std::clamp(game.top(), available.top(), bottom)};
}

void PlaceBesideTheGame(QWidget& window, const MainWindow& mainWindow) {
  const QRect game = mainWindow.frameGeometry();
  const QRect client = mainWindow.geometry();
  // A window's frame is not known before it is first shown; the main window's is the same.
  const QMargins frame(client.left() - game.left(), client.top() - game.top(),
                       game.right() - client.right(), game.bottom() - client.bottom());
  const QScreen* screen = mainWindow.screen();
  // Without a screen the game's own frame is the area; nothing beside the game fits in that, so
  // the fallback place is used.
  const QRect available = screen != nullptr ? screen->availableGeometry() : game;
  const int topTenLeft = mainWindow.topTenCaption->mapToGlobal(QPoint(0, 0)).x();
  const QPoint place = BesideTheGame(game, window.size().grownBy(frame), available, topTenLeft);
  window.setGeometry(QRect(place + QPoint(frame.left(), frame.top()), window.size()));
}

}  // namespace ruvello
