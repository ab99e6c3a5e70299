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
// and Undo. Each control keeps its tip as its tooltip text, in line with the state. The tip
// shows in a tip window of its own in the part of the window between the dice, the sheet and
// the Tip's preview, so that while the player throws it hides none of them.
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
  void show(QWidget* control);
  void hide();
  QPoint placeOf(const QWidget& control, QSize tip) const;

  MainWindow& form_;
  TipWindow tip_;
  QPointer<QWidget> shownFor_;
  QTimer hideTimer_;
};

}  // namespace ruvello
