/*
 * Checks the computer-player menu and the hint window in the running program. One test follows the
 * chosen level from players.dat through the menu and back to the file on exit; the other asks for
 * a hint before and after a throw and compares the window, the dice pictures and the game's
 * record.
 */
#include <QAction>
#include <QTest>

#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"

namespace ruvello {
namespace {

using testing::AppTest;

class CoachTest : public AppTest {
 protected:
  MainWindow& form = forms.mainWindow();
  HintWindow& hint = forms.hintWindow();
};

TEST_F(CoachTest, ComputerPlayersMenuChoosesWhoPlaysAndExitKeepsTheChoice) {
  // Written before Start, because the data files are read once the start window is accepted. Here
  // 2 stands for Strong, and the 1 read back after the exit for Classic.
  folder.Write("players.dat", "2\r\n");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(form.computerStrongItem->isChecked()) << "read from players.dat";
  EXPECT_EQ(game.state.settings.computerLevel, ComputerLevel::Strong);

  form.computerClassicItem->trigger();
  EXPECT_TRUE(form.computerClassicItem->isChecked());
  EXPECT_FALSE(form.computerStrongItem->isChecked());
  EXPECT_EQ(game.state.settings.computerLevel, ComputerLevel::Classic);
  const std::string settings = folder.Read("cfg.dat");

  form.exitItem->trigger();
  EXPECT_EQ(endStatus, 0);
  EXPECT_EQ(folder.Read("players.dat"), "1\r\n");
  EXPECT_EQ(folder.Read("cfg.dat"), settings) << "cfg.dat keeps its four lines";
}

TEST_F(CoachTest, HintThroughTheKeyAndTheMenuBesideTheMainWindow) {
  ASSERT_TRUE(Start());
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  NewGame({"Ann"});

  Type('h');
  ASSERT_TRUE(hint.isVisible());
  EXPECT_EQ(hint.lines[0]->caption(), " Throw first: a turn begins with a throw of all six dice.");
  EXPECT_FALSE(hint.frameGeometry().intersects(form.frameGeometry()))
      << "the hint covers nothing of the dice or the sheet";

  Faces({6, 6, 6, 2, 3, 1});
  Click(form.throwButton);
  EXPECT_FALSE(hint.isVisible()) << "the next throw takes the hint away";

  form.hintItem->trigger();
  ASSERT_TRUE(hint.isVisible());
  const HintWindowModel& model = forms.model().hintWindow;
  ASSERT_FALSE(model.lines.empty());
  EXPECT_EQ(hint.lines[0]->caption().toStdString(), " " + model.lines[0]);
  // The dice the advice would hold are drawn green and the others plain. The expected set comes
  // from the model, so the test does not fix which dice are advised.
  for (int die = 1; die <= kDiceCount; ++die) {
    SCOPED_TRACE(die);
    const int variant = model.holds[die] ? kGreenVariant : kPlainVariant;
    EXPECT_TRUE(form.dice[static_cast<std::size_t>(die)]->picture() ==
                form.dieStrip.graphicCell(DieCell(game.state.dice[die], variant)));
  }

  Click(hint.okButton);
  EXPECT_FALSE(hint.isVisible());
  EXPECT_FALSE(forms.model().hintWindow.visible);

  // The game's record keeps where the advice was asked: before the first throw and after it.
  const std::vector<Move> moves{HintMove{}, ThrowMove{{}, {6, 6, 6, 2, 3, 1}}, HintMove{}};
  EXPECT_EQ(game.state.record.moves, moves);
}

}  // namespace
}  // namespace ruvello
