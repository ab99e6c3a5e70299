// The Rules window and the tips of the main window, through the whole program.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <functional>
#include <vector>

#include "game/categories.h"
#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"
#include "ui/windows/rules_window.h"

namespace ruvello {
namespace {

using testing::AppTest;

class RulesAndTipsTest : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    game.state.settings.diceSpeed = DiceSpeed::Fast;
  }

  // The main window as the player's: active, so that its keys and tips work.
  void BackToTheGame() {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  MainWindow& form = forms.mainWindow();
};

TEST_F(RulesAndTipsTest, F1OpensTheRulesAndTheGameGoesOnBesideThem) {
  ASSERT_FALSE(form.helpMenu->actions().isEmpty());
  EXPECT_EQ(form.helpMenu->actions().front(), form.rulesItem) << "the first item of \"?\"";
  QTest::keyClick(&form, Qt::Key_F1);
  RulesWindow& rules = forms.rulesWindow();
  EXPECT_TRUE(rules.isVisible());
  EXPECT_TRUE(game.windows.rulesWindow.visible);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "not modal";

  BackToTheGame();
  NewGame({"Ann"});
  Faces({6, 5, 6, 5, 6, 1});
  Click(form.throwButton);
  EXPECT_EQ(form.throwsLeftLabel->text(), "2");
  Click(form.categoryButtons[static_cast<std::size_t>(ButtonOfCategory(kHouse))]);
  EXPECT_EQ(Cell(1, kHouse), "28");
  EXPECT_TRUE(rules.isVisible()) << "open all the while";

  // Typed in the Rules window, the game's keys do not play.
  const int throwsLeft = game.state.throwsLeft[1];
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
    leftAt = rules.pos() + QPoint(7, 5);
    rules.move(leftAt);
    closes[way](rules);
    EXPECT_FALSE(rules.isVisible());
    EXPECT_FALSE(game.windows.rulesWindow.visible);
  }
}

}  // namespace
}  // namespace ruvello
