/*
 * Works out where other windows go around the main window, in global coordinates and with frames
 * included. BesideTheGame tries three fixed spots for a window of fixed size, while ClearOf cuts
 * the free area into rectangles, weighs places in each and may shrink the window. The remaining
 * functions read frame and screen from the live main window and feed them to BesideTheGame.
 */
#include "ui/windows/beside_the_game.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>

#include "ui/windows/main_window.h"

namespace ruvello {

QPoint BesideTheGame(const QRect& game, const QSize& window, const QRect& available,
                     int topTenLeft) {
  // QRect's right() and bottom() are the last pixels inside, hence the + 1: a game at x 0 and 400
  // wide has right() 399, and the window starts at 400.
  const QPoint beside[] = {QPoint(game.right() + 1, game.top()),
                           QPoint(game.left(), game.bottom() + 1),
                           QPoint(game.left() - window.width(), game.top())};
  for (const QPoint& place : beside) {
    if (available.contains(QRect(place, window))) return place;
  }
  // For a window larger than the area the upper bound would fall below the lower one, which
  // std::clamp does not allow; std::max then pins the window to the left or top edge.
  const int right = std::max(available.left(), available.right() + 1 - window.width());
  const int bottom = std::max(available.top(), available.bottom() + 1 - window.height());
  return {std::clamp(topTenLeft, available.left(), right),
          std::clamp(game.top(), available.top(), bottom)};
}

namespace {

// The largest rectangles of `area` that meet none of `keepClear`: each one cut around every
// rectangle it meets, the pieces inside others dropped.
std::vector<QRect> RoomLeft(const QRect& area, const std::vector<QRect>& keepClear) {
  std::vector<QRect> room{area};
  for (const QRect& taken : keepClear) {
    std::vector<QRect> cut;
    for (const QRect& free : room) {
      if (!free.intersects(taken)) {
        cut.push_back(free);
        continue;
      }
      // The left and right pieces keep the full height, the top and bottom ones the full width, so
      // they overlap at the corners. With 40 to 59 taken both ways out of 0 to 99, the left piece
      // is 0 to 39 wide and 0 to 99 high.
      const std::array<QRect, 4> pieces = {
          QRect(QPoint(free.left(), free.top()), QPoint(taken.left() - 1, free.bottom())),
          QRect(QPoint(taken.right() + 1, free.top()), QPoint(free.right(), free.bottom())),
          QRect(QPoint(free.left(), free.top()), QPoint(free.right(), taken.top() - 1)),
          QRect(QPoint(free.left(), taken.bottom() + 1), QPoint(free.right(), free.bottom()))};
      for (const QRect& piece : pieces) {
        // Where the taken rectangle reaches the edge of the free one, that side has no width or
        // height and is dropped.
        if (piece.isValid()) cut.push_back(piece);
      }
    }
    room.clear();
    for (std::size_t piece = 0; piece < cut.size(); ++piece) {
      bool inside = false;  // in another piece, or the same as one before it
      for (std::size_t other = 0; other < cut.size() && !inside; ++other) {
        // contains() also holds for equal rectangles. Without the second condition two equal
        // pieces would remove each other; with it the first one stays.
        inside = other != piece && cut[other].contains(cut[piece]) &&
                 (cut[other] != cut[piece] || other < piece);
      }
      if (!inside) room.push_back(cut[piece]);
    }
  }
  return room;
}

int Area(const QSize& size) {
  return size.width() * size.height();
}

int Covered(const QRect& window, const QRect& game) {
  return Area(window.intersected(game).size());
}

struct Choice {
  QRect frame;
  bool whole = false;
};

// Whole before cut; of two whole ones the one that covers less of the game, of two cut ones
// the larger; ties go to the first found.
bool Better(const Choice& next, const Choice& best, const QRect& game) {
  if (next.whole != best.whole) return next.whole;
  // Cut frames of equal area, such as 300 by 200 and 200 by 300, go on to the comparison by
  // covered game.
  if (!next.whole && Area(next.frame.size()) != Area(best.frame.size())) {
    return Area(next.frame.size()) > Area(best.frame.size());
  }
  return Covered(next.frame, game) < Covered(best.frame, game);
}

// The best place of the window in one of `room`, or an empty rectangle when none is as large as
// `smallest`.
QRect BestIn(const std::vector<QRect>& room, const QRect& game, const QSize& wanted,
             const QSize& smallest) {
  std::optional<Choice> best;
  for (const QRect& free : room) {
    // Each side is cut to the room on its own. As the size never exceeds the room, `right` and
    // `bottom` below are valid upper bounds for std::clamp.
    const QSize size = wanted.boundedTo(free.size());
    if (size.width() < smallest.width() || size.height() < smallest.height()) continue;
    const int right = free.right() + 1 - size.width();
    const int bottom = free.bottom() + 1 - size.height();
    // Beside the game as BesideTheGame puts it, then the corners of the room.
    const std::array<QPoint, 7> places = {QPoint(game.right() + 1, game.top()),
                                          QPoint(game.left(), game.bottom() + 1),
                                          QPoint(game.left() - size.width(), game.top()),
                                          free.topLeft(),
                                          QPoint(right, free.top()),
                                          QPoint(free.left(), bottom),
                                          QPoint(right, bottom)};
    for (const QPoint& place : places) {
      // A place outside the room is not dropped but slides to the nearest position inside it.
      const QPoint inside(std::clamp(place.x(), free.left(), right),
                          std::clamp(place.y(), free.top(), bottom));
      const Choice next{QRect(inside, size), size == wanted};
      if (!best || Better(next, *best, game)) best = next;
    }
  }
  return best ? best->frame : QRect();
}

}  // namespace

QRect ClearOf(const QRect& game, const QSize& wanted, const QRect& available,
              const std::vector<QRect>& keepClear, const QSize& smallest) {
  const QRect clear = BestIn(RoomLeft(available, keepClear), game, wanted, smallest);
  if (!clear.isEmpty()) return clear;
  // Second try, with `keepClear` ignored and no least size. It comes back empty only when
  // `available` or `wanted` has no area, and then the wanted size goes to the corner.
  const QRect anywhere = BestIn({available}, game, wanted, QSize(0, 0));
  return anywhere.isEmpty() ? QRect(available.topLeft(), wanted) : anywhere;
}

QMargins FrameOf(const MainWindow& mainWindow) {
  const QRect game = mainWindow.frameGeometry();
  const QRect client = mainWindow.geometry();
  // Both right() values are inclusive, so their difference is the margin without a correction; the
  // same goes for bottom().
  return {client.left() - game.left(), client.top() - game.top(), game.right() - client.right(),
          game.bottom() - client.bottom()};
}

QRect AvailableBeside(const MainWindow& mainWindow) {
  const QScreen* screen = mainWindow.screen();
  // Without a screen the game's own frame serves as the area.
  return screen != nullptr ? screen->availableGeometry() : mainWindow.frameGeometry();
}

QRect FrameBesideTheGame(const QSize& size, const MainWindow& mainWindow) {
  const int topTenLeft = mainWindow.topTenCaption->mapToGlobal(QPoint(0, 0)).x();
  const QSize frame = size.grownBy(FrameOf(mainWindow));
  return {BesideTheGame(mainWindow.frameGeometry(), frame, AvailableBeside(mainWindow), topTenLeft),
          frame};
}

void PlaceBesideTheGame(QWidget& window, const MainWindow& mainWindow) {
  const QMargins frame = FrameOf(mainWindow);
  const QRect place = FrameBesideTheGame(window.size(), mainWindow);
  // setGeometry takes the client area, so the frame's corner is moved in by the margins: a frame
  // at (400, 0) with 8 on the left and 30 on top puts the client at (408, 30).
  window.setGeometry(QRect(place.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
}

}  // namespace ruvello
