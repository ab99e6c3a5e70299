// "Reset" of the hi-score list asks first, and only "Yes" wipes the 100 places.

#include <QAction>
#include <QApplication>
#include <functional>
#include <vector>

#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/list_box.h"
#include "ui/kit/panel_3d.h"

namespace ruvello {
namespace {

using testing::AppTest;
using testing::CrlfLines;

// The references are bound when the fixture is built, before Start(); `forms` belongs to the base
// class and so exists by then.
class HiScoreResetTest : public AppTest {
 protected:
  MainWindow& form = forms.mainWindow();
  HiScoreListWindow& list = forms.hiScoreListWindow();
  ResetQuestionWindow& question = forms.resetQuestionWindow();
};

// Each answer as the player gives it, the list opened by F3 and "Reset" reached by Tab and
// pressed by Space. Everything but a "Yes" keeps the rows.
TEST_F(HiScoreResetTest, OnlyYesResetsAndEveryOtherWayOutKeepsTheRows) {
  ASSERT_TRUE(Start());
  // One way out of the question: `give` acts it out while the question is open, `reset` says
  // whether the rows must be wiped afterwards.
  struct Answer {
    const char* name;
    std::function<void(testing::Program&, ResetQuestionWindow&)> give;
    bool reset;
  };
  // Turns a list of keys into a `give` function. The list is captured by value because the
  // function is called long after this one has returned.
  const auto keys = [](std::vector<Qt::Key> typed) {
    return [typed](testing::Program& program, ResetQuestionWindow& asking) {
      for (const Qt::Key key : typed) program.Press(asking, key);
    };
  };
  // The key rows follow the focus: the question opens on "No", one Tab moves to "Yes", a second
  // one back to "No". So "Tab, Return" resets and "Tab, Tab, Return" does not, while Escape keeps
  // the rows even from "Yes".
  const Answer answers[] = {
      {"Yes",
       [](testing::Program& program, ResetQuestionWindow& asking) {
         program.Click(asking.yesButton);
       },
       true},
      {"No",
       [](testing::Program& program, ResetQuestionWindow& asking) {
         program.Click(asking.noButton);
       },
       false},
      {"Return", keys({Qt::Key_Return}), false},
      {"Escape", keys({Qt::Key_Escape}), false},
      {"Tab, Return", keys({Qt::Key_Tab, Qt::Key_Return}), true},
      {"Tab, Space", keys({Qt::Key_Tab, Qt::Key_Space}), true},
      {"Tab, Escape", keys({Qt::Key_Tab, Qt::Key_Escape}), false},
      {"Tab, Tab, Return", keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}), false},
      {"close box", [](testing::Program&, ResetQuestionWindow& asking) { asking.close(); }, false},
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.name);
    // Set anew in each round, as a resetting answer before it has left "ABC" here, and before F3,
    // so that the list opens with it.
    game.state.hiScores[1] = {250, "Bo"};
    QTest::keyClick(&form, Qt::Key_F3);
    ASSERT_TRUE(list.isVisible());
    ASSERT_TRUE(BecomesActive(list));
    EXPECT_EQ(QApplication::focusWidget(), list.backButton) << "the list opens on \"<< Back\"";
    Press(list, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list.resetButton);

    bool asked = false;
    // Must be set up before the Space below: that key press comes back only once the question is
    // closed, so the answer has to be given from in here.
    WhenModal([this, &answer, &asked](const QWidget* window) {
      asked = window == &question;
      ASSERT_TRUE(BecomesActive(question));
      EXPECT_EQ(QApplication::focusWidget(), question.noButton) << "it opens on \"No\"";
      EXPECT_EQ(game.state.hiScores[1].name, "Bo") << "nothing is reset while it asks";
      answer.give(*this, question);
    });
    Press(list, Qt::Key_Space);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(question.isVisible());
    EXPECT_EQ(game.state.hiScores[1].name, answer.reset ? "ABC" : "Bo");
    EXPECT_EQ(list.list->lines()[0], answer.reset ? "1      ABC    000" : "1      \tBo    \t250");
    // The space after the name keeps a longer name that merely starts with the same letters from
    // matching.
    EXPECT_TRUE(form.topTenPanels[0]->caption().startsWith(answer.reset ? "ABC " : "Bo "))
        << form.topTenPanels[0]->caption().toStdString();
    EXPECT_TRUE(BecomesActive(list)) << "the list has the focus again";
    EXPECT_EQ(QApplication::focusWidget(), list.resetButton);
    Click(list.backButton);
    ASSERT_FALSE(list.isVisible());
    ASSERT_TRUE(BecomesActive(form)) << "F3 works again";
  }

  // The last answer kept the rows: so does the file at "&Exit".
  form.exitItem->trigger();
  ASSERT_EQ(endStatus, 0);
  // Two lines a place, points before name. Place 1 is still "250", "Bo" only because the last row
  // of `answers` keeps the rows; a resetting answer put at the end would change what is expected
  // here.
  std::vector<std::string> rows = {"250", "Bo"};
  for (int row = 2; row <= kHiScoreRows; ++row) {
    rows.emplace_back("000");
    rows.emplace_back("ABC");
  }
  EXPECT_EQ(folder.Read("hi.dat"), CrlfLines(rows));
}

// The question's own words and buttons, as a player and a screen reader see them.
TEST_F(HiScoreResetTest, TheQuestionSaysWhatIsLost) {
  ASSERT_TRUE(Start());
  WhileOpen(testing::WindowId::ResetQuestionWindow, [this](QWidget& opened) {
    EXPECT_EQ(opened.windowTitle(), "Hi-score list");
    EXPECT_EQ(question.question->caption(),
              "Reset the hi-score list? All 100 places will be lost.");
    EXPECT_EQ(question.noButton->caption(), "No");
    EXPECT_EQ(question.yesButton->caption(), "Yes");
    // The Tab rows of the test above depend on this order.
    EXPECT_EQ(question.noButton->nextInFocusChain(), question.yesButton) << "No, then Yes";
  });
  // None of the checks presses a button, so the question goes away without a "Yes", and that must
  // not count as a reset.
  EXPECT_FALSE(lastAnswerReset);
}

}  // namespace
}  // namespace ruvello
