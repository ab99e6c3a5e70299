// The widget kit: buttons, panels, pictures and the list, driven as a player would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/qt_printers.h"
#include "ui/kit/area_check_box.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/list_box.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/picture_strip.h"
#include "ui/kit/window_surface.h"
#include "ui/look.h"

namespace ruvello {
namespace {

// A shown top-level window to put controls on, so that mouse and keys reach them.
class KitTest : public ::testing::Test {
 protected:
  // The window is already visible when a test adds its controls, so each of them needs its own
  // show call.
  KitTest() {
    window.resize(200, 120);
    window.show();
  }

  QWidget window;
};

TEST_F(KitTest, ButtonClickReportsItsIndex) {
  Button3D button(&window, 7);
  button.setGeometry(10, 10, 60, 20);
  button.show();
  QSignalSpy clicks(&button, &Button3D::clicked);
  // With no position given, QTest clicks the middle of the widget.
  QTest::mouseClick(&button, Qt::LeftButton);
  ASSERT_EQ(clicks.count(), 1);
  // Taking the signal out empties the spy, so the count of 1 further down means one new click, not
  // the old one.
  EXPECT_EQ(clicks.takeFirst().at(0).toInt(), 7);
  EXPECT_FALSE(button.isDown());
  button.click();  // as Return on a window's default button
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.takeFirst().at(0).toInt(), 7);
}

TEST_F(KitTest, ButtonLooksPressedWhileHeldAndClicksOnlyWhenReleasedOverIt) {
  Button3D button(&window, 0);
  button.setGeometry(10, 10, 60, 20);
  button.show();
  QSignalSpy clicks(&button, &Button3D::clicked);
  QTest::mousePress(&button, Qt::LeftButton);
  EXPECT_TRUE(button.isDown());
  // The position is relative to the button, which is only 60 x 20. The release goes to the button
  // too, so it is the button that has to notice that the pointer is outside.
  QTest::mouseMove(&button, QPoint(100, 50));  // dragged off the button
  EXPECT_FALSE(button.isDown());
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(100, 50));
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(KitTest, DisabledOrHiddenButtonDoesNotClick) {
  Button3D button(&window, 0);
  button.setGeometry(10, 10, 60, 20);
  button.show();
  QSignalSpy clicks(&button, &Button3D::clicked);
  // Mouse, key and click() are each tried on the disabled button. It is then enabled again before
  // being hidden, so that the last click() is refused for being hidden alone.
  button.setEnabled(false);
  QTest::mouseClick(&button, Qt::LeftButton);
  button.setFocus();
  QTest::keyClick(&button, Qt::Key_Space);
  button.click();
  button.setEnabled(true);
  button.hide();
  button.click();
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_FALSE(button.isDown());
}

// The focus mark lies on the face inside the bevel, on the tall buttons and on the 15 px
// category buttons alike.
TEST_F(KitTest, FocusedButtonShowsItsMarkInsideTheBevelAtEveryHeight) {
  // Keyboard focus is given only within the active window; without this the ASSERT on hasFocus
  // could fail.
  QApplication::setActiveWindow(&window);
  for (const int height : {15, 41}) {
    SCOPED_TRACE(height);
    Button3D button(&window, 0);
    button.setCaption(QStringLiteral("Cottage"));
    button.setFont(LayoutFont(QStringLiteral("Arial"), 9, kBold));
    button.setGeometry(10, 10, 65, height);
    ApplyClassicLook(&window, Colour(kLightGrey));  // the game's style, which draws the mark
    button.show();
    // Taken before the focus is set, since the button is compared with itself.
    const QImage plain = button.grab().toImage();
    button.setFocus();
    ASSERT_TRUE(button.hasFocus());
    const QImage focused = button.grab().toImage();
    // Two pixels of bevel on every side: a 65 x 15 button leaves a face of 61 x 11.
    const QRect face = button.rect().adjusted(2, 2, -2, -2);
    // Starts as a null rectangle. Uniting that with a pixel gives the pixel, so this ends as the
    // smallest rectangle round all the pixels that changed.
    QRect marked;
    for (int y = 0; y < plain.height(); ++y) {
      for (int x = 0; x < plain.width(); ++x) {
        if (plain.pixel(x, y) != focused.pixel(x, y)) marked |= QRect(x, y, 1, 1);
      }
    }
    // Also fails when nothing changed, since QRect never contains a null rectangle.
    EXPECT_TRUE(face.contains(marked)) << "the bevel stays as it is";
    // The division drops the remainder: on the 61 x 11 face the limits are 45 and 8, so the mark
    // must be at least 46 wide and 9 high.
    EXPECT_GT(marked.width(), face.width() * 3 / 4) << "a frame round the caption";
    EXPECT_GT(marked.height(), face.height() * 3 / 4);
  }
}

TEST_F(KitTest, SpaceBarClicksTheFocusedButtonOtherKeysPassOn) {
  Button3D button(&window, 3);
  button.setGeometry(10, 10, 60, 20);
  button.show();
  QSignalSpy clicks(&button, &Button3D::clicked);
  QTest::keyPress(&button, Qt::Key_Space);
  EXPECT_TRUE(button.isDown());
  QTest::keyRelease(&button, Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 1);
  // Built by hand so that its accepted flag can be read after delivery. A key event starts out
  // accepted, and one that the button ignores travels on to the parent window, a plain QWidget
  // that ignores it as well.
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
  QApplication::sendEvent(&button, &letter);
  EXPECT_FALSE(letter.isAccepted()) << "the window must see the throw key";
}

TEST_F(KitTest, MouseMovesReportTheElementIndex) {
  Button3D button(&window, 12);
  button.setGeometry(10, 10, 60, 20);
  button.show();
  QSignalSpy moves(&button, &Button3D::mouseMoved);
  QTest::mouseMove(&button, QPoint(5, 5));
  QTest::mouseMove(&button, QPoint(20, 8));
  ASSERT_GE(moves.count(), 1);
  // Only the index matters here, so the number of reports is left open.
  EXPECT_EQ(moves.last().at(0).toInt(), 12);
}

TEST_F(KitTest, PanelReportsMovesOverItsOwnSurfaceNotOverItsChildren) {
  Panel3D panel(&window, 4);
  panel.setGeometry(0, 0, 150, 60);
  auto* child = new QLabel(QStringLiteral("0"), &panel);
  child->setGeometry(100, 10, 30, 20);
  panel.show();
  QSignalSpy moves(&panel, &Panel3D::mouseMoved);
  // This is (105, 15) in the panel's coordinates: inside its rectangle, but on the label, so the
  // panel must stay silent.
  QTest::mouseMove(child, QPoint(5, 5));
  EXPECT_EQ(moves.count(), 0);
  QTest::mouseMove(&panel, QPoint(20, 20));
  ASSERT_EQ(moves.count(), 1);
  EXPECT_EQ(moves.takeFirst().at(0).toInt(), 4);
}

TEST_F(KitTest, SurfaceReportsMovesOverItsBareAreaOnly) {
  WindowSurface surface(&window);
  surface.setGeometry(0, 0, 200, 120);
  Panel3D panel(&surface);
  panel.setGeometry(10, 10, 40, 20);
  // Showing the surface shows the panel with it, since the panel was added before.
  surface.show();
  QSignalSpy moves(&surface, &WindowSurface::mouseMoved);
  QTest::mouseMove(&surface, QPoint(150, 80));
  EXPECT_EQ(moves.count(), 1);
  QTest::mouseMove(&panel, QPoint(5, 5));
  // The spy still holds the first move, so a count that stays at 1 means the panel's move was not
  // reported.
  EXPECT_EQ(moves.count(), 1);
}

// The set-up's boxes are 73 x 43 px around one line of text: a click anywhere on them counts.
TEST_F(KitTest, CheckBoxTogglesOnItsWholeRectangle) {
  AreaCheckBox box(QStringLiteral("Computer"), &window);
  box.setGeometry(10, 10, 73, 43);
  box.show();
  bool checked = false;
  // A box 73 wide has pixels 0 to 72, so these are its four corner pixels and its middle. Every
  // click must flip the state, which tells a missed click from a counted one.
  for (const QPoint at :
       {QPoint(0, 0), QPoint(72, 0), QPoint(0, 42), QPoint(72, 42), QPoint(36, 21)}) {
    QTest::mouseClick(&box, Qt::LeftButton, {}, at);
    checked = !checked;
    EXPECT_EQ(box.isChecked(), checked) << "clicked at " << at.x() << "," << at.y();
  }
  // The first column past the right edge. The event is still delivered to the box, which has to
  // check the position itself.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(73, 21));
  EXPECT_EQ(box.isChecked(), checked) << "a click just outside is not the box's";
}

TEST_F(KitTest, PictureBoxClickReportsItsIndex) {
  PictureBox view(&window, 5);
  view.setGeometry(0, 0, 33, 33);
  view.show();
  QSignalSpy clicks(&view, &PictureBox::clicked);
  QTest::mouseClick(&view, Qt::LeftButton);
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.takeFirst().at(0).toInt(), 5);
}

