// The windows beside the game on a screen of 1280 x 1024, at one and at two pixels per pixel:
// the Rules open inside the screen's available area, "Ok" and every part of the table within
// reach, clear of the hint and of the dice; the hint moves with the main window.
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <vector>

#include "tests/app/app_fixture.h"
#include "tests/ui/qt_printers.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"

namespace ruvello {
namespace {

using testing::AppTest;

QRect OnTheScreen(const QWidget& widget) {
  return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

class WindowsBesideTest : public AppTest {
 protected:
  // A game under way with the hint open after its first throw.
  void StartWithTheHint() {
    ASSERT_TRUE(Start());
    game.state.settings.diceSpeed = DiceSpeed::Fast;
    NewGame({"Ann"});
    Faces({6, 6, 6, 2, 3, 1});
    Click(form.throwButton);
    form.hintItem->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(hint.isVisible());
  }

  MainWindow& form = forms.mainWindow();
  HintWindow& hint = forms.hintWindow();
};

TEST_F(WindowsBesideTest, TheRulesFitTheScreenClearOfTheHintAndTheDice) {
  StartWithTheHint();
  form.rulesItem->trigger();
  QApplication::processEvents();
  RulesWindow& rules = forms.rulesWindow();
  ASSERT_TRUE(rules.isVisible());
  SCOPED_TRACE(QStringLiteral("%1 pixels per pixel").arg(rules.devicePixelRatioF()).toStdString());

  const QRect frame = rules.frameGeometry();
  EXPECT_TRUE(rules.screen()->availableGeometry().contains(frame))
      << ::testing::PrintToString(frame);
  EXPECT_TRUE(rules.okButton->isVisible());
  EXPECT_TRUE(rules.geometry().contains(OnTheScreen(*rules.okButton))) << "\"Ok\" in sight";
  EXPECT_FALSE(frame.intersects(hint.frameGeometry())) << ::testing::PrintToString(frame);
  for (int die = 1; die <= kDiceCount; ++die) {
    SCOPED_TRACE(die);
    EXPECT_FALSE(frame.intersects(OnTheScreen(*form.dieFrames[static_cast<std::size_t>(die)])));
  }
  // The last line's rule, at the far right and the foot of the table, can be scrolled into
  // sight.
  QWidget& lastRule = *rules.categoryLines.back().rule;
  rules.scroller->ensureWidgetVisible(&lastRule, 0, 0);
  QApplication::processEvents();
  EXPECT_TRUE(OnTheScreen(*rules.scroller->viewport()).contains(OnTheScreen(lastRule)));
}

TEST_F(WindowsBesideTest, TheHintKeepsItsPlaceBesideTheMainWindowWhenItMoves) {
  StartWithTheHint();
  const QPoint beside = hint.pos() - form.pos();
  const std::vector<QPoint> moves = {{40, 30}, {-25, 60}, {-15, -90}};
  for (const QPoint& by : moves) {
    SCOPED_TRACE(::testing::PrintToString(by.x()) + ", " + ::testing::PrintToString(by.y()));
    form.move(form.pos() + by);
    QApplication::processEvents();
    EXPECT_EQ(hint.pos() - form.pos(), beside);
  }
  // Closed, it stays where it was; opened again it is placed beside the game anew.
  Click(hint.okButton);
  const QPoint closedAt = hint.pos();
  form.move(form.pos() + QPoint(10, 10));
  QApplication::processEvents();
  EXPECT_EQ(hint.pos(), closedAt);
}

}  // namespace
}  // namespace ruvello
