#include "ui/app/program_message.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <utility>

#include "ui/look.h"

namespace ruvello {

namespace {

// Centred on `place`, then moved inside the screen's available area.
QPoint CentredOn(const QRect& place, const QSize& size, const QRect& screen) {
  QRect box(QPoint(0, 0), size);
  box.moveCenter(place.center());
  if (box.right() > screen.right()) box.moveRight(screen.right());
  if (box.bottom() > screen.bottom()) box.moveBottom(screen.bottom());
  if (box.left() < screen.left()) box.moveLeft(screen.left());
  if (box.top() < screen.top()) box.moveTop(screen.top());
  return box.topLeft();
}

// Returns the button that closed the box.
QMessageBox::StandardButton RunBox(const QWidget& place, QMessageBox::Icon icon,
                                   const QString& text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, kProgramTitle, text, buttons);
  box.setDefaultButton(defaultButton);
  // The buttons in the player's language, as the game's own windows speak it.
  const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
      {QMessageBox::Ok, QT_TRANSLATE_NOOP("Window", "OK")},
      {QMessageBox::Yes, QT_TRANSLATE_NOOP("Window", "&Yes")},
      {QMessageBox::No, QT_TRANSLATE_NOOP("Window", "&No")}};
  for (const auto& [button, caption] : captions) {
    if (QAbstractButton* shown = box.button(button)) {
      shown->setText(QCoreApplication::translate("Window", caption));
    }
  }
  box.setWindowIcon(ProgramIcon());
  box.setFont(WindowDefaultFont());
  ApplyClassicLook(&box, Colour(kLightGrey));
  // The box takes its final size as it is shown: placed after that, before its loop runs.
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  QScreen* screen = place.screen() != nullptr ? place.screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    box.move(CentredOn(place.frameGeometry(), box.size(), screen->availableGeometry()));
  }
  box.exec();
  return box.standardButton(box.clickedButton());
}

}  // namespace

void ShowProgramMessage(const QWidget& place, QMessageBox::Icon icon, const QString& text) {
  RunBox(place, icon, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool AskProgramQuestion(const QWidget& place, const QString& text) {
  // Escape and the close box mean "No".
  return RunBox(place, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace ruvello
