#include "flow/dialogs.h"

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace ruvello {
namespace {

class DialogsTest : public testing::GameTest {};

TEST_F(DialogsTest, SetupCheckBoxesWriteAndClearTheComputerNames) {
  SetupWindowModel& setup = game.windows.setupWindow;
  for (int player = 1; player <= kMaxPlayers; ++player) {
    setup.nameBoxes[player].text = "Eva";
    ChangeSetupCheckBox(game, player, true);
    EXPECT_EQ(setup.computerBoxes[player].value, 1);
    EXPECT_EQ(setup.nameBoxes[player].text, "D" + std::to_string(player));
  }
  ChangeSetupCheckBox(game, 3, false);
  EXPECT_EQ(setup.computerBoxes[3].value, 0);
  EXPECT_EQ(setup.nameBoxes[3].text, "") << "the name typed before is not restored";
  EXPECT_EQ(setup.nameBoxes[2].text, "D2") << "other seats keep theirs";

  // Only the text is written: a name typed over "D2" keeps the box checked.
  setup.nameBoxes[2].text = "Bo";
  EXPECT_EQ(setup.computerBoxes[2].value, 1);

  ChangeSetupCheckBox(game, 0, true);
  ChangeSetupCheckBox(game, 5, true);
  EXPECT_EQ(setup.nameBoxes[0].text, "");
}

TEST_F(DialogsTest, ConfirmationAnswerStaysUntilTheNextAnswer) {
  game.windows.confirmationWindow.visible = true;
  AnswerNo(game);
  EXPECT_TRUE(game.state.entryDeclined);
  EXPECT_FALSE(game.windows.confirmationWindow.visible);
  game.windows.confirmationWindow.visible = true;  // shown again: the last answer still stands
  EXPECT_TRUE(game.state.entryDeclined);
  AnswerYes(game);
  EXPECT_FALSE(game.state.entryDeclined);
  EXPECT_FALSE(game.windows.confirmationWindow.visible);
}

TEST_F(DialogsTest, AboutImageSwitchesPicturesAndTakesTheirSize) {
  const AboutWindowModel& about = game.windows.aboutWindow;
  ShowAbout(game);
  EXPECT_TRUE(about.visible);
  EXPECT_EQ(about.swapPicture.picture, AboutPicture::DiceTower);

  const struct {
    AboutPicture picture;
    int width;
    int height;
  } afterClick[] = {{AboutPicture::CardTable, 150, 87},
                    {AboutPicture::DiceTower, 79, 118},
                    {AboutPicture::CardTable, 150, 87}};
  for (const auto& expected : afterClick) {
    ClickAboutImage(game);
    EXPECT_EQ(about.swapPicture.picture, expected.picture);
    EXPECT_EQ(about.swapPicture.width, expected.width);
    EXPECT_EQ(about.swapPicture.height, expected.height);
  }
  // The three steps: the next store took the last store's picture, the last store the new one
  // of the swap picture.
  EXPECT_EQ(about.nextPictureStore.picture, AboutPicture::DiceTower);
  EXPECT_EQ(about.lastPictureStore.picture, AboutPicture::CardTable);
  EXPECT_EQ(about.lastPictureStore.width, 150);

  game.windows.mainWindow.visible = false;
  CloseAbout(game);
  EXPECT_FALSE(about.visible);
  EXPECT_TRUE(game.windows.mainWindow.visible);
  ShowAbout(game);
  EXPECT_EQ(about.swapPicture.picture, AboutPicture::CardTable) << "the last picture is kept";
}

}  // namespace
}  // namespace ruvello
