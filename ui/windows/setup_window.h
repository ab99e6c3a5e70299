#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <array>

#include "game/constants.h"
#include "game/windows.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/windows/dialog_window.h"

namespace ruvello {

// The player set-up: a name box and a "Computer" box per seat, and "OK".
class SetupWindow : public DialogWindow {
  Q_OBJECT

 public:
  explicit SetupWindow(MainWindow* owner);

  void sync(const SetupWindowModel& model);

  Button3D* okButton = nullptr;

  // By seat 1..4, slot 0 unused; each name box lies in its seat's panel.
  std::array<QCheckBox*, kMaxPlayers + 1> computerBoxes{};
  std::array<Panel3D*, kMaxPlayers + 1> seatPanels{};
  std::array<QLineEdit*, kMaxPlayers + 1> nameBoxes{};
};

}  // namespace ruvello
