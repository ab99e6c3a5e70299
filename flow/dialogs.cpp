/*
 * Opens and closes the About and rules windows by setting visibility flags on the game's window
 * models, and keeps each About picture's size in step with its kind.
 */
#include "flow/dialogs.h"

#include <string>

#include "game/game.h"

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
  return {0, 0};
}

void ShowPicture(AboutImage& image, AboutPicture picture) {
  const PictureSize size = SizeOf(picture);
  image.picture = picture;
  image.width = size.width;
  image.height = size.height;
}

}  // namespace

void ShowAbout(Game& game) {
  game.windows.aboutWindow.visible = true;
}

// The shown picture and the stored one change places through swapPicture. With DiceTower next and
// CardTable last, the click leaves CardTable next and DiceTower last, so a second click restores
// the first order.
void ClickAboutImage(Game& game) {
  AboutWindowModel& about = game.windows.aboutWindow;
  ShowPicture(about.swapPicture, about.nextPictureStore.picture);
  ShowPicture(about.nextPictureStore, about.lastPictureStore.picture);
  ShowPicture(about.lastPictureStore, about.swapPicture.picture);
}

void CloseAbout(Game& game) {
  game.windows.aboutWindow.visible = false;
  game.windows.mainWindow.visible = true;
}

void ShowRules(Game& game) {
  game.windows.rulesWindow.visible = true;
}

void CloseRules(Game& game) {
  game.windows.rulesWindow.visible = false;
}

}  // namespace ruvello
