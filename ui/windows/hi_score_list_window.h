#pragma once

#include <QLabel>

#include "ui/kit/button_3d.h"
#include "ui/kit/list_box.h"
#include "ui/kit/picture_box.h"
#include "ui/windows/dialog_window.h"
#include "view/windows.h"

namespace ruvello {

// The hi-score list with its "Reset" and "<< Back".
class HiScoreListWindow : public DialogWindow {
  Q_OBJECT

 public:
  explicit HiScoreListWindow(MainWindow* owner);

  void sync(const HiScoreListWindowModel& model);

  ListBox* list = nullptr;
  QLabel* pointsHeading = nullptr;     // "Points"
  QLabel* nameHeading = nullptr;       // "Name"
  QLabel* placeHeading = nullptr;      // "Place"
  Button3D* resetButton = nullptr;     // "Reset"
  PictureBox* resetStripes = nullptr;  // warning stripes behind "Reset"
  Button3D* backButton = nullptr;      // "<< Back"
};

}  // namespace ruvello