// Pictures: every file in the resources, at its size and twice that.
TEST(PictureTest, EveryPictureIsThereAtBothScales) {
  // Sizes at scale 1. The strips are whole multiples of their cells: 96 x 192 is 3 by 6 cells of
  // 32 x 32, and 17 x 114 is six cells of 17 x 19.
  const std::pair<const char*, QSize> pictures[] = {
      {"dice", {96, 192}},       {"small_dice", {17, 114}},
      {"title", {146, 38}},      {"about_title", {181, 35}},
      {"life_buoy", {33, 33}},   {"tumbling_dice", {96, 56}},
      {"broom", {22, 21}},       {"warning_stripes", {70, 23}},
      {"globe", {102, 99}},      {"dice_tower", {79, 118}},
      {"card_table", {150, 87}}, {"start_notice", {331, 188}},
      {"contact", {220, 120}},   {"icon", {32, 32}},
  };
  for (const auto& [name, size] : pictures) {
    SCOPED_TRACE(name);
    const Picture picture = Picture::FromResource(QString::fromLatin1(name));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), size);
    const QPixmap single = picture.pixmapFor(1.0);
    EXPECT_EQ(single.size(), size);
    const QPixmap twice = picture.pixmapFor(2.0);
    EXPECT_EQ(twice.size(), size * 2);
    // The ratio makes Qt draw the doubled pixels at the single size; with a ratio of 1 the picture
    // would appear twice as large.
    EXPECT_DOUBLE_EQ(twice.devicePixelRatio(), 2.0);
    EXPECT_EQ(twice.deviceIndependentSize().toSize(), size);
  }
}

