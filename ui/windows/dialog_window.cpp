/*
 * Gives the game's small windows their common life: building, opening beside the owner, closing
 * and the keyboard. A derived window calls beginLayout(), makes its controls and then calls
 * finishLayout(), which stores the designed place that open() starts from. After that syncShown()
 * is the one gate to open() and shut(); runModal() and closeEvent() pass through it too, so focus
 * is handled alike however the window closes.
 */
#include "ui/windows/dialog_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

#include "ui/kit/button_3d.h"
#include "ui/look.h"
#include "ui/windows/controls.h"
#include "ui/windows/layout.h"
#include "ui/windows/main_window.h"

namespace ruvello {

namespace {

QMargins FrameOf(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

}  // namespace

// The right and bottom edges are corrected first so that left and top have the last word. With 0
// to 799 available, a 900 wide window at 50 is moved left to -100 by the first test and back to 0
// by the third.
QRect OpeningPlace(const QRect& designedClient, const QPoint& ownerMovedBy, const QMargins& frame,
                   const QRect& available) {
  QRect outer = designedClient.translated(ownerMovedBy).marginsAdded(frame);
  if (outer.right() > available.right()) outer.moveRight(available.right());
  if (outer.bottom() > available.bottom()) outer.moveBottom(available.bottom());
  if (outer.left() < available.left()) outer.moveLeft(available.left());
  if (outer.top() < available.top()) outer.moveTop(available.top());
  return outer.marginsRemoved(frame);
}

DialogWindow::DialogWindow(MainWindow* owner)
    : QWidget(owner, owner != nullptr ? Qt::Dialog | kFixedBorder : kFixedWindow), owner_(owner) {}

void DialogWindow::beginLayout(const WindowLine& window) {
  setObjectName(window.name);
  setWindowTitle(TitleShown(window));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
}

void DialogWindow::finishLayout(const WindowLine& window) {
  ApplyClassicLook(this, Colour(window.background));
  placeAt(PixelsOf(window.client));
}

void DialogWindow::placeAt(const QRect& designedClient) {
  // Kept apart from the geometry, which changes when the player drags the window: each opening is
  // worked out from the designed place again.
  designedClient_ = designedClient;
  setFixedSize(designedClient.size());
  setGeometry(designedClient);
}

void DialogWindow::syncShown(bool shown) {
  // Without this test a repeated sync would move an open window back to its place and take the
  // focus again.
  if (shown == !isHidden()) return;
  if (shown) {
    open();
  } else {
    shut();
  }
}

void DialogWindow::runModal() {
  // Qt applies a change of modality only when the window is next shown, so this comes before
  // syncShown().
  setWindowModality(Qt::ApplicationModal);
  syncShown(true);
  while (!isHidden()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // Runs before the base class so that shut() can still see whether this window is the active one.
  syncShown(false);
  QWidget::closeEvent(event);
}

void DialogWindow::open() {
  // The frame of the main window stands for this one's, which is not known before it is shown.
  const QWidget& placedBy = owner_ != nullptr ? static_cast<const QWidget&>(*owner_) : *this;
  const QScreen* screen = placedBy.screen();
  if (screen != nullptr) {
    setGeometry(OpeningPlace(designedClient_, owner_ != nullptr ? owner_->movedBy() : QPoint(),
                             FrameOf(placedBy), screen->availableGeometry()));
  }
  show();
  QWidget* focus = openingFocus_ != nullptr ? openingFocus_ : defaultButton_;
  if (focus != nullptr) {
    focus->setFocus(Qt::OtherFocusReason);
    if (auto* text = qobject_cast<QLineEdit*>(focus)) text->selectAll();
  }
  raise();
  activateWindow();
}

void DialogWindow::shut() {
  // Read before hide(), which takes the activation away. When no window of the program is active,
  // the focus is handed back as well.
  const bool hadFocus = isActiveWindow() || QApplication::activeWindow() == nullptr;
  hide();
  QWidget* back = focusReturn_ != nullptr && focusReturn_->isVisible() ? focusReturn_ : owner_;
  if (hadFocus && back != nullptr && back->isVisible()) back->activateWindow();
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // One press, one click: a held key must not answer the next window too.
      if (event->isAutoRepeat()) return;
      // A focused control of another kind, such as a text box, leaves the press to the default
      // button.
      auto* focused = qobject_cast<Button3D*>(focusWidget());
      Button3D* button = focused != nullptr ? focused : defaultButton_;
      if (button != nullptr) button->click();
      return;
    }
    case Qt::Key_Escape:
      close();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace ruvello
