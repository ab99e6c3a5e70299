#pragma once

#include <QString>
#include <QWidget>

class QKeyEvent;

namespace ruvello {

// A window for looking back at games (the review, the statistics): a window of its own beside
// the main window, not modal, in the game's look and font; Escape closes it as its close box
// does.
class LookingBackWindow : public QWidget {
  Q_OBJECT

 public:
  LookingBackWindow(QWidget* owner, const QString& name, const QString& title);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ruvello
