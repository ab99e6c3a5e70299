#pragma once

#include <QWidget>

#include "game/windows.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/picture_box.h"

namespace ruvello {

// The start window: the notice, the program card and "OK".
class StartWindow : public QWidget {
  Q_OBJECT

 public:
  explicit StartWindow(QWidget* parent = nullptr);

  void sync(const StartWindowModel& model);

  Button3D* okButton = nullptr;  // "OK"
  PictureBox* notice = nullptr;
  PictureBox* nameAndVersion = nullptr;
};

}  // namespace ruvello
