// What only drawing shows: colours, bevels and pictures, probed on grabbed images.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <array>
#include <string>
#include <vector>

#include "game/constants.h"
#include "game/game.h"
#include "tests/support/fake_host.h"
#include "tests/ui/qt_printers.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/windows/announcement_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/window_set.h"
#include "view/windows.h"

namespace ruvello {
namespace {

// Widgets are rendered to images and single pixels, colour counts or text heights are read from
// them. In DrawingTest a test changes the model or the state, calls form.sync to carry the change
// to the widgets, and grabs again, because a grabbed image is a copy that does not follow later
// changes. NameDrawingTest goes through a Game and a WindowSet instead and measures how tall the
// drawn text is.
QImage Grab(QWidget* widget) {
  return widget->grab().toImage();
}

// Masking drops the alpha byte, so opaque white, 0xFFFFFFFF, compares equal to 0xFFFFFF.
QRgb At(const QImage& image, int x, int y) {
  return image.pixel(x, y) & 0xFFFFFF;
}

// Whatever is drawn on the middle pixel is what counts, so this tells the background only where no
// text or pip lies there.
QRgb Centre(QWidget* widget) {
  const QImage image = Grab(widget);
  return At(image, image.width() / 2, image.height() / 2);
}

// The sum of the three channel differences, from 0 to 765. For example (128, 0, 0) and (144, 16,
// 0) are 32 apart, which is within a tolerance of 40.
int Distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
         std::abs(a.blue() - b.blue());
}

// Pixels of the image near `colour`.
int CountNear(const QImage& image, const QColor& colour, int tolerance) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Distance(image.pixelColor(x, y), colour) <= tolerance) ++count;
    }
  }
  return count;
}

class DrawingTest : public ::testing::Test {
 protected:
  // The members are declared below but are already built when this body runs, so the form starts
  // out matching the model and state that the tests then change.
  DrawingTest() {
    model.visible = true;
    form.sync(model, state);
  }

  MainWindowModel model;
  GameState state;
  MainWindow form;
};

TEST_F(DrawingTest, ScoreRowsAreWhiteExceptTheComputedRows) {
  for (int player = 1; player <= kMaxPlayers; ++player) {
    for (int row = 1; row <= kSheetRows; ++row) {
      SCOPED_TRACE(testing::Message() << "player " << player << " row " << row);
      // Rows 7 and 23 take the first colour, row 8 the second and the others white. The row is
      // also the index into the column, which is why the loop starts at 1.
      const QRgb expected = row == 7 || row == 23 ? 0xFFFF80 : row == 8 ? 0x80FFFF : 0xFFFFFF;
      EXPECT_EQ(Centre(form.column(player)[static_cast<std::size_t>(row)]), expected);
    }
  }
}

TEST_F(DrawingTest, NamePanelsAreDarkGreyAndTheCurrentPlayersCyan) {
  for (Panel3D* name : form.namePanels) EXPECT_EQ(Centre(name), 0x808080u);
  state.currentPlayer = 2;
  form.sync(model, state);
  // Players count from 1 and the name panels from 0, so player 2 is panel 1.
  EXPECT_EQ(Centre(form.namePanels[1]), 0x008080u);
  EXPECT_EQ(Centre(form.namePanels[0]), 0x808080u);
  EXPECT_EQ(At(Grab(form.nameHeading), 3, 3), 0xA0A0A4u);
}

TEST_F(DrawingTest, HeldDieIsRedAndAFreeDieWhite) {
  state.dice[2] = 4;
  state.held[2] = 1;
  state.dice[3] = 4;
  form.sync(model, state);
  // Dice 2 and 3 both show a four, so only the hold can make their bodies differ. Here the form's
  // index is the same as the state's.
  const QImage held = Grab(form.dice[2]);
  const QImage free = Grab(form.dice[3]);
  // On the body between the pips of a four.
  const QColor heldBody = held.pixelColor(16, 8);
  const QColor freeBody = free.pixelColor(16, 8);
  EXPECT_GT(heldBody.red(), 150);
  EXPECT_LT(heldBody.green(), 110);
  EXPECT_GT(freeBody.lightness(), 180);
  // Lightness alone would let a pale tint through; the distance bounds all three channels
  // together.
  EXPECT_LT(Distance(freeBody, Qt::white), 120);
  // A blank die shows the grey of its box.
  state.dice[2] = 0;
  form.sync(model, state);
  EXPECT_EQ(Centre(form.dice[2]), 0xC0C0C0u);
}

