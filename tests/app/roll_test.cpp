// Input while a human's throw rolls: a key or a click on a die lands the dice at once on their
// final faces, and the game keys among them act once the dice have landed.
#include <QAction>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>
#include <string>

#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/windows/hi_score_list_window.h"
#include "ui/windows/hint_window.h"

namespace ruvello {
namespace {

using testing::Program;

// A key as the window system brings it: through the shortcuts first ("H" is the "&Hint" item's),
// then to the control that has the focus.
void Press(Program& program, char key) {
  QTest::keyClick(program.forms.mainWindow().windowHandle(), key);
}
void Press(Program& program, Qt::Key key) {
  QTest::keyClick(program.forms.mainWindow().windowHandle(), key);
}

TEST(Roll, AKeyOrAClickOnADieLandsTheSlowRollAndTheGameKeysActAfterwards) {
  struct Case {
    const char* what;
    std::function<void(Program&)> input;
    bool hintShown;
    ByDie<bool> held;  // dice 1..6
  };
  const Case cases[] = {
      {"H", [](Program& p) { Press(p, 'h'); }, true, {}},
      {"a hold key", [](Program& p) { Press(p, '3'); }, false, {false, false, true}},
      {"two hold keys",
       [](Program& p) {
         Press(p, '5');
         Press(p, '1');
       },
       false,
       {true, false, false, false, true}},
      {"k, which does not throw again", [](Program& p) { Press(p, 'k'); }, false, {}},
      {"a key of no game", [](Program& p) { Press(p, 'x'); }, false, {}},
      {"F3, the hi-score list's shortcut, which acts as ever",
       [](Program& p) {
         Press(p, Qt::Key_F3);
         EXPECT_TRUE(p.forms.hiScoreListWindow().isVisible());
       },
       false,
       {}},
      {"a click on a die, which does not hold it",
       [](Program& p) { p.Click(p.forms.mainWindow().dice[2]); },
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program program;
    ASSERT_TRUE(program.Start());
    MainWindow& form = program.forms.mainWindow();
    const Game& game = program.game;
    form.diceSlowItem->trigger();  // "Slow": 36 frames, 3.6 s of waiting between them
    program.NewGame({"Eva"});
    ASSERT_EQ(game.state.throwsLeft[1], 3);
    // The shortcuts of the menus work in the active window, as they do for the player.
    form.activateWindow();
    ASSERT_TRUE(Program::BecomesActive(form));
    program.Faces({4, 6, 1, 2, 3, 5});
    bool typedWhileRolling = false;
    bool hintBeforeLanding = false;
    QTimer::singleShot(300, [&] {
      typedWhileRolling = game.humanRoll.rolling;
      c.input(program);
      hintBeforeLanding = program.forms.hintWindow().isVisible();
    });
    const auto thrown = std::chrono::steady_clock::now();
    program.Click(form.throwButton);
    const std::chrono::duration<double> rolled = std::chrono::steady_clock::now() - thrown;

    EXPECT_TRUE(typedWhileRolling);
    EXPECT_LT(rolled.count(), 3.6) << "landed before the frames' waits were over";
    EXPECT_EQ(game.state.dice, (DiceFaces{4, 6, 1, 2, 3, 5})) << "the faces of the whole roll";
    EXPECT_EQ(game.state.throwsLeft[1], 2) << "one throw, counted once";
    EXPECT_EQ(game.state.phase, Phase::AfterThrow);
    EXPECT_EQ(game.state.held, c.held);
    EXPECT_FALSE(hintBeforeLanding) << "nothing acts before the throw is counted";
    EXPECT_EQ(program.forms.hintWindow().isVisible(), c.hintShown);
    if (c.hintShown) {
      const HintWindowModel& hint = program.forms.model().hintWindow;
      EXPECT_EQ(hint.askedAtMove, game.state.moves) << "advice on the landed dice";
      EXPECT_FALSE(hint.lines.empty());
    }
    EXPECT_FALSE(game.humanRoll.rolling || game.humanRoll.landNow);
  }
}

}  // namespace
}  // namespace ruvello
