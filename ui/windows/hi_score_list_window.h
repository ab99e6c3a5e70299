#pragma once

#include <QLabel>
#include <QWidget>

#include "game/windows.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/list_box.h"
#include "ui/kit/picture_box.h"

namespace ruvello {

// The hi-score list with its "Reset" and "<< Back".
class HiScoreListWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HiScoreListWindow(QWidget* parent = nullptr);

  void sync(const HiScoreListWindowModel& model);

  ListBox* List1 = nullptr;
  QLabel* Label3 = nullptr;        // "Points"
  QLabel* Label2 = nullptr;        // "Name"
  QLabel* Label1 = nullptr;        // "Place"
  Button3D* SSCommand3 = nullptr;  // "Reset"
  PictureBox* Image1 = nullptr;    // warning stripes behind "Reset"
  Button3D* SSCommand1 = nullptr;  // "<< Back"
};

}  // namespace ruvello
