#pragma once

#include "game/windows.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/windows/dialog_window.h"

namespace ruvello {

// The hi-score announcement: one line of text and "Ok".
class AnnouncementWindow : public DialogWindow {
  Q_OBJECT

 public:
  explicit AnnouncementWindow(MainWindow* owner);

  void sync(const AnnouncementWindowModel& model);

  Button3D* okButton = nullptr;  // "Ok"
  Panel3D* message = nullptr;    // who reached which place
};

}  // namespace ruvello