TEST_F(DrawingTest, SunkenCellsAreShadedFromTheTopLeftRaisedPanelsLit) {
  const QImage sunken = Grab(form.scoreColumns[0][4]);
  EXPECT_EQ(At(sunken, 0, 0), 0x808080u);
  EXPECT_EQ(At(sunken, sunken.width() - 1, sunken.height() - 1), 0xFFFFFFu);
  const QImage raised = Grab(form.nameHeading);
  EXPECT_EQ(At(raised, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(At(raised, raised.width() - 1, raised.height() - 1), 0x808080u);
  const QImage flat = Grab(form.topTenPanels[0]);
  EXPECT_EQ(At(flat, 0, 0), 0xC0C0C0u);
  // A die frame: raised outside, a sunken ring inside.
  const QImage frame = Grab(form.dieFrames[6]);
  EXPECT_EQ(At(frame, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(At(frame, 4, 4), 0x808080u);
  // The mirror of (4, 4): the last pixel is width - 1, and four further in is width - 5.
  EXPECT_EQ(At(frame, frame.width() - 5, frame.height() - 5), 0xFFFFFFu);
}

TEST_F(DrawingTest, PressedButtonLooksPressed) {
  Button3D* button = form.throwButton;
  const QImage up = Grab(button);
  EXPECT_EQ(At(up, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(At(up, up.width() - 1, up.height() - 1), 0x000000u);
  // Sets the pressed look directly, without a mouse press, so no click is involved.
  button->setDown(true);
  const QImage down = Grab(button);
  EXPECT_EQ(At(down, 0, 0), 0x000000u);
  EXPECT_EQ(At(down, 1, 1), 0x808080u);
  EXPECT_NE(up, down);
}

TEST_F(DrawingTest, MarkedCategoryCaptionIsDarkRed) {
  const QColor darkRed(0x80, 0x00, 0x00);
  // Finding none before the mark is set shows that the button has no such colour of its own, so
  // the pixels counted later come from the mark.
  EXPECT_EQ(CountNear(Grab(form.categoryButtons[9]), darkRed, 40), 0);
  state.marked[Category::ThreeOfAKind] = true;
  form.sync(model, state);
  const QImage marked = Grab(form.categoryButtons[9]);
  EXPECT_GT(CountNear(marked, darkRed, 40), 10);
  EXPECT_EQ(CountNear(Grab(form.categoryButtons[8]), darkRed, 40), 0) << "only the marked button";
}

TEST_F(DrawingTest, ThrowCaptionIsBlueOverItsPicture) {
  const QImage image = Grab(form.throwButton);
  // A count within a tolerance, since the smoothed edges of letters blend with what lies behind
  // them.
  EXPECT_GT(CountNear(image, QColor(0x00, 0x00, 0xFF), 40), 20);
}

TEST_F(DrawingTest, HintLabelsAreLightYellowWhenShown) {
  model.undoHint.visible = true;
  form.sync(model, state);
  const QImage label = Grab(form.undoHint);
  EXPECT_EQ(At(label, label.width() - 2, label.height() - 2), 0xFFFF80u);
}

TEST_F(DrawingTest, PreviewShowsSmallDiceAndEmptiesAgain) {
  // The faces count from 1 and the preview dice from 0, so this face appears in previewDice[0]. A
  // six has no pip in the middle, which leaves the centre pixel on the white body.
  model.previewFaces[1] = 6;
  form.sync(model, state);
  EXPECT_GT(QColor(Centre(form.previewDice[0])).lightness(), 150) << "a white die";
  EXPECT_EQ(Centre(form.previewDice[1]), 0xC0C0C0u);
  model.previewFaces[1] = 0;
  form.sync(model, state);
  EXPECT_EQ(Centre(form.previewDice[0]), 0xC0C0C0u);
}

// The height in pixels of the rows of `widget`'s drawing, inside its edges, that hold text.
int InkHeight(QWidget* widget) {
  const QImage image = Grab(widget);
  // Leaves out the outermost pixels, whose dark bevel lines would otherwise count as text.
  constexpr int kEdge = 3;
  int top = -1;
  int bottom = -1;
  for (int y = kEdge; y < image.height() - kEdge; ++y) {
    for (int x = kEdge; x < image.width() - kEdge; ++x) {
      // One dark pixel is enough for a row, hence the break below. The first such row fixes the
      // top and each later one moves the bottom, so blank rows between them count: ink in rows 5
      // and 9 gives a height of 5.
      if (image.pixelColor(x, y).lightness() >= 64) continue;
      if (top < 0) top = y;
      bottom = y;
      break;
    }
  }
  return top < 0 ? 0 : bottom - top + 1;
}

// Names as hi.dat or the set-up may hold them, drawn where the windows show names.
class NameDrawingTest : public ::testing::Test {
 protected:
  // The score list and the player's panel get the name from the game through sync; the
  // announcement is given its text directly.
  void show(const std::string& name) {
    game.state.hiScores[1] = {250, name};
    game.state.playerNames[1] = name;
    forms.announcementWindow().setText("Player:" + name + " reached the 1 place!");
    forms.sync(game);
  }
  // The order is fixed, so a height stored for panel i in one pass can be compared with panel i in
  // the next.
  std::array<Panel3D*, 3> panels() {
    return {forms.mainWindow().topTenPanels[0], forms.mainWindow().namePanels[0],
            forms.announcementWindow().message};
  }

  // Declared before the game, which takes it in its constructor, because members are built in this
  // order.
  FakeHost host;
  Game game{host};
  WindowSet forms;
};

TEST_F(NameDrawingTest, NamesKeepToOneLine) {
  // The UTF-8 bytes of U+0085; the two below are U+2028 and U+2029. They are strings of their own
  // because in "\x85Bo" the B would be read as a further hex digit.
  const std::string nextLine = "\xC2\x85";
  const std::string lineSeparator = "\xE2\x80\xA8";
  const std::string paragraphSeparator = "\xE2\x80\xA9";
  const std::string names[] = {"Ann\fBo",
                               "Ann\vBo",
                               "Ann\r\nBo",
                               "Ann" + nextLine + "Bo",
                               "Ann" + lineSeparator + "Bo",
                               "Ann" + paragraphSeparator + "Bo",
                               "Ann Bo Cy Di"};
  for (const std::string& name : names) {
    show(name);
    for (Panel3D* panel : panels()) {
      SCOPED_TRACE(testing::Message() << panel->objectName().toStdString() << ": " << name);
      // A name broken over two lines would reach beyond the height of one line in the panel's own
      // font.
      EXPECT_LE(InkHeight(panel), QFontMetrics(panel->font()).height());
    }
  }
}

TEST_F(NameDrawingTest, PiledMarksDrawAsTheFewThatShow) {
  const std::string acute = "\xCC\x81";
  std::string few = "e";
  for (int i = 0; i < 4; ++i) few += acute;
  std::string piled = "e";
  for (int i = 0; i < 1300; ++i) piled += acute;
  show(few);
  std::vector<int> heights;
  // Measured now, since the next show replaces the name in these same panels.
  for (Panel3D* panel : panels()) heights.push_back(InkHeight(panel));
  show(piled);
  for (std::size_t i = 0; i < heights.size(); ++i) {
    SCOPED_TRACE(panels()[i]->objectName().toStdString());
    EXPECT_EQ(InkHeight(panels()[i]), heights[i]);
  }
}

}  // namespace
}  // namespace ruvello
