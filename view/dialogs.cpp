/*
 * Opens and closes the About and Rules windows by setting flags in the window model, which takes
 * effect when the windows are next synced. Closing About also sets the main window's flag; closing
 * the Rules leaves it alone.
 */
#include "view/dialogs.h"

#include <string>

#include "view/windows.h"

namespace ruvello {

namespace {

struct PictureSize {
  int width;
  int height;
};

PictureSize SizeOf(AboutPicture picture) {
  switch (picture) {
    case AboutPicture::DiceTower:
      return {79, 118};
    case AboutPicture::CardTable:
      return {150, 87};
    case AboutPicture::None:
      break;
  }
  // Reached for None and for a value outside the enum.
  return {0, 0};
}

// Sets picture and size together, so that no image keeps the size of the picture before.
void ShowPicture(AboutImage& image, AboutPicture picture) {
  const PictureSize size = SizeOf(picture);
  image.picture = picture;
  image.width = size.width;
  image.height = size.height;
}

}  // namespace

void ShowAbout(Windows& windows) {
  windows.aboutWindow.visible = true;
}

void ClickAboutImage(AboutWindowModel& about) {
  ShowPicture(about.swapPicture, about.nextPictureStore.picture);
  ShowPicture(about.nextPictureStore, about.lastPictureStore.picture);
  ShowPicture(about.lastPictureStore, about.swapPicture.picture);
}

void CloseAbout(Windows& windows) {
  windows.aboutWindow.visible = false;
  windows.mainWindow.visible = true;
}

void ShowRules(Windows& windows) {
  windows.rulesWindow.visible = true;
}

void CloseRules(Windows& windows) {
  windows.rulesWindow.visible = false;
}

}  // namespace ruvello
