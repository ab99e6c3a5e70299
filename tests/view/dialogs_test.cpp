/*
 * Checks the about window on its model alone, without widgets: each click swaps its picture
 * between the dice tower and the card table, and opening and closing it sets which windows are
 * visible.
 */
#include "view/dialogs.h"

#include <gtest/gtest.h>

#include "view/windows.h"

namespace ruvello {
namespace {

TEST(DialogsTest, AboutImageSwitchesPicturesAndTakesTheirSize) {
  Windows windows;
  AboutWindowModel& about = windows.aboutWindow;
  ShowAbout(windows);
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
    ClickAboutImage(about);
    EXPECT_EQ(about.swapPicture.picture, expected.picture);
    EXPECT_EQ(about.swapPicture.width, expected.width);
    EXPECT_EQ(about.swapPicture.height, expected.height);
  }
  // The three steps: the next store took the last store's picture, the last store the new one
  // of the swap picture.
  EXPECT_EQ(about.nextPictureStore.picture, AboutPicture::DiceTower);
  EXPECT_EQ(about.lastPictureStore.picture, AboutPicture::CardTable);
  EXPECT_EQ(about.lastPictureStore.width, 150);

  // Hidden first, so that finding it visible afterwards proves that closing the about window
  // brings it back.
  windows.mainWindow.visible = false;
  CloseAbout(windows);
  EXPECT_FALSE(about.visible);
  EXPECT_TRUE(windows.mainWindow.visible);
  ShowAbout(windows);
  // Three clicks, an odd number, leave the card table showing; after an even number, a kept
  // picture could not be told from a reset one.
  EXPECT_EQ(about.swapPicture.picture, AboutPicture::CardTable) << "the last picture is kept";
}

}  // namespace
}  // namespace ruvello