// QImage treats images of different formats as unequal, so both sides of a comparison are brought
// to one format first. Premultiplying also removes any colour hidden under fully transparent
// pixels.
QImage Premultiplied(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Reads the file from disk when the test runs. A file that cannot be loaded gives a null image,
// which callers should rule out before trusting a match.
QImage FileImage(const QString& file) {
  return Premultiplied(QImage(QStringLiteral(RUVELLO_PICTURES_DIR "/") + file));
}

// The pixels compiled into the program are those of the PNG files, for every file there.
TEST(PictureTest, CompiledInPixelsAreThoseOfThePngFiles) {
  const QStringList files =
      QDir(QStringLiteral(RUVELLO_PICTURES_DIR)).entryList({QStringLiteral("*.png")});
  // With no files the loop would not run and the test would pass without checking a thing.
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    const bool twice = file.endsWith(QStringLiteral("@2x.png"));
    const QString name = file.chopped(twice ? 7 : 4);
    const Picture picture = Picture::FromResource(name);
    ASSERT_FALSE(picture.isNull());
    const QImage expected = FileImage(file);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(Premultiplied(picture.pixmapFor(twice ? 2.0 : 1.0).toImage()), expected);
  }
  EXPECT_TRUE(Picture::FromResource(QStringLiteral("no_such_picture")).isNull());
}

