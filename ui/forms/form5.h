#pragma once

#include <QLabel>
#include <QWidget>

#include "game/windows.h"
#include "ui/kit/ss_command.h"
#include "ui/kit/ss_panel.h"

namespace ruvello {

// The confirmation after a computer's entry: "Yes" keeps it, "No" takes it back.
class Form5 : public QWidget {
  Q_OBJECT

 public:
  explicit Form5(QWidget* parent = nullptr);

  void sync(const Form5Model& model);

  QLabel* Label1 = nullptr;
  SSCommand* SSCommand2 = nullptr;  // "Yes"
  SSCommand* SSCommand1 = nullptr;  // "No"
  SSPanel* SSPanel1 = nullptr;      // the question
};

}  // namespace ruvello
