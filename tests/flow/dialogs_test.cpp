#include "flow/dialogs.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace ruvello {
namespace {

class DialogsTest : public testing::GameTest {};

TEST_F(DialogsTest, AboutImageSwitchesPicturesAndTakesTheirSize) {
  const AboutWindowModel& about = game.windows.aboutWindow;
  ShowAbout(game);
  EXPECT_TRUE(about.visible);
  EXPECT_EQ(about.swapPicture.picture, AboutPicture::PictureA);

  const struct {
    AboutPicture picture;
    int width;
    int height;
  } afterClick[] = {{AboutPicture::PictureB, 150, 87},
                    {AboutPicture::PictureA, 79, 118},
                    {AboutPicture::PictureB, 150, 87}};
  for (const auto& expected : afterClick) {
    ClickAboutImage(game);
    EXPECT_EQ(about.swapPicture.picture, expected.picture);
    EXPECT_EQ(about.swapPicture.width, expected.width);
    EXPECT_EQ(about.swapPicture.height, expected.height);
  }
  // The three steps: the next store took the last store's picture, the last store the new one
  // of the swap picture.
  EXPECT_EQ(about.nextPictureStore.picture, AboutPicture::PictureA);
  EXPECT_EQ(about.lastPictureStore.picture, AboutPicture::PictureB);
  EXPECT_EQ(about.lastPictureStore.width, 150);

  game.windows.mainWindow.visible = false;
  CloseAbout(game);
  EXPECT_FALSE(about.visible);
  EXPECT_TRUE(game.windows.mainWindow.visible);
  ShowAbout(game);
  EXPECT_EQ(about.swapPicture.picture, AboutPicture::PictureB) << "the last picture is kept";
}

}  // namespace
}  // namespace ruvello
