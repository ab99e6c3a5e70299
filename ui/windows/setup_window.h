#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>
#include <array>

#include "game/constants.h"
#include "game/windows.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"

namespace ruvello {

// The player set-up: a name box and a "Computer" box per seat, and "OK".
class SetupWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SetupWindow(QWidget* parent = nullptr);

  void sync(const SetupWindowModel& model);

  QCheckBox* Check4 = nullptr;
  QCheckBox* Check3 = nullptr;
  QCheckBox* Check2 = nullptr;
  QCheckBox* Check1 = nullptr;
  Button3D* SSCommand1 = nullptr;  // "OK"
  Panel3D* SSPanel4 = nullptr;
  QLineEdit* Text4 = nullptr;
  Panel3D* SSPanel3 = nullptr;
  QLineEdit* Text3 = nullptr;
  Panel3D* SSPanel2 = nullptr;
  QLineEdit* Text2 = nullptr;
  Panel3D* SSPanel1 = nullptr;
  QLineEdit* Text1 = nullptr;

  // The name boxes and check boxes by seat 1..4; slot 0 unused.
  std::array<QLineEdit*, kMaxPlayers + 1> Text{};
  std::array<QCheckBox*, kMaxPlayers + 1> Check{};
};

}  // namespace ruvello
