#pragma once

#include "ui/kit/button_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/windows/dialog_window.h"
#include "view/windows.h"

namespace ruvello {

// The start notice is a picture of words; in another language than English its words are drawn
// again over it. This is the size in pixels at which the paragraphs fit above its last line, from
// the designed 12 down to 10; 0 when they do not fit even at 10.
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
