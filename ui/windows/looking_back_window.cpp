/*
 * Gives a window beside its owner the program's icon and default font, and closes it on Escape.
 */
#include "ui/windows/looking_back_window.h"

#include <QKeyEvent>

#include "ui/look.h"
#include "ui/windows/controls.h"

namespace ruvello {

LookingBackWindow::LookingBackWindow(QWidget* owner, const QString& name, const QString& title)
    : QWidget(owner, Qt::Window | kFixedBorder) {
  setObjectName(name);
  setWindowTitle(title);
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
}

void LookingBackWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  // Other keys keep QWidget's own handling; Escape stops above.
  QWidget::keyPressEvent(event);
}

}  // namespace ruvello
