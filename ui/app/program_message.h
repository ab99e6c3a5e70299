#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace ruvello {

// A message of the program itself (a data file that cannot be used, a second copy), in the
// game's own look and font, standing where `place` stands (a window that may be hidden),
// inside the screen. Returns when the player has closed it.
void ShowProgramMessage(const QWidget& place, QMessageBox::Icon icon, const QString& text);

// A question of the program itself, in the same look: true for "Yes", the default button.
bool AskProgramQuestion(const QWidget& place, const QString& text);

}  // namespace ruvello
