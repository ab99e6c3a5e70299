/*
 * Plays the started program through its main window, by clicks, keys, mouse hovers and menu items,
 * and compares what the widgets show with the model in game.state. Start() comes before play in
 * each test; stored files and checks on the start window go ahead of it. Tests that throw then set
 * the dice to Fast, open a game with NewGame() and, where the result matters, give Faces() before
 * the throw that is to land on them. A question that blocks the program is answered by a
 * WhenModal() callback set before the click that raises it.
 */
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <algorithm>

#include "game/categories.h"
#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/window_surface.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

using testing::AppTest;
using testing::CrlfLines;

class MainWindowTest : public AppTest {
 protected:
  // Bound while the fixture is constructed, before Start(), so a test can look at the main window
  // while the start window still shows.
  MainWindow& form = forms.mainWindow();
};

TEST_F(MainWindowTest, StartShowsTheLoadedMarksAndTopTen) {
  // The two zeros leave both check items off; the two ones choose Slow dice and the Long delay.
  // Both files must be in place before Start(), which loads them.
  folder.Write("cfg.dat", CrlfLines({"0", "0", "1", "1"}));
  std::vector<std::string> hi;
  // A row takes two lines, score then name, so 100 rows make 200 lines. "000" is read as a number:
  // the panel below shows "ABC 0".
  for (int row = 1; row <= 100; ++row) {
    hi.emplace_back(row == 1 ? "250" : "000");
    hi.emplace_back(row == 1 ? "Eva" : "ABC");
  }
  folder.Write("hi.dat", CrlfLines(hi));
  EXPECT_TRUE(forms.startWindow().isVisible());
  EXPECT_FALSE(form.isVisible());
  ASSERT_TRUE(Start());
  EXPECT_FALSE(forms.startWindow().isVisible());
  EXPECT_FALSE(form.undoWithComputerItem->isChecked());
  EXPECT_FALSE(form.tipItem->isChecked());
  EXPECT_TRUE(form.diceSlowItem->isChecked());
  EXPECT_FALSE(form.diceMediumItem->isChecked());
  EXPECT_TRUE(form.delayLongItem->isChecked());
  EXPECT_EQ(game.state.settings.computerDelay, ComputerDelay::Long);
  EXPECT_EQ(form.topTenPanels[0]->caption(), "Eva 250");
  EXPECT_EQ(form.topTenPanels[1]->caption(), "ABC 0");
  EXPECT_EQ(form.throwsLeftLabel->text(), "0");
  EXPECT_FALSE(form.undoButton->isVisible());
  EXPECT_FALSE(form.undoHint->isVisible());
  Click(form.throwButton);
  EXPECT_EQ(game.state.dice[1], 0) << "no throw before a game";
}

// The other windows are built once the start window has been drawn: an "OK" after that must
// find them wired once, so that a click acts once.
TEST_F(MainWindowTest, OkAfterTheStartWindowWasDrawnGivesOneActionPerClick) {
  struct PaintSeen : QObject {
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override {
      seen = seen || event->type() == QEvent::Paint;
      // False lets the paint event go on to the window; true would swallow the drawing that is
      // waited for.
      return false;
    }
  } paint;
  forms.startWindow().installEventFilter(&paint);
  ASSERT_TRUE(QTest::qWaitFor([&paint] { return paint.seen; }));
  QTest::qWait(10);  // the windows built after the drawing
  forms.startWindow().removeEventFilter(&paint);
  ASSERT_TRUE(Start());
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  NewGame({"Ann"});
  Click(form.throwButton);
  EXPECT_EQ(form.throwsLeftLabel->text(), "2");
  Click(form.dice[1]);
  EXPECT_EQ(game.state.held[1], 1) << "a second wiring would hold and release at once";
}

// "OK" hides the start window for good: it is deleted once the click has been handled, and
// bringing the windows in line with the model afterwards does not build it again.
TEST_F(MainWindowTest, OkReleasesTheStartWindowForGood) {
  const QPointer<StartWindow> start(&forms.startWindow());
  ASSERT_TRUE(Start());
  // A deferred delete waits for the event loop to come round, so it is delivered here by hand. The
  // QPointer turns null once the window is destroyed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(start.isNull());
  host.sync();
  Click(form.throwButton);
  // Searches the top-level widgets by name, so that the check itself need not ask forms for the
  // start window.
  const QWidgetList windows = QApplication::topLevelWidgets();
  EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                          [](const QWidget* window) {
                            return window->objectName() == QStringLiteral("startWindow");
                          }),
            0);
}

