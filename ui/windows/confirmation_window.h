#pragma once

#include <QLabel>

#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/windows/dialog_window.h"

namespace ruvello {

// The confirmation after a computer's entry: "Yes" keeps it, "No" takes it back.
class ConfirmationWindow : public DialogWindow {
  Q_OBJECT

 public:
  explicit ConfirmationWindow(MainWindow* owner);

  // Asks modally and returns the answer: "Yes" keeps the entry (true), "No" takes it back; the
  // close box and Escape keep it too, whatever was answered before.
  bool ask();

  QLabel* settingsHint = nullptr;
  Button3D* yesButton = nullptr;  // "Yes"
  Button3D* noButton = nullptr;   // "No"
  Panel3D* question = nullptr;

 private:
  void answer(bool keep);

  bool keep_ = true;  // the answer to this question
};

}  // namespace ruvello
