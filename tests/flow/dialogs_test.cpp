/*
 * Drives one game through showing the About window, clicking its picture and closing it. The test
 * reads the results through a reference into the game's window models, so each step starts from
 * the picture that the step before left.
 */
#include "flow/dialogs.h"

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace ruvello {
namespace {

class DialogsTest : public testing::GameTest {};

TEST_F(DialogsTest, AboutImageSwitchesPicturesAndTakesTheirSize) {
  const AboutWindowModel& about = game.windows.aboutWindow;
  ShowAbout(game);
  EXPECT_TRUE(about.visible);
  EXPECT_EQ(about.swapPicture.picture, AboutPicture::DiceTower);

  // An odd number of clicks ends on CardTable, not on the DiceTower of the first showing, so the
  // reopening check at the end can tell a kept picture from a reset one.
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

  // Hidden by hand first, so that only CloseAbout can make the main window visible again.
  game.windows.mainWindow.visible = false;
  CloseAbout(game);
  EXPECT_FALSE(about.visible);
  EXPECT_TRUE(game.windows.mainWindow.visible);
  ShowAbout(game);
  EXPECT_EQ(about.swapPicture.picture, AboutPicture::CardTable) << "the last picture is kept";
}

}  // namespace
}  // namespace ruvello
