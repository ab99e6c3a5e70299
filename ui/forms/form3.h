#pragma once

#include <QLabel>
#include <QWidget>

#include "game/windows.h"
#include "ui/kit/list_box.h"
#include "ui/kit/picture_view.h"
#include "ui/kit/ss_command.h"

namespace ruvello {

// The hi-score list with its "Reset" and "<< Back".
class Form3 : public QWidget {
  Q_OBJECT

 public:
  explicit Form3(QWidget* parent = nullptr);

  void sync(const Form3Model& model);

  ListBox* List1 = nullptr;
  QLabel* Label3 = nullptr;         // "Points"
  QLabel* Label2 = nullptr;         // "Name"
  QLabel* Label1 = nullptr;         // "Place"
  SSCommand* SSCommand3 = nullptr;  // "Reset"
  PictureView* Image1 = nullptr;    // warning stripes behind "Reset"
  SSCommand* SSCommand1 = nullptr;  // "<< Back"
};

}  // namespace ruvello
