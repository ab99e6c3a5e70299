#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace ruvello {

class MainWindow;

// Where a window's frame goes, of size `window`, beside the game's frame `game`: right of it,
// below or left of it, where it fits in `available`; else from `topTenLeft` on, over the top
// ten, so that the dice and the sheet stay in sight; in the available area as far as it goes.
QPoint BesideTheGame(const QRect& game, const QSize& window, const QRect& available,
                     int topTenLeft);

// The frame of a window that would be `wanted` big, inside `available` and clear of every
// rectangle of `keepClear`: whole where it can be, and then where it covers least of `game`;
// else as large as the room left allows. Where no room of `smallest` is left, it is placed in
// `available` alone, as large as it allows.
QRect ClearOf(const QRect& game, const QSize& wanted, const QRect& available,
              const std::vector<QRect>& keepClear, const QSize& smallest);

// The main window's frame around its client area; a window's frame is not known before it is
// first shown, and the main window's is the one the others get.
QMargins FrameOf(const MainWindow& mainWindow);
// The screen's area for windows where the main window is.
QRect AvailableBeside(const MainWindow& mainWindow);
// The frame a window of client size `size` gets beside the main window on its screen.
QRect FrameBesideTheGame(const QSize& size, const MainWindow& mainWindow);

// Moves `window` there.
void PlaceBesideTheGame(QWidget& window, const MainWindow& mainWindow);

}  // namespace ruvello
