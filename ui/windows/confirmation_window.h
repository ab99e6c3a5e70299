#pragma once

#include <QLabel>
#include <QWidget>

#include "game/windows.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"

namespace ruvello {

// The confirmation after a computer's entry: "Yes" keeps it, "No" takes it back.
class ConfirmationWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ConfirmationWindow(QWidget* parent = nullptr);

  void sync(const ConfirmationWindowModel& model);

  QLabel* settingsHint = nullptr;
  Button3D* yesButton = nullptr;  // "Yes"
  Button3D* noButton = nullptr;   // "No"
  Panel3D* question = nullptr;
};

}  // namespace ruvello
