/*
 * Plays through the set-up, hi-score and About windows and checks what they show, what they pass
 * on to the game and what they keep after closing. The set-up and the reset question are modal, so
 * their steps are handed to WhenModal before the click or menu item that opens them, and the
 * checks after that line run once the window has closed. The hi-score list and About leave the
 * caller running and are worked on directly.
 */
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
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  SetupWindow& setup = forms.setupWindow();
  WhenModal([&setup](QWidget*) {
    QTest::mouseClick(setup.computerBoxes[3], Qt::LeftButton, {},
                      QPoint(6, setup.computerBoxes[3]->height() / 2));
    EXPECT_EQ(setup.nameBoxes[3]->text(), "D3");
    // The second click unticks the box and has to take the name away again, leaving the seat
    // empty.
    QTest::mouseClick(setup.computerBoxes[3], Qt::LeftButton, {},
                      QPoint(6, setup.computerBoxes[3]->height() / 2));
    EXPECT_EQ(setup.nameBoxes[3]->text(), "");
    QTest::keyClicks(setup.nameBoxes[1], "Eva");
    setup.close();  // the close box starts no game
  });
  forms.mainWindow().newGameItem->trigger();
  EXPECT_FALSE(setup.isVisible());
  EXPECT_EQ(game.state.playerCount, 0);
  EXPECT_TRUE(forms.mainWindow().newGameItem->isEnabled());

  // The name typed before the close box was used has to come back, though that round started no
  // game.
  WhenModal([this, &setup](QWidget*) {
    EXPECT_EQ(setup.nameBoxes[1]->text(), "Eva") << "the set-up keeps its names";
    Click(setup.okButton);
  });
  forms.mainWindow().newGameItem->trigger();
  EXPECT_EQ(game.state.playerCount, 1);
  EXPECT_EQ(forms.mainWindow().namePanels[0]->caption(), "Eva");
}

// "OK" with the first name box empty makes no players: the set-up stays open for them.
TEST_F(DialogsTest, SetupOkWithoutAFirstNameStaysOpen) {
  ASSERT_TRUE(Start());
  SetupWindow& setup = forms.setupWindow();
  WhenModal([this, &setup](QWidget*) {
    // Seat 2 alone is not enough; once seat 1 is named too, the same button starts a game with
    // both.
    setup.nameBoxes[2]->setText(QStringLiteral("Bo"));
    Click(setup.okButton);
    EXPECT_TRUE(setup.isVisible());
    EXPECT_EQ(game.state.phase, Phase::NoGame);
    setup.nameBoxes[1]->setText(QStringLiteral("Eva"));
    Click(setup.okButton);
  });
  forms.mainWindow().newGameItem->trigger();
  EXPECT_FALSE(setup.isVisible());
  EXPECT_EQ(game.state.playerCount, 2);
  EXPECT_EQ(game.state.playerNames[2], "Bo");
}

// A click anywhere on a "Computer" box's designed 73 x 43 px counts, as the window hands the
// click on; where two boxes overlap, the upper seat's lies in front.
TEST_F(DialogsTest, SetupComputerBoxesTakeClicksOnTheirWholeRectangle) {
  ASSERT_TRUE(Start());
  SetupWindow& setup = forms.setupWindow();
  WhenModal([&setup](QWidget*) {
    for (int seat = 1; seat <= 4; ++seat)
      EXPECT_EQ(setup.computerBoxes[seat]->size(), QSize(73, 43));
    const QRect upper = setup.computerBoxes[1]->geometry();
    const QRect box = setup.computerBoxes[2]->geometry();
    ASSERT_TRUE(upper.intersects(box)) << "the designed boxes overlap";
    // The first row of pixels under seat 1's box, where that box no longer covers seat 2's.
    const int belowUpper = upper.bottom() + 1;
    struct Click {
      QPoint at;  // in the window
      int seat;   // whose box it toggles
    };
    const Click clicks[] = {
        {{box.left(), belowUpper}, 2},      {{box.right(), belowUpper}, 2},
        {{box.left(), box.bottom()}, 2},    {{box.right(), box.bottom()}, 2},
        {{box.center().x(), box.top()}, 1},
    };
    // Follows the expected ticks: the four clicks on seat 2 turn it on, off, on and off, and the
    // fifth, on its top edge, ticks seat 1 instead.
    BySeat<bool> checked{};
    for (const Click& click : clicks) {
      SCOPED_TRACE(std::to_string(click.at.x()) + "," + std::to_string(click.at.y()));
      // Sent to the window rather than to a box, so that Qt itself picks the widget under the
      // point; a click sent straight to the box would not show which one lies in front.
      QTest::mouseClick(setup.windowHandle(), Qt::LeftButton, {}, click.at);
      checked[click.seat] = !checked[click.seat];
      for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(setup.computerBoxes[seat]->isChecked(), checked[seat]) << "seat " << seat;
      }
      EXPECT_EQ(setup.nameBoxes[click.seat]->text(),
                checked[click.seat] ? QString("D%1").arg(click.seat) : QString());
    }
    setup.close();
  });
  forms.mainWindow().newGameItem->trigger();
}

TEST_F(DialogsTest, HiScoreListShowsResetsAndGoesBack) {
  ASSERT_TRUE(Start());
  QTest::keyClick(&forms.mainWindow(), Qt::Key_F3);
  HiScoreListWindow& window = forms.hiScoreListWindow();
  ASSERT_TRUE(window.isVisible());
  QStringList lines = window.list->lines();
  ASSERT_EQ(lines.size(), 100);
  EXPECT_EQ(lines[0], "1      \tABC    \t0");
  EXPECT_TRUE(lines[99].startsWith("100      \t"));
  WhenModal([this](QWidget*) { Click(forms.resetQuestionWindow().yesButton); });
  Click(window.resetButton);
  // The lines were fetched before the reset and have to be fetched again. The list now has another
  // layout: no tabs, and the score as three digits, 0 becoming 000.
  lines = window.list->lines();
  EXPECT_EQ(lines[0], "1      ABC    000");
  EXPECT_EQ(forms.mainWindow().topTenPanels[0]->caption(), "ABC    000");
  Click(window.backButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(forms.mainWindow().isVisible());
}

TEST_F(DialogsTest, AboutSwapsItsPictureAndKeepsItWhenShownAgain) {
  ASSERT_TRUE(Start());
  forms.mainWindow().aboutItem->trigger();
  AboutWindow& about = forms.aboutWindow();
  ASSERT_TRUE(about.isVisible());
  EXPECT_EQ(about.swapPicture->size(), QSize(79, 118));
  Click(about.swapPicture);
  EXPECT_EQ(about.swapPicture->size(), QSize(150, 87));
  Click(about.okButton);
  EXPECT_FALSE(about.isVisible());
  forms.mainWindow().aboutItem->trigger();
  EXPECT_EQ(about.swapPicture->size(), QSize(150, 87)) << "the card table is still shown";
  // A click after reopening swaps back, so the picture alternates rather than changing once.
  Click(about.swapPicture);
  EXPECT_EQ(about.swapPicture->size(), QSize(79, 118));
}

}  // namespace
}  // namespace ruvello
