#pragma once

#include <QWidget>

#include "game/windows.h"
#include "ui/kit/picture_view.h"
#include "ui/kit/ss_command.h"

namespace ruvello {

// The start window: the notice, the program card and "OK".
class Form7 : public QWidget {
  Q_OBJECT

 public:
  explicit Form7(QWidget* parent = nullptr);

  void sync(const Form7Model& model);

  SSCommand* SSCommand1 = nullptr;  // "OK"
  PictureView* Image1 = nullptr;    // start notice
  PictureView* Image2 = nullptr;    // name and version
};

}  // namespace ruvello
