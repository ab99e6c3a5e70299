/*
 * Shows one line of text modally and reports which way the player left it. Both buttons hide the
 * window, but only the review button sets `reviewAsked_` first, which `tell` returns once
 * `runModal` ends.
 */
#include "ui/windows/announcement_window.h"

#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/look.h"
#include "ui/windows/controls.h"
#include "ui/windows/layout.h"
#include "view/one_line_text.h"

namespace ruvello {

AnnouncementWindow::AnnouncementWindow(MainWindow* owner) : DialogWindow(owner) {
  const AnnouncementWindowLayout& layout = AnnouncementLayout();
  beginLayout(layout.window);
  message = MakePanel(this, layout.message);
  message->setOneLine(Qt::ElideMiddle);  // the place shows, however long the name
  okButton = MakeCommand(this, layout.okButton);
  reviewButton = MakeCommand(this, layout.reviewButton);
  finishLayout(layout.window);
  setDefaultButton(okButton);
  connect(okButton, &Button3D::clicked, this, [this] { syncShown(false); });
  connect(reviewButton, &Button3D::clicked, this, [this] {
    reviewAsked_ = true;
    syncShown(false);
  });
}

void AnnouncementWindow::setText(const std::string& text) {
  // The message carries a player's name.
  message->setCaption(Text(OneLineText(text)));
}

bool AnnouncementWindow::tell(const std::string& text) {
  setText(text);
  // The window can be used again, so an earlier request for a review must not count when this one
  // is closed without a button.
  reviewAsked_ = false;
  runModal();
  return reviewAsked_;
}

}  // namespace ruvello
