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
    case AboutPicture::PictureA:
      return {79, 118};
    case AboutPicture::PictureB:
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
  Form2Model& form2 = game.windows.Form2;
  form2.Check[player].value = checked ? 1 : 0;
  form2.Text[player].text = checked ? "D" + std::to_string(player) : "";
}

void AnswerYes(Game& game) {
  game.state.confirmAnswer = 0;
  game.windows.Form5.visible = false;
}

void AnswerNo(Game& game) {
  game.state.confirmAnswer = 1;
  game.windows.Form5.visible = false;
}

void ShowAbout(Game& game) {
  game.windows.Form6.visible = true;
}

void ClickAboutImage(Game& game) {
  Form6Model& form6 = game.windows.Form6;
  ShowPicture(form6.Image1, form6.Image3.picture);
  ShowPicture(form6.Image3, form6.Image4.picture);
  ShowPicture(form6.Image4, form6.Image1.picture);
}

void CloseAbout(Game& game) {
  game.windows.Form6.visible = false;
  game.windows.Form1.visible = true;
}

}  // namespace ruvello