TEST(PictureTest, ProgramIconIsTheIconFiles) {
  const QIcon icon = ProgramIcon();
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}}));
  EXPECT_EQ(Premultiplied(icon.pixmap(QSize(32, 32), 1.0).toImage()),
            FileImage(QStringLiteral("icon.png")));
  // 32 x 32 at a ratio of 2 asks for 64 x 64 pixels, which must be the doubled file and not the
  // small one enlarged.
  EXPECT_EQ(Premultiplied(icon.pixmap(QSize(32, 32), 2.0).toImage()),
            FileImage(QStringLiteral("icon@2x.png")));
}

TEST(PictureTest, StretchedPictureUsesTheSharperScaleWhenShownLarger) {
  const Picture stripes = Picture::FromResource(QStringLiteral("warning_stripes"));
  EXPECT_EQ(stripes.pixmapFor(QSize(70, 23), 1.0).width(), 70);
  // 105 x 49 is larger than the 70 x 23 original, so the doubled picture is chosen. It comes back
  // at its own width of 140, not scaled to 105.
  EXPECT_EQ(stripes.pixmapFor(QSize(105, 49), 1.0).width(), 140);
}

QColor CentreOf(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

// A point on the body of a die, clear of every pip.
QColor BodyOf(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage();
  // A cell is 32 or 64 pixels wide, so the step is 1 or 2 and the probe lands on (16, 5) or (32,
  // 10), the same spot of the die at both scales.
  const int step = image.width() / 32;
  return image.pixelColor(16 * step, 5 * step);
}

TEST(PictureStripTest, DieStripCellsRunRowByRowFacesDownVariantsAcross) {
  const PictureStrip strip(Picture::FromResource(QStringLiteral("dice")), 6, 3);
  ASSERT_EQ(strip.cellCount(), 18);
  EXPECT_EQ(strip.rows(), 6);
  EXPECT_EQ(strip.columns(), 3);
  EXPECT_EQ(strip.cellSize(), QSize(32, 32));
  for (int face = 1; face <= 6; ++face) {
    for (int variant = 0; variant < 3; ++variant) {
      // Three variants to a row: face 4 in variant 1 is cell 3 * 3 + 1 = 10.
      const int cell = (face - 1) * 3 + variant;
      SCOPED_TRACE(cell);
      const Picture& picture = strip.graphicCell(cell);
      ASSERT_EQ(picture.size(), QSize(32, 32));
      for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = picture.pixmapFor(ratio);
        const QColor body = BodyOf(pixmap);
        const QColor centre = CentreOf(pixmap);
        // Ranges, not exact colours. Green needs a red channel below 120 and red needs one above
        // 150, so no body can pass as both.
        const bool white = body.lightness() > 180;
        const bool green = body.green() > 100 && body.red() < 120;
        const bool red = body.red() > 150 && body.green() < 110;
        EXPECT_TRUE(variant == 0   ? white
                    : variant == 1 ? green
                                   : red)
            << "variant " << variant << " body " << body.name().toStdString();
        // Odd faces have a pip in the middle, even ones do not.
        const bool pipInMiddle = face % 2 == 1;
        const int contrast = std::abs(centre.lightness() - body.lightness());
        // Comparing two truth values checks both ways: an odd face must show a contrast and an
        // even one must not.
        EXPECT_EQ(contrast > 60, pipInMiddle) << "face " << face << " at " << ratio << "x";
      }
    }
  }
  // One before the first cell and one past the last, 17, give a null picture.
  EXPECT_TRUE(strip.graphicCell(-1).isNull());
  EXPECT_TRUE(strip.graphicCell(18).isNull());
}

TEST(PictureStripTest, SmallDiceAreOneColumnOfSixFaces) {
  const PictureStrip strip(Picture::FromResource(QStringLiteral("small_dice")), 6, 1);
  ASSERT_EQ(strip.cellCount(), 6);
  EXPECT_EQ(strip.cellSize(), QSize(17, 19));
  for (int face = 1; face <= 6; ++face) {
    const QPixmap pixmap = strip.graphicCell(face - 1).pixmapFor(1.0);
    const QImage image = pixmap.toImage();
    // (8, 9) is the middle of a 17 x 19 cell, and (8, 4) is a point on the body straight above it.
    const int contrast =
        std::abs(image.pixelColor(8, 9).lightness() - image.pixelColor(8, 4).lightness());
    EXPECT_EQ(contrast > 60, face % 2 == 1) << "face " << face;
  }
}

