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

void ChangeSetupCheckBox(Game& game, int player, bool checked) {
  if (player < 1 || player > kMaxPlayers) return;
  SetupWindowModel& setup = game.windows.setupWindow;
  setup.computerBoxes[player].value = checked ? 1 : 0;
  setup.nameBoxes[player].text = checked ? "D" + std::to_string(player) : "";
}

void AnswerYes(Game& game) {
  game.state.entryDeclined = false;
  game.windows.confirmationWindow.visible = false;
}

void AnswerNo(Game& game) {
  game.state.entryDeclined = true;
  game.windows.confirmationWindow.visible = false;
}

void ShowAbout(Game& game) {
  game.windows.aboutWindow.visible = true;
}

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
