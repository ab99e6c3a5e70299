#pragma once

#include <QLabel>

#include "game/windows.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/windows/dialog_window.h"

namespace ruvello {

// The confirmation after a computer's entry: "Yes" keeps it, "No" takes it back.
class ConfirmationWindow : public DialogWindow {
  Q_OBJECT

 public:
  explicit ConfirmationWindow(MainWindow* owner);

  void sync(const ConfirmationWindowModel& model);

  QLabel* settingsHint = nullptr;
  Button3D* yesButton = nullptr;  // "Yes"
  Button3D* noButton = nullptr;   // "No"
  Panel3D* question = nullptr;
};

}  // namespace ruvello