// Each cell shows its own part of the file, at both scales: the cells read the compiled-in
// pixels in place, row by row through the whole picture.
TEST(PictureStripTest, CellsAreTheirPartsOfTheFiles) {
  const struct {
    const char* name;
    int rows;
    int columns;
  } strips[] = {{"dice", 6, 3}, {"small_dice", 6, 1}};
  for (const auto& [name, rows, columns] : strips) {
    SCOPED_TRACE(name);
    const PictureStrip strip(Picture::FromResource(QString::fromLatin1(name)), rows, columns);
    for (const int scale : {1, 2}) {
      const QImage file = FileImage(QString::fromLatin1(name) + (scale == 1 ? ".png" : "@2x.png"));
      const QSize cell = strip.cellSize() * scale;
      for (int n = 0; n < strip.cellCount(); ++n) {
        SCOPED_TRACE(n);
        // The remainder gives the column and the whole quotient the row. For cell 10 of the dice
        // at scale 2 that is column 1, row 3, so the part starts at (64, 192) and measures 64 x
        // 64.
        const QRect part(QPoint(n % columns * cell.width(), n / columns * cell.height()), cell);
        EXPECT_EQ(Premultiplied(strip.graphicCell(n).pixmapFor(scale).toImage()), file.copy(part));
      }
    }
  }
}

TEST(PictureStripTest, TheSameCellIsTheSamePicture) {
  const PictureStrip strip(Picture::FromResource(QStringLiteral("dice")), 6, 3);
  // cppcheck-suppress duplicateExpression ; what is tested is that the strip cuts a cell once
  EXPECT_TRUE(strip.graphicCell(4) == strip.graphicCell(4));
  EXPECT_FALSE(strip.graphicCell(4) == strip.graphicCell(5));
}

// The leftmost column of the list that holds dark text in the first row, in list pixels.
int FirstInkAfter(const QImage& image, int from, int row) {
  // Goes column by column, so the first hit is the leftmost one, whatever its height within the 11
  // pixel band round the row. Gives -1 when the band holds no dark pixel.
  for (int x = from; x < image.width(); ++x) {
    for (int y = row - 5; y <= row + 5; ++y) {
      if (image.pixelColor(x, y).lightness() < 80) return x;
    }
  }
  return -1;
}

TEST_F(KitTest, ListTabsJumpToTheTabStops) {
  window.resize(300, 200);
  ListBox list(&window);
  list.setGeometry(0, 0, 250, 150);
  list.setTabStops({64, 128});
  list.setLines(
      {QStringLiteral("1      \tABC    \t000"), QStringLiteral("100      \tD1    \t512")});
  list.show();
  const QImage image = list.grab().toImage();
  // An item's rectangle is relative to the viewport, but the image shows the whole list, so the
  // viewport's offset is added.
  const int row = list.visualItemRect(list.item(0)).center().y() + list.viewport()->y();
  // Starting at 40 skips the "1" of the first column, so the first ink found is the name. Starting
  // again 30 pixels into the name passes its letters and finds the points.
  const int name = FirstInkAfter(image, 40, row);
  const int points = FirstInkAfter(image, name + 30, row);
  // Two pixels of play, since a letter's ink need not begin exactly at its origin.
  EXPECT_NEAR(name, 64, 2);
  EXPECT_NEAR(points, 128, 2);
}

