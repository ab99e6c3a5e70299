// The Rules window and the tips of the main window, through the whole program.

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QWindow>
#include <functional>
#include <vector>

#include "game/categories.h"
#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/tip_window.h"
#include "ui/windows/main_window_tips.h"
#include "ui/windows/rules_window.h"

namespace ruvello {
namespace {

using testing::AppTest;

class RulesAndTipsTest : public AppTest {
 protected:
  // A fatal failure here keeps the test body from running, so the tests need no Start() of their
  // own. The speed is set after Start(), which loads the stored settings.
  void SetUp() override {
    ASSERT_TRUE(Start());
    game.state.settings.diceSpeed = DiceSpeed::Fast;
  }

  // The main window as the player's: active, so that its keys and tips work.
  void BackToTheGame() {
    // Activation comes from the window system some time after it is asked for, hence the wait. A
    // Rules window opened before may have taken it.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // The mouse rests on the control long enough for its tip.
  const TipWindow& RestOn(QWidget* control) {
    // Sends the tool tip event straight to the control's middle instead of waiting for the hover
    // delay. sendEvent() returns when the event has been handled, so the tip can be read at once.
    // The window comes from form.tips, not from the control, so a later RestOn() elsewhere may
    // change what a kept reference shows.
    const QPoint inside(control->width() / 2, control->height() / 2);
    QHelpEvent rest(QEvent::ToolTip, inside, control->mapToGlobal(inside));
    QApplication::sendEvent(control, &rest);
    return form.tips->tipWindow();
  }

  // A child's own geometry() is relative to its parent, while a tip's is in screen coordinates;
  // mapped like this the two can be compared. A hidden widget gets a rectangle here too.
  static QRect OnScreen(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
  }

  MainWindow& form = forms.mainWindow();
};

TEST_F(RulesAndTipsTest, F1OpensTheRulesAndTheGameGoesOnBesideThem) {
  // front() of an empty list is undefined, so an empty menu ends the test first.
  ASSERT_FALSE(form.helpMenu->actions().isEmpty());
  EXPECT_EQ(form.helpMenu->actions().front(), form.rulesItem) << "the first item of \"?\"";
  QTest::keyClick(&form, Qt::Key_F1);
  RulesWindow& rules = forms.rulesWindow();
  EXPECT_TRUE(rules.isVisible());
  EXPECT_TRUE(forms.model().rulesWindow.visible);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "not modal";
  // The handle is null until a native window exists, and the next check goes through it.
  ASSERT_NE(rules.windowHandle(), nullptr);
  EXPECT_EQ(rules.windowHandle()->transientParent(), form.windowHandle()) << "the game's own";

  BackToTheGame();
  NewGame({"Ann"});
  // House takes three sixes and two fives, 18 + 10 = 28; the 1 adds nothing.
  Faces({6, 5, 6, 5, 6, 1});
  Click(form.throwButton);
  EXPECT_EQ(form.throwsLeftLabel->text(), "2");
  Click(form.categoryButton(Category::House));
  EXPECT_EQ(Cell(1, Category::House), "28");
  EXPECT_TRUE(rules.isVisible()) << "open all the while";

  // Typed in the Rules window, the game's keys do not play.
  const int throwsLeft = game.state.throwsLeft[1];
  // K throws in the main window, so an unchanged count shows that the key stayed with the Rules.
  QTest::keyClick(&rules, Qt::Key_K);
  EXPECT_EQ(game.state.throwsLeft[1], throwsLeft);
}

// "Ok", Escape, Return and the close box all close the Rules; F1 opens them again where the
// player left them.
TEST_F(RulesAndTipsTest, TheRulesCloseEveryWayAndComeBackWhereTheyWere) {
  const std::vector<std::function<void(RulesWindow&)>> closes = {
      [this](RulesWindow& rules) { Click(rules.okButton); },
      [](RulesWindow& rules) { QTest::keyClick(&rules, Qt::Key_Escape); },
      [](RulesWindow& rules) { QTest::keyClick(&rules, Qt::Key_Return); },
      [](RulesWindow& rules) { rules.close(); },
  };
  // Holds no real position in the first round, so the comparison starts with the second.
  QPoint leftAt;
  for (std::size_t way = 0; way < closes.size(); ++way) {
    SCOPED_TRACE(way);
    BackToTheGame();
    QTest::keyClick(&form, Qt::Key_F1);
    RulesWindow& rules = forms.rulesWindow();
    ASSERT_TRUE(rules.isVisible());
    if (way > 0) {
      EXPECT_EQ(rules.pos(), leftAt);
    }
    // Moves a little further each round, so a fixed opening place, or one remembered from an
    // earlier round, would not pass.
    leftAt = rules.pos() + QPoint(7, 5);
    rules.move(leftAt);
    closes[way](rules);
    EXPECT_FALSE(rules.isVisible());
    EXPECT_FALSE(forms.model().rulesWindow.visible);
  }
}

TEST_F(RulesAndTipsTest, EachControlsTipSaysWhatItDoes) {
  NewGame({"Ann"});
  Button3D* house = form.categoryButton(Category::House);
  EXPECT_EQ(RestOn(house).text().toStdString(),
            CategoryRules()[static_cast<std::size_t>(Category::House)].rule)
      << "before the first throw the rule alone";
  Faces({6, 5, 6, 5, 6, 1});
  Click(form.throwButton);
  const TipWindow& tip = RestOn(house);
  EXPECT_TRUE(tip.isVisible());
  EXPECT_TRUE(tip.text().endsWith(QStringLiteral("\nThese dice score 28 here.")))
      << "what House makes of 6 6 6 5 5 1";
  EXPECT_TRUE(RestOn(form.throwButton).text().contains(QStringLiteral("(key K)")));
  for (int die = 1; die <= kDiceCount; ++die) {
    const QString text = RestOn(form.dice[static_cast<std::size_t>(die)]).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Click")) &&
                text.contains(QStringLiteral("press %1").arg(die)))
        << text.toStdString();
  }
  EXPECT_TRUE(RestOn(form.resetHoldButton).text().contains(QStringLiteral("held dice")));
  // Undo is hidden, so its stored text is read instead of resting the mouse on it.
  EXPECT_TRUE(form.undoButton->toolTip().contains(QStringLiteral("back")))
      << "hidden till an entry";
}

// While a player throws, no tip covers a die, the sheet or the Tip's preview: each stands
// inside the main window, clear of them all.
TEST_F(RulesAndTipsTest, TipsStandClearOfTheDiceTheSheetAndThePreview) {
  std::vector<const QWidget*> keptClear = {form.previewFrame, form.nameHeading, form.sumHeading,
                                           form.bonusHeading, form.totalHeading};
  for (int die = 1; die <= kDiceCount; ++die) keptClear.push_back(form.dieFrames[die]);
  for (const Button3D* button : form.categoryButtons) keptClear.push_back(button);
  for (const Panel3D* panel : form.namePanels) keptClear.push_back(panel);
  for (const ScorePanels& column : form.scoreColumns) {
    for (int row = 1; row <= kSheetRows; ++row) keptClear.push_back(column[row]);
  }
  // Undo and "Reset hold" show their hint labels as the mouse comes: their tips leave them be.
  const auto expectClear = [&](QWidget* control, const QWidget* hint = nullptr) {
    SCOPED_TRACE(control->objectName().toStdString());
    const TipWindow& tip = RestOn(control);
    // A failure leaves only this lambda, so the remaining controls are still tried.
    ASSERT_TRUE(tip.isVisible());
    EXPECT_FALSE(tip.text().isEmpty());
    EXPECT_TRUE(OnScreen(form.surface).contains(tip.geometry()));
    if (hint != nullptr) {
      EXPECT_FALSE(tip.geometry().intersects(OnScreen(hint))) << "covers its hint label";
    }
    for (const QWidget* clear : keptClear) {
      EXPECT_FALSE(tip.geometry().intersects(OnScreen(clear)))
          << "covers " << clear->objectName().toStdString();
    }
  };

  NewGame({"Ann", "Bob"});
  Faces({6, 5, 6, 5, 6, 1});
  Click(form.throwButton);
  Click(form.categoryButton(Category::House));
  ASSERT_TRUE(form.undoButton->isVisible());
  // Undo comes first because Bob's throw ends it. Bob's sheet is still empty, so House, used by
  // Ann, has its button again for the last loop; with one player it would be hidden.
  expectClear(form.undoButton, form.undoHint);
  Faces({2, 2, 2, 3, 3, 4});
  Click(form.throwButton);  // Bob's turn
  expectClear(form.throwButton);
  expectClear(form.resetHoldButton, form.resetHoldHint);
  for (int die = 1; die <= kDiceCount; ++die) expectClear(form.dice[die]);
  for (Button3D* button : form.categoryButtons) expectClear(button);
}

TEST_F(RulesAndTipsTest, ATipFollowsTheDiceUnderItAndGoesWithTheMouse) {
  NewGame({"Ann"});
  Faces({6, 5, 6, 5, 6, 1});
  Click(form.throwButton);
  Button3D* house = form.categoryButton(Category::House);
  const TipWindow& tip = RestOn(house);
  ASSERT_TRUE(tip.text().contains(QStringLiteral("score 28")));
  Faces({2, 2, 2, 3, 3, 4});
  // A key instead of a click leaves the mouse resting on House. The new dice make 3 x 2 + 2 x 3 =
  // 12, and the open tip must change without another RestOn().
  Type('k');
  EXPECT_TRUE(tip.isVisible());
  EXPECT_TRUE(tip.text().contains(QStringLiteral("score 12"))) << tip.text().toStdString();
  EXPECT_EQ(form.tips->shownFor(), house);

  // No real mouse moves here, so its leaving is sent by hand, as its resting was.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(house, &leave);
  EXPECT_FALSE(tip.isVisible());
  EXPECT_EQ(form.tips->shownFor(), nullptr);

  // Shows the tip again, so that it is the entry which hides it this time.
  RestOn(house);
  Click(house);  // entered: the button goes, and its tip with it
  EXPECT_FALSE(tip.isVisible());
}

}  // namespace
}  // namespace ruvello
