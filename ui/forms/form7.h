#pragma once

#include <QWidget>

#include "game/windows.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/picture_box.h"

namespace ruvello {

// The start window: the notice, the program card and "OK".
class Form7 : public QWidget {
  Q_OBJECT

 public:
  explicit Form7(QWidget* parent = nullptr);

  void sync(const Form7Model& model);

  Button3D* SSCommand1 = nullptr;  // "OK"
  PictureBox* Image1 = nullptr;    // start notice
  PictureBox* Image2 = nullptr;    // name and version
};

}  // namespace ruvello
