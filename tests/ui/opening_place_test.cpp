// Where a dialog opens: its designed offset from the main window, inside the screen's
// available area.

#include <gtest/gtest.h>

#include <QMargins>
#include <QPoint>
#include <QRect>

#include "tests/ui/qt_printers.h"
#include "ui/windows/dialog_window.h"

namespace ruvello {
namespace {

struct PlaceCase {
  const char* name;
  QPoint ownerMovedBy;
  QMargins frame;
  QRect available;
  QRect expected;  // the client area
};

TEST(OpeningPlaceTest, KeepsTheDesignedOffsetAndStaysOnTheScreen) {
  const QRect designed(48, 123, 189, 221);  // the set-up's client area
  const QMargins none;
  const QMargins titled(4, 24, 4, 4);  // a title bar and thin borders
  const QRect screen(0, 0, 1280, 1024);
  const QRect belowAPanel(0, 30, 1280, 994);
  const PlaceCase cases[] = {
      {"owner where designed", {0, 0}, none, screen, designed},
      {"owner moved", {300, -50}, none, screen, {348, 73, 189, 221}},
      {"moved past the right and bottom edges", {1200, 900}, none, screen, {1091, 803, 189, 221}},
      {"moved past the left and top edges", {-100, -200}, none, screen, {0, 0, 189, 221}},
      {"the frame too stays on the screen", {1200, -200}, titled, screen, {1087, 24, 189, 221}},
      {"the available area, not the screen", {0, -200}, titled, belowAPanel, {48, 54, 189, 221}},
      {"a screen smaller than the window keeps its title bar on it",
       {0, 0},
       titled,
       {0, 0, 160, 200},
       {4, 24, 189, 221}},
  };
  for (const PlaceCase& place : cases) {
    SCOPED_TRACE(place.name);
    EXPECT_EQ(OpeningPlace(designed, place.ownerMovedBy, place.frame, place.available),
              place.expected);
  }
}

}  // namespace
}  // namespace ruvello
