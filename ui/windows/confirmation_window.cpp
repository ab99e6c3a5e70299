#include "ui/windows/confirmation_window.h"

#include <QLabel>

#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/look.h"
#include "ui/windows/controls.h"
#include "ui/windows/layout.h"

namespace ruvello {

ConfirmationWindow::ConfirmationWindow(MainWindow* owner) : DialogWindow(owner) {
  const ConfirmationWindowLayout& layout = ConfirmationLayout();
  beginLayout(layout.window);
  question = MakePanel(this, layout.question);
  noButton = MakeCommand(this, layout.noButton);
  yesButton = MakeCommand(this, layout.yesButton);
  settingsHint = MakeLabel(this, layout.settingsHint);
  finishLayout(layout.window);
  setDefaultButton(yesButton);
  connect(yesButton, &Button3D::clicked, this, [this] { answer(true); });
  connect(noButton, &Button3D::clicked, this, [this] { answer(false); });
}

bool ConfirmationWindow::ask() {
  // Only "No" takes an entry back: a player who closes the question without answering it has
  // not asked for that, even after a "No" to an earlier one.
  keep_ = true;
  runModal();
  return keep_;
}

void ConfirmationWindow::answer(bool keep) {
  keep_ = keep;
  syncShown(false);
}

}  // namespace ruvello
