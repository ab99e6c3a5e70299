// Return and Escape in every window but the main one, and where the focus stands when a
// window opens.

#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include "tests/app/app_fixture.h"
#include "ui/kit/panel_3d.h"

namespace ruvello {
namespace {

using testing::WindowId;

using testing::AppTest;

class DialogKeysTest : public AppTest {
 protected:
  // References into the fixture's window set; the Program base is constructed before them, so
  // forms already exists.
  MainWindow& form = forms.mainWindow();
  SetupWindow& setup = forms.setupWindow();
};

TEST_F(DialogKeysTest, ReturnOnTheStartWindowOpensTheMainWindow) {
  Press(forms.startWindow(), Qt::Key_Return);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(endStatus.has_value());
  EXPECT_TRUE(BecomesActive(form));
}

TEST_F(DialogKeysTest, EscapeOnTheStartWindowEndsTheProgramWithNothingLoaded) {
  folder.Write("cfg.dat", "");  // would be a file error, were it read
  Press(forms.startWindow(), Qt::Key_Escape);
  EXPECT_EQ(endStatus, 0);
  EXPECT_FALSE(form.isVisible());
}

// F2, a name and Return: the set-up opens with the first name box ready for typing, and the
// game it starts has "Throw" in focus.
TEST_F(DialogKeysTest, SetupTakesANameAtOnceAndReturnStartsTheGame) {
  ASSERT_TRUE(Start());
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  WhenModal([this](QWidget*) {
    ASSERT_TRUE(BecomesActive(setup));
    ASSERT_EQ(QApplication::focusWidget(), setup.nameBoxes[1]);
    QTest::keyClicks(setup.nameBoxes[1], "Eva");
    Press(setup, Qt::Key_Escape);
  });
  QTest::keyClick(&form, Qt::Key_F2);
  EXPECT_FALSE(setup.isVisible());
  EXPECT_EQ(game.state.playerCount, 0) << "Escape starts no game";
  EXPECT_TRUE(form.newGameItem->isEnabled());
  ASSERT_TRUE(BecomesActive(form)) << "F2 works again at once";

  WhenModal([this](QWidget*) {
    ASSERT_TRUE(BecomesActive(setup));
    EXPECT_EQ(QApplication::focusWidget(), setup.nameBoxes[1]);
    EXPECT_EQ(setup.nameBoxes[1]->selectedText(), "Eva") << "the kept name, selected";
    QTest::keyClicks(setup.nameBoxes[1], "Bob");
    Press(setup, Qt::Key_Return);
  });
  QTest::keyClick(&form, Qt::Key_F2);
  EXPECT_FALSE(setup.isVisible());
  ASSERT_EQ(game.state.playerCount, 1);
  EXPECT_EQ(form.namePanels[0]->caption(), "Bob");
  ASSERT_TRUE(BecomesActive(form));
  EXPECT_EQ(QApplication::focusWidget(), form.throwButton) << "the next key throws";

  // So after an entry made with the keyboard.
  QTest::keyClick(&form, Qt::Key_K);
  Button3D* chance = form.categoryButton(Category::Chance);
  chance->setFocus(Qt::TabFocusReason);
  QTest::keyClick(chance, Qt::Key_Space);
  ASSERT_EQ(game.state.sheets[0].usedCount(), 1);
  EXPECT_EQ(QApplication::focusWidget(), form.throwButton);
}

TEST_F(DialogKeysTest, ReturnOnAComputerBoxPressesOk) {
  ASSERT_TRUE(Start());
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  WhenModal([this](QWidget*) {
    QTest::keyClicks(setup.nameBoxes[1], "Eva");
    // Focus is put on a box and not on "OK", so the Enter below shows that the key starts the game
    // from there too.
    setup.computerBoxes[2]->setFocus(Qt::TabFocusReason);
    Press(setup, Qt::Key_Space);  // ticks the box: "D2"
    Press(setup, Qt::Key_Enter);
  });
  QTest::keyClick(&form, Qt::Key_F2);
  EXPECT_FALSE(setup.isVisible());
  // Seat 1 is Eva and seat 2 the ticked computer; the two empty seats don't count.
  EXPECT_EQ(game.state.playerCount, 2);
  EXPECT_EQ(game.state.playerNames[2], "D2");
}

// Return presses "Yes", or the button the player has moved the focus to; Escape and the close
// box keep the entry, whatever the answer before.
TEST_F(DialogKeysTest, ConfirmationAnswersByReturnAndKeepsTheEntryOnEscape) {
  ASSERT_TRUE(Start());
  ConfirmationWindow& confirmation = forms.confirmationWindow();
  struct Answer {
    const char* keys;
    std::vector<Qt::Key> typed;  // none: the close box
    bool kept;                   // each answer follows the one before
  };
  const Answer answers[] = {
      {"Tab, Return", {Qt::Key_Tab, Qt::Key_Return}, false},
      {"Escape after a No", {Qt::Key_Escape}, true},
      {"Tab, Return", {Qt::Key_Tab, Qt::Key_Return}, false},
      {"the close box after a No", {}, true},
      {"Return", {Qt::Key_Return}, true},
      {"Escape after a Yes", {Qt::Key_Escape}, true},
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.keys);
    WhileOpen(WindowId::ConfirmationWindow, [this, &answer](QWidget& opened) {
      for (const Qt::Key key : answer.typed) Press(opened, key);
      EXPECT_EQ(opened.isVisible(), answer.typed.empty());
    });
    EXPECT_FALSE(confirmation.isVisible());
    EXPECT_EQ(lastAnswerKept, answer.kept);
  }
}

TEST_F(DialogKeysTest, ReturnAndEscapeCloseTheOtherDialogs) {
  ASSERT_TRUE(Start());
  const std::pair<WindowId, const char*> dialogs[] = {
      {WindowId::AnnouncementWindow, "announcement"},
      {WindowId::HiScoreListWindow, "hi-score list"},
      {WindowId::AboutWindow, "About"}};
  for (const auto& [id, name] : dialogs) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      SCOPED_TRACE(std::string(name) + (key == Qt::Key_Return ? ", Return" : ", Escape"));
      WhileOpen(id, [this, key](QWidget& opened) {
        Press(opened, key);
        EXPECT_FALSE(opened.isVisible());
      });
      EXPECT_FALSE(forms.announcementWindow().isVisible());
      EXPECT_FALSE(forms.model().hiScoreListWindow.visible);
      EXPECT_FALSE(forms.model().aboutWindow.visible);
      EXPECT_TRUE(BecomesActive(form));
    }
  }
  EXPECT_EQ(game.state.hiScores[1].name, "ABC");
  EXPECT_EQ(forms.model().hiScoreListWindow.form, HiScoreListForm::AsOpened)
      << "Return on the list goes back, it does not reset";
}

}  // namespace
}  // namespace ruvello
