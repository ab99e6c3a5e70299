#pragma once

#include "ui/kit/button_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/windows/dialog_window.h"
#include "view/windows.h"

namespace ruvello {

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