TEST_F(KitTest, ListTouchesOnlyTheLinesThatDiffer) {
  ListBox list(&window);
  list.setLines({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  // The item's address serves as its identity: if the same pointer is still in row 0 afterwards,
  // the line was kept and not made anew. The next call changes the second line and drops the
  // third.
  QListWidgetItem* kept = list.item(0);
  list.setLines({QStringLiteral("a"), QStringLiteral("x")});
  EXPECT_EQ(list.lines(), (QStringList{QStringLiteral("a"), QStringLiteral("x")}));
  EXPECT_EQ(list.item(0), kept);
  list.setLines({});
  EXPECT_EQ(list.count(), 0);
}

// Dark pixels of the image inside `area`.
int InkIn(const QImage& image, const QRect& area) {
  // Clipping to the image keeps pixelColor within bounds. An area wholly outside it becomes empty,
  // the loops do not run and the result is 0.
  const QRect inside = area & image.rect();
  int ink = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (image.pixelColor(x, y).lightness() < 128) ++ink;
    }
  }
  return ink;
}

TEST_F(KitTest, ListLineStaysInItsRow) {
  window.resize(300, 200);
  ListBox list(&window);
  list.setGeometry(0, 0, 250, 150);
  list.setTabStops({64, 128});
  // A letter with long runs of marks piling up above and below it, as hi.dat may hold.
  const QString piled =
      QStringLiteral("e") + QString(1300, QChar(0x0301)) + QString(1300, QChar(0x0323));
  // The lines above and below are empty, so any ink found in their rows must have spilled over
  // from the middle one.
  list.setLines(
      {QString(), QStringLiteral("1      \t") + piled + QStringLiteral("    \t250"), QString()});
  list.show();
  const QImage image = list.grab().toImage();
  const QPoint viewport = list.viewport()->pos();
  const QRect row = list.visualItemRect(list.item(1)).translated(viewport);
  // Without this the test would also pass if the line were not drawn at all.
  EXPECT_GT(InkIn(image, row), 0);
  for (const int neighbour : {0, 2}) {
    SCOPED_TRACE(neighbour);
    EXPECT_EQ(InkIn(image, list.visualItemRect(list.item(neighbour)).translated(viewport)), 0);
  }
}

// The rows of `image` that hold ink.
int InkRows(const QImage& image) {
  int rows = 0;
  // Each row is tested as a rectangle one pixel high. Only rows with ink are counted, so blank
  // rows between two lines of text do not add to the result.
  for (int y = 0; y < image.height(); ++y) {
    if (InkIn(image, QRect(0, y, image.width(), 1)) > 0) ++rows;
  }
  return rows;
}

TEST_F(KitTest, OneLinePanelNeverWrapsAndKeepsToItsRectangle) {
  const QRect place(10, 10, 60, 40);
  const int line = QFontMetrics(window.font()).height();
  // Grabs the whole window, not just the panel, so that text drawn beyond the panel's rectangle
  // shows up too. The flat bevels keep dark edge lines from being counted as ink.
  const auto drawn = [&](Panel3D& panel) {
    panel.setGeometry(place);
    panel.setBevels(Bevel::Flat, Bevel::Flat);
    // Wider than the panel, with spaces to wrap at and characters that break a line.
    panel.setCaption(QStringLiteral("Ann Bo\fCy\vDi Ed") + QChar(QChar::LineSeparator) +
                     QStringLiteral("Fy") + QChar(QChar::ParagraphSeparator) +
                     QStringLiteral("Gu\u0085Hal 250"));
    panel.show();
    return window.grab().toImage();
  };
  {
    // Lives in its own block, since its destruction takes it out of the window; otherwise its text
    // would still be there in the grabs that follow.
    Panel3D wrapping(&window);
    EXPECT_GT(InkRows(drawn(wrapping)), line) << "the caption is one to wrap";
  }
  for (const Qt::TextElideMode elision : {Qt::ElideNone, Qt::ElideMiddle}) {
    SCOPED_TRACE(elision);
    Panel3D panel(&window);
    panel.setOneLine(elision);
    QImage image = drawn(panel);
    EXPECT_LE(InkRows(image), line);
    EXPECT_GT(InkIn(image, place), 0);
    // Paints the panel's place white, so that whatever ink remains in the copy lies outside it.
    // The painter is ended before the image is read again.
    QPainter outside(&image);
    outside.fillRect(place, Qt::white);
    outside.end();
    EXPECT_EQ(InkIn(image, image.rect()), 0) << "nothing outside the panel";
  }
}

}  // namespace
}  // namespace ruvello
