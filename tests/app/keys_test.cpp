#include <QAction>
#include <QApplication>

#include "game/categories.h"
#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"

namespace ruvello {
namespace {

using testing::AppTest;

class KeysTest : public AppTest {
 protected:
  // The game keys typed into `window`, at whichever of its controls has the focus.
  static void TypeGameKeys(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus != nullptr && focus->window() == window ? focus : window;
    for (const char key : {'k', 'K', '1', '2', '6'}) QTest::keyClick(target, key);
  }

  MainWindow& form = forms.mainWindow();
};

// The confirmation comes up after the human's entry has handed the turn to a computer seat;
// a throw key there must not throw that seat's dice.
TEST_F(KeysTest, ConfirmationIgnoresGameKeys) {
  ASSERT_TRUE(Start());
  form.delayShortItem->trigger();  // no pause after computer turns
  if (!form.undoWithComputerItem->isChecked()) form.undoWithComputerItem->trigger();
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  NewGame({"Eva", "D2"});
  Click(form.throwButton);
  ASSERT_TRUE(form.categoryButton(Category::Chance)->isVisible());
  const int computerStockBeforeEntry = game.state.throwsLeft[2];

  BySeat<int> stockInConfirmation{};
  DiceFaces diceInConfirmation{};
  bool asked = false;
  WhenModal([&](QWidget* window) {
    asked = window == &forms.confirmationWindow();
    stockInConfirmation = game.state.throwsLeft;
    diceInConfirmation = game.state.dice;
    for (int press = 0; press < 3; ++press) TypeGameKeys(window);
    EXPECT_EQ(game.state.throwsLeft, stockInConfirmation) << "no seat threw";
    EXPECT_EQ(game.state.dice, diceInConfirmation);
    EXPECT_EQ(game.state.held, ByDie<bool>{});
    Click(forms.confirmationWindow().noButton);  // "No": back to Eva's turn
  });
  Click(form.categoryButton(Category::Chance));
  ASSERT_TRUE(asked);
  EXPECT_EQ(game.state.currentPlayer, 1);
  EXPECT_EQ(game.state.throwsLeft[2], computerStockBeforeEntry) << "the undo takes back the refill";
}

// Windows that are not modal: their buttons have the focus, and the main window's turn is
// the current human's.
TEST_F(KeysTest, HiScoreListAndAboutIgnoreGameKeys) {
  ASSERT_TRUE(Start());
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  NewGame({"Eva"});
  Click(form.throwButton);
  ASSERT_EQ(form.throwsLeftLabel->text(), "2");
  const DiceFaces dice = game.state.dice;

  struct Opened {
    QAction* menuItem;
    QWidget* window;
  };
  for (const Opened& opened : {Opened{form.hiScoreListItem, &forms.hiScoreListWindow()},
                               Opened{form.aboutItem, &forms.aboutWindow()}}) {
    opened.menuItem->trigger();
    ASSERT_TRUE(opened.window->isVisible());
    opened.window->activateWindow();
    TypeGameKeys(opened.window);
    EXPECT_EQ(form.throwsLeftLabel->text(), "2") << opened.window->objectName().toStdString();
    EXPECT_EQ(game.state.dice, dice);
    EXPECT_EQ(game.state.held, ByDie<bool>{});
    opened.window->close();
  }

  // The same keys in the main window still act.
  Type('2');
  EXPECT_EQ(game.state.held[2], 1);
  Type('k');
  EXPECT_EQ(form.throwsLeftLabel->text(), "1");
}

}  // namespace
}  // namespace ruvello
