#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include "game/state.h"
#include "ui/kit/tip_window.h"

namespace ruvello {

class MainWindow;

// The tips of the main window's controls: the category buttons, "Throw", the dice, "Reset hold"
// and Undo. The fixed tips are the controls' tooltip texts; a category's, which tells what the
// dice would score, is worked out from the state as last drawn. The tip shows in a tip window
// of its own in the part of the window between the dice, the sheet and the Tip's preview, so
// that while the player throws it hides none of them.
class MainWindowTips : public QObject {
  Q_OBJECT

 public:
  explicit MainWindowTips(MainWindow& form);

  void sync(const GameState& state);

  // Where the tips stand, in the coordinates of the window's client area.
  QRect tipArea() const;

  TipWindow& tipWindow() { return tip_; }
  // The control whose tip is showing, or null.
  const QWidget* shownFor() const { return tip_.isVisible() ? shownFor_.data() : nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString tipOf(const QWidget& control) const;
  void show(QWidget* control);
  void hide();
  QPoint placeOf(const QWidget& control, QSize tip) const;

  MainWindow& form_;
  const GameState* state_ = nullptr;  // as last drawn
  TipWindow tip_;
  QPointer<QWidget> shownFor_;
  QTimer hideTimer_;
};

}  // namespace ruvello
