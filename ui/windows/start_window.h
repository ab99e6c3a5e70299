#pragma once

#include "ui/kit/button_3d.h"
#include "ui/kit/picture.h"
#include "ui/kit/picture_box.h"
#include "ui/windows/dialog_window.h"
#include "view/windows.h"

namespace ruvello {

// The notice in the player's language: the designed picture with its words drawn again in
// the translation, in the picture's faces and places; the English is the picture itself.
Picture NoticeInTheLanguage(const Picture& designed);
// The size in pixels at which the translated paragraphs fit above the notice's last line,
// from the designed 12 down to 10; 0 when they do not fit even at 10.
int NoticeTextPixels();

// The start window: the notice, the program card and "OK".
class StartWindow : public DialogWindow {
  Q_OBJECT

 public:
  StartWindow();

  void sync(const StartWindowModel& model);

  Button3D* okButton = nullptr;  // "OK"
  PictureBox* notice = nullptr;
  PictureBox* nameAndVersion = nullptr;
};

}  // namespace ruvello
