// The Rules window: what its table shows against the game's own scoring, its texts readable in
// their places, and where it opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <optional>
#include <vector>

#include "game/categories.h"
#include "game/scoring.h"
#include "tests/ui/qt_printers.h"
#include "ui/windows/beside_the_game.h"
#include "ui/windows/rules_window.h"
#include "ui/windows/window_set.h"
#include "view/rules.h"

namespace ruvello {
namespace {

class RulesWindowTest : public ::testing::Test {
 protected:
  WindowSet forms;
  RulesWindow& rules = forms.rulesWindow();
};

// The face a small die of the table shows, read back from its picture.
std::optional<int> FaceShown(const RulesWindow& window, const PictureBox& die) {
  for (int face = 1; face <= kFaces; ++face) {
    if (die.picture() == window.smallDieStrip.graphicCell(SmallDieCell(face))) return face;
  }
  return std::nullopt;
}

// Each line shows a category's caption, six small dice and a score: the score the game gives
// those dice in that category.
TEST_F(RulesWindowTest, EveryLineStatesTheScoreTheGameGivesItsDice) {
  for (std::size_t button = 0; button < rules.categoryLines.size(); ++button) {
    const RulesWindow::CategoryLine& line = rules.categoryLines[button];
    const CategoryInfo& category = kCategories[button];
    SCOPED_TRACE(std::string(category.caption));
    EXPECT_EQ(line.caption->caption().toStdString(), category.caption);
    Faces shown{};
    for (std::size_t die = 0; die < shown.size(); ++die) {
      const std::optional<int> face = FaceShown(rules, *line.example[die]);
      ASSERT_TRUE(face.has_value()) << "die " << die + 1 << " shows no small die";
      shown[die] = *face;
    }
    EXPECT_EQ(line.score->text(), QString::number(Score(category.id, shown)));
    EXPECT_NE(line.score->text(), QStringLiteral("0"));
    EXPECT_EQ(line.rule->text().toStdString(), CategoryRules()[button].rule);
  }
}

// A text is readable when it is whole in its place: a one-line label holds its line, a wrapped
// one its lines, and nothing reaches out of its frame or the window.
TEST_F(RulesWindowTest, EveryTextFitsItsPlace) {
  std::vector<QLabel*> oneLine;
  for (const RulesWindow::CategoryLine& line : rules.categoryLines) {
    oneLine.push_back(line.rule);
    oneLine.push_back(line.score);
  }
  for (QLabel* label : rules.keys) oneLine.push_back(label);
  for (QLabel* label : rules.keyEffects) oneLine.push_back(label);
  for (QLabel* label : rules.tableHeadings) oneLine.push_back(label);
  for (QLabel* label : rules.topicHeadings) oneLine.push_back(label);
  oneLine.push_back(rules.topicsHeading);
  oneLine.push_back(rules.keysHeading);
  for (QLabel* label : oneLine) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
        << label->text().toStdString();
    EXPECT_LE(metrics.height(), label->height());
  }
  for (QLabel* label : rules.topicTexts) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
  }
  const QRect window = rules.rect();
  for (QWidget* control : rules.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty()) continue;
    SCOPED_TRACE(control->objectName().toStdString());
    const QRect place(control->mapTo(&rules, QPoint(0, 0)), control->size());
    EXPECT_TRUE(window.contains(place)) << "outside the window";
    const QWidget* parent = control->parentWidget();
    if (parent != &rules) {
      EXPECT_TRUE(parent->rect().contains(control->geometry())) << "outside its frame";
    }
  }
  // Lines and topics do not run into each other.
  for (std::size_t button = 1; button < rules.categoryLines.size(); ++button) {
    EXPECT_LE(rules.categoryLines[button - 1].example[0]->geometry().bottom(),
              rules.categoryLines[button].example[0]->geometry().top());
  }
  for (std::size_t topic = 1; topic < rules.topicTexts.size(); ++topic) {
    EXPECT_LT(rules.topicTexts[topic - 1]->geometry().bottom(),
              rules.topicHeadings[topic]->geometry().top());
  }
}

