#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/list_box.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"

namespace ruvello {
namespace {

using testing::AppTest;

class DialogsTest : public AppTest {};

TEST_F(DialogsTest, SetupCheckBoxesWriteComputerNamesAndKeepThemBetweenGames) {
  ASSERT_TRUE(Start());
  game.state.diceSpeed = 2;
  SetupWindow& setup = forms.setupWindow();
  WhenModal([&setup](QWidget*) {
    QTest::mouseClick(setup.Check3, Qt::LeftButton, {}, QPoint(6, setup.Check3->height() / 2));
    EXPECT_EQ(setup.Text3->text(), "D3");
    QTest::mouseClick(setup.Check3, Qt::LeftButton, {}, QPoint(6, setup.Check3->height() / 2));
    EXPECT_EQ(setup.Text3->text(), "");
    QTest::keyClicks(setup.Text1, "Eva");
    setup.close();  // the close box starts no game
  });
  forms.mainWindow().nytt->trigger();
  EXPECT_FALSE(setup.isVisible());
  EXPECT_EQ(game.state.playerCount, 0);
  EXPECT_TRUE(forms.mainWindow().nytt->isEnabled());

  WhenModal([this, &setup](QWidget*) {
    EXPECT_EQ(setup.Text1->text(), "Eva") << "the set-up keeps its names";
    Click(setup.SSCommand1);
  });
  forms.mainWindow().nytt->trigger();
  EXPECT_EQ(game.state.playerCount, 1);
  EXPECT_EQ(forms.mainWindow().SSPanel19[0]->caption(), "Eva");
}

TEST_F(DialogsTest, HiScoreListShowsResetsAndGoesBack) {
  ASSERT_TRUE(Start());
  QTest::keyClick(&forms.mainWindow(), Qt::Key_F3);
  HiScoreListWindow& list = forms.hiScoreListWindow();
  ASSERT_TRUE(list.isVisible());
  QStringList lines = list.List1->lines();
  ASSERT_EQ(lines.size(), 100);
  EXPECT_EQ(lines[0], "1      \tABC    \t0");
  EXPECT_TRUE(lines[99].startsWith("100      \t"));
  Click(list.SSCommand3);
  lines = list.List1->lines();
  EXPECT_EQ(lines[0], "1      ABC    000");
  EXPECT_EQ(forms.mainWindow().SSPanel17[0]->caption(), "ABC    000");
  Click(list.SSCommand1);
  EXPECT_FALSE(list.isVisible());
  EXPECT_TRUE(forms.mainWindow().isVisible());
}

TEST_F(DialogsTest, AboutSwapsItsPictureAndKeepsItWhenShownAgain) {
  ASSERT_TRUE(Start());
  forms.mainWindow().om->trigger();
  AboutWindow& about = forms.aboutWindow();
  ASSERT_TRUE(about.isVisible());
  EXPECT_EQ(about.Image1->size(), QSize(79, 118));
  Click(about.Image1);
  EXPECT_EQ(about.Image1->size(), QSize(150, 87));
  Click(about.SSCommand1);
  EXPECT_FALSE(about.isVisible());
  forms.mainWindow().om->trigger();
  EXPECT_EQ(about.Image1->size(), QSize(150, 87)) << "picture B is still shown";
  Click(about.Image1);
  EXPECT_EQ(about.Image1->size(), QSize(79, 118));
}

}  // namespace
}  // namespace ruvello
