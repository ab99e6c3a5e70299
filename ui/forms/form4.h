#pragma once

#include <QWidget>

#include "game/windows.h"
#include "ui/kit/ss_command.h"
#include "ui/kit/ss_panel.h"

namespace ruvello {

// The hi-score announcement: one line of text and "Ok".
class Form4 : public QWidget {
  Q_OBJECT

 public:
  explicit Form4(QWidget* parent = nullptr);

  void sync(const Form4Model& model);

  SSCommand* SSCommand1 = nullptr;  // "Ok"
  SSPanel* SSPanel1 = nullptr;      // the announcement
};

}  // namespace ruvello