TEST_F(RulesWindowTest, IsAFixedWindowOfTheGame) {
  EXPECT_EQ(rules.objectName(), "rulesWindow");
  EXPECT_EQ(rules.windowTitle(), "Rules");
  EXPECT_TRUE(rules.isWindow());
  EXPECT_EQ(rules.parentWidget(), &forms.mainWindow()) << "the main window's own";
  EXPECT_FALSE(rules.isModal());
  EXPECT_EQ(rules.minimumSize(), rules.maximumSize()) << "not resizable";
  EXPECT_TRUE(rules.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
  EXPECT_FALSE(rules.windowIcon().isNull());
  EXPECT_EQ(rules.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  // Room on a screen of 1024 x 768 at one pixel per pixel, and of 2560 x 1440 at two.
  EXPECT_LE(rules.width(), 1024 - 16);
  EXPECT_LE(rules.height(), 720 - 60);
}

struct PlaceCase {
  const char* what;
  QRect available;
  QPoint expected;
};

TEST(BesideTheGame, WhereItFitsElseOverTheTopTen) {
  const QRect game(0, 0, 600, 400);
  const QSize rules(800, 600);
  constexpr int kTopTenLeft = 470;
  const PlaceCase cases[] = {
      {"wide screen: right of the game", QRect(0, 0, 1920, 1080), QPoint(600, 0)},
      {"tall screen: below it", QRect(0, 0, 1280, 1024), QPoint(0, 400)},
      {"game at the right: left of it", QRect(-800, 0, 1400, 700), QPoint(-800, 0)},
      {"no room beside: over the top ten", QRect(0, 0, 1280, 800), QPoint(470, 0)},
      {"narrow: as far right as fits", QRect(0, 0, 1100, 760), QPoint(300, 0)},
      {"too small: the top left corner", QRect(0, 30, 640, 480), QPoint(0, 30)},
  };
  for (const PlaceCase& place : cases) {
    SCOPED_TRACE(place.what);
    EXPECT_EQ(BesideTheGame(game, rules, place.available, kTopTenLeft), place.expected);
  }
}

struct ClearCase {
  const char* what;
  QRect available;
  std::vector<QRect> keepClear;
  QRect expected;
};

// The main window at the top left of a screen of 1280 x 1024, its dice in a row across its
// left half, the hint right of it; the Rules 980 x 660. At two pixels per pixel the same screen
// is 640 x 512, the hint over the top ten.
TEST(ClearOf, WholeWhereThereIsRoomElseAsLargeAsTheRoomLeft) {
  const QRect game(0, 0, 595, 400);
  const QRect dice(4, 100, 560, 60);
  const QSize rules(980, 660);
  const QSize smallest(300, 200);
  const ClearCase cases[] = {
      {"wide screen: whole, right of the hint, none of the game covered",
       QRect(0, 0, 1920, 1080),
       {dice, QRect(595, 0, 330, 200)},
       QRect(925, 0, 980, 660)},
      {"no hint: whole, right of the game",
       QRect(0, 0, 1920, 1080),
       {dice},
       QRect(595, 0, 980, 660)},
      {"1280 x 1024: whole, below the hint, right of the dice, covering least of the game",
       QRect(0, 0, 1280, 1024),
       {dice, QRect(595, 0, 330, 200)},
       QRect(300, 364, 980, 660)},
      {"below a panel: the available area, not the screen",
       QRect(0, 30, 1280, 994),
       {dice, QRect(595, 30, 330, 200)},
       QRect(300, 364, 980, 660)},
      {"640 x 512: the largest room, below the dice and the hint",
       QRect(0, 0, 640, 512),
       {QRect(2, 50, 280, 30), QRect(306, 0, 334, 180)},
       QRect(0, 180, 640, 332)},
      {"no room of the smallest size: the available area alone",
       QRect(0, 0, 640, 300),
       {QRect(0, 50, 640, 30), QRect(0, 100, 640, 100)},
       QRect(0, 0, 640, 300)},
  };
  for (const ClearCase& place : cases) {
    SCOPED_TRACE(place.what);
    const QRect frame = ClearOf(game, rules, place.available, place.keepClear, smallest);
    EXPECT_EQ(frame, place.expected);
    EXPECT_TRUE(place.available.contains(frame));
  }
}

// Smaller than whole, the page scrolls to its every part above a strip that holds "Ok"; whole,
// nothing scrolls and "Ok" stands at the foot of the topics.
TEST_F(RulesWindowTest, FittedSmallerThePageScrollsAndOkStaysInSight) {
  const QSize whole = rules.wholeSize();
  rules.show();  // the scroll bars follow the viewport's size once it is on the screen
  const struct {
    QSize client;
    QSize expected;
  } cases[] = {
      {whole, whole},
      {QSize(620, 300), QSize(620, 300)},
      {QSize(whole.width(), 400), QSize(whole.width(), 400)},
      {QSize(100, 100), RulesWindow::smallestSize()},
      {QSize(4000, 4000), whole},
  };
  for (const auto& fit : cases) {
    SCOPED_TRACE(
        QStringLiteral("%1 x %2").arg(fit.client.width()).arg(fit.client.height()).toStdString());
    rules.fitTo(fit.client);
    QApplication::processEvents();
    EXPECT_EQ(rules.size(), fit.expected);
    EXPECT_EQ(rules.minimumSize(), rules.maximumSize()) << "not resizable";
    const QRect window = rules.rect();
    EXPECT_TRUE(window.contains(rules.okButton->geometry()));
    EXPECT_TRUE(window.contains(rules.scroller->geometry()));
    EXPECT_FALSE(rules.scroller->geometry().intersects(rules.okButton->geometry()) &&
                 fit.expected != whole)
        << "the strip of \"Ok\" is the page's no more";
    // Every part of the page can be scrolled into sight: the Rule column and the last line too.
    const QSize seen = rules.scroller->viewport()->size();
    EXPECT_EQ(rules.scroller->horizontalScrollBar()->maximum(),
              std::max(0, whole.width() - seen.width()));
    EXPECT_EQ(rules.scroller->verticalScrollBar()->maximum(),
              std::max(0, whole.height() - seen.height()));
  }
  rules.fitTo(whole);
  EXPECT_EQ(rules.okButton->geometry().right(), rules.topicsFrame->geometry().right());
  EXPECT_GT(rules.okButton->geometry().top(), rules.topicsFrame->geometry().bottom());
}

}  // namespace
}  // namespace ruvello
