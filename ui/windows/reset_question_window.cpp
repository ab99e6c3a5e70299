#include "ui/windows/reset_question_window.h"

#include "ui/look.h"
#include "ui/windows/controls.h"
#include "ui/windows/layout.h"

namespace ruvello {

ResetQuestionWindow::ResetQuestionWindow(MainWindow* owner, QWidget* asker) : DialogWindow(owner) {
  const ResetQuestionWindowLayout& layout = ResetQuestionLayout();
  beginLayout(layout.window);
  question = MakePanel(this, layout.question);
  // "No" first: the answer the window opens with, and the first Tab stop.
  noButton = MakeCommand(this, layout.noButton);
  yesButton = MakeCommand(this, layout.yesButton);
  finishLayout(layout.window);
  setDefaultButton(noButton);
  setFocusReturn(asker);
  connect(yesButton, &Button3D::clicked, this, [this] {
    reset_ = true;
    syncShown(false);
  });
  connect(noButton, &Button3D::clicked, this, [this] { syncShown(false); });
}

bool ResetQuestionWindow::ask() {
  // Each question starts from "No": the close box and Escape answer nothing else.
  reset_ = false;
  runModal();
  return reset_;
}

}  // namespace ruvello