TEST_F(MainWindowTest, ThrowHoldResetAndUndoThroughTheWidgets) {
  ASSERT_TRUE(Start());
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  NewGame({"Anna", "Bo"});
  // The panel cuts "Anna" to three letters; "Bo" fits. namePanels counts the players from 0,
  // Cell() from 1.
  EXPECT_EQ(form.namePanels[0]->caption(), "Ann");
  EXPECT_EQ(form.namePanels[1]->caption(), "Bo");
  EXPECT_FALSE(form.newGameItem->isEnabled());

  Faces({1, 2, 3, 4, 5, 5});
  Click(form.throwButton);
  EXPECT_EQ(form.throwsLeftLabel->text(), "2");
  EXPECT_EQ(game.state.dice, (DiceFaces{1, 2, 3, 4, 5, 5}));
  EXPECT_EQ(form.categoryButtons[12]->foreColour(), QColor(0x80, 0, 0)) << "Small is marked";

  Click(form.dice[2]);
  Type('5');
  // Dice are numbered from 1: the click held die 2 and the key die 5.
  EXPECT_EQ(game.state.held, (ByDie<bool>{false, true, false, false, true, false}));
  Click(form.resetHoldButton);
  EXPECT_EQ(game.state.held, ByDie<bool>{});

  Click(form.dice[6]);
  // Die 6 is held with its 5, so five faces are enough: the throw gives 6 6 6 6 6 5, and Sixes
  // makes 5 x 6 = 30.
  Faces({6, 6, 6, 6, 6});
  Type('k');
  EXPECT_EQ(form.throwsLeftLabel->text(), "1");
  EXPECT_EQ(game.state.dice, (DiceFaces{6, 6, 6, 6, 6, 5}));

  Click(form.categoryButtons[5]);  // Sixes: 30
  EXPECT_EQ(Cell(1, Category::Sixes), "30");
  EXPECT_EQ(form.namePanels[1]->backColour(), QColor(0, 0x80, 0x80));
  EXPECT_TRUE(form.undoButton->isVisible());
  EXPECT_EQ(form.throwsLeftLabel->text(), "3");
  // Undo gives back the turn as well as the cell: Ann had used two of her three throws, so 1 is
  // left again instead of Bo's 3.
  Click(form.undoButton);
  EXPECT_EQ(Cell(1, Category::Sixes), "");
  EXPECT_EQ(form.throwsLeftLabel->text(), "1");
  EXPECT_EQ(form.namePanels[0]->backColour(), QColor(0, 0x80, 0x80));
  EXPECT_FALSE(form.undoButton->isVisible());
  EXPECT_TRUE(form.categoryButtons[5]->isVisible());
}

TEST_F(MainWindowTest, HintLabelsAndTheTipPreview) {
  ASSERT_TRUE(Start());
  Hover(form.resetHoldButton);
  EXPECT_TRUE(form.resetHoldHint->isVisible());
  // No game runs and nothing has been entered, so Undo is shown by hand to be hovered.
  form.undoButton->show();
  Hover(form.undoButton);
  EXPECT_TRUE(form.undoHint->isVisible());
  Hover(form.categoryButtons[16]);  // Cottage
  EXPECT_EQ(PreviewCellsOf(forms.model().mainWindow.previewFaces)[0], SmallDieCell(6));
  EXPECT_EQ(PreviewCellsOf(forms.model().mainWindow.previewFaces)[5], SmallDieCell(5));
  Hover(form.totalHeading);
  EXPECT_EQ(PreviewCellsOf(forms.model().mainWindow.previewFaces)[0], kNoPicture);
  EXPECT_TRUE(form.undoHint->isVisible()) << "only the bare window hides the hints";
  // Brings the preview back, or the check after the bare window would find it empty already.
  Hover(form.categoryButtons[16]);
  Hover(form.surface);
  EXPECT_FALSE(form.undoHint->isVisible());
  EXPECT_FALSE(form.resetHoldHint->isVisible());
  EXPECT_EQ(PreviewCellsOf(forms.model().mainWindow.previewFaces)[0], kNoPicture);

  form.tipItem->trigger();
  EXPECT_FALSE(game.state.settings.tip);
  Hover(form.categoryButtons[19]);
  EXPECT_EQ(PreviewCellsOf(forms.model().mainWindow.previewFaces)[0], kNoPicture)
      << "no preview without the Tip";
}

TEST_F(MainWindowTest, ConfirmationBeforeTheComputerPlays) {
  ASSERT_TRUE(Start());
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  form.delayShortItem->trigger();  // "&Short": no pause after the computer's turn
  ASSERT_TRUE(form.undoWithComputerItem->isChecked());
  NewGame({"Ann", "D2"});
  ASSERT_EQ(form.namePanels[1]->caption(), "D2");

  Faces({2, 2, 2, 2, 3, 3});
  Click(form.throwButton);
  // Set before the click, because the question is modal and holds the click up until it is
  // answered. After "No" the cell is empty and Ann is still to move with the same dice.
  WhenModal([this](const QWidget* window) {
    EXPECT_EQ(window, &forms.confirmationWindow());
    Click(forms.confirmationWindow().noButton);  // "No"
  });
  Click(form.categoryButtons[17]);  // Tower
  EXPECT_EQ(Cell(1, Category::Tower), "");
  EXPECT_EQ(game.state.currentPlayer, 1);
  EXPECT_EQ(game.state.dice, (DiceFaces{2, 2, 2, 2, 3, 3}));
  EXPECT_FALSE(forms.confirmationWindow().isVisible());

  // Escape, as the close box, keeps the entry: the "No" before is no answer to this question.
  WhenModal([this](QWidget*) { Press(forms.confirmationWindow(), Qt::Key_Escape); });
  Click(form.categoryButtons[17]);
  // Four twos and two threes: 8 + 6 = 14.
  EXPECT_EQ(Cell(1, Category::Tower), "14");
  EXPECT_FALSE(Cell(2, kTotalRow).empty()) << "the computer played its turn";
  EXPECT_EQ(game.state.currentPlayer, 1);
  EXPECT_TRUE(form.throwButton->isEnabled());
  EXPECT_EQ(form.focusWidget(), form.throwButton) << "Throw takes the focus";
}

}  // namespace
}  // namespace ruvello
