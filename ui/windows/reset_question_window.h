#pragma once

#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/windows/dialog_window.h"

namespace ruvello {

// The question before "Reset" of the hi-score list wipes its 100 places: "Yes" resets them,
// "No" keeps them. "No" has the focus when it opens, so that Return, like Escape and the close
// box, keeps the list unless the player moved to "Yes".
class ResetQuestionWindow : public DialogWindow {
  Q_OBJECT

 public:
  // `asker` is the hi-score list, which has the focus again when the question goes.
  ResetQuestionWindow(MainWindow* owner, QWidget* asker);

  // Asks modally and returns the answer: true only for "Yes".
  bool ask();

  Panel3D* question = nullptr;
  Button3D* noButton = nullptr;   // "No"
  Button3D* yesButton = nullptr;  // "Yes"

 private:
  bool reset_ = false;
};

}  // namespace ruvello
