#pragma once

#include <string>

#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/windows/dialog_window.h"

namespace ruvello {

// The hi-score announcement at a game's end: one line of text, "Ok" and "Review the game".
class AnnouncementWindow : public DialogWindow {
  Q_OBJECT

 public:
  explicit AnnouncementWindow(MainWindow* owner);

  // Shows `text` modally and returns once the player has read it ("Ok", Return, Escape or the
  // close box): true when they asked to review the game.
  bool tell(const std::string& text);
  // The text it shows (also while hidden, for its pictures and its screen-reader name).
  void setText(const std::string& text);

  Button3D* okButton = nullptr;      // "Ok"
  Button3D* reviewButton = nullptr;  // "Review the game"
  Panel3D* message = nullptr;        // who reached which place

 private:
  bool reviewAsked_ = false;
};

}  // namespace ruvello
