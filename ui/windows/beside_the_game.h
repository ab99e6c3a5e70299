#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ruvello {

class MainWindow;

// Where a window's frame goes, of size `window`, beside the game's frame `game`: right of it,
// below or left of it, where it fits in `available`; else from `topTenLeft` on, over the top
// ten, so that the dice and the sheet stay in sight; in the available area as far as it goes.
QPoint BesideTheGame(const QRect& game, const QSize& window, const QRect& available,
                     int topTenLeft);

// Moves `window` there, beside the main window on its screen.
void PlaceBesideTheGame(QWidget& window, const MainWindow& mainWindow);

}  // namespace ruvello
