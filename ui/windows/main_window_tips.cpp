#include "ui/windows/main_window_tips.h"

#include <QEvent>
#include <algorithm>

#include "ui/look.h"
#include "ui/windows/controls.h"
#include "ui/windows/main_window.h"
#include "view/rules.h"

namespace ruvello {

namespace {

// Room between a tip and what it must not hide.
constexpr int kGap = 2;

void SetTip(QWidget* control, const QString& tip) {
  if (control->toolTip() != tip) control->setToolTip(tip);
}

}  // namespace

MainWindowTips::MainWindowTips(MainWindow& form) : QObject(&form), form_(form) {
  tip_.setFont(WindowDefaultFont());
  hideTimer_.setSingleShot(true);
  connect(&hideTimer_, &QTimer::timeout, this, &MainWindowTips::hide);

  SetTip(form.throwButton, Text(ThrowTip()));
  SetTip(form.resetHoldButton, Text(ResetHoldTip()));
  SetTip(form.undoButton, Text(UndoTip()));
  for (int die = 1; die <= kDiceCount; ++die) {
    SetTip(form.dice[static_cast<std::size_t>(die)], QString::fromStdString(DieTip(die)));
  }
  form.installEventFilter(this);
  for (QWidget* control :
       {static_cast<QWidget*>(form.throwButton), static_cast<QWidget*>(form.resetHoldButton),
        static_cast<QWidget*>(form.undoButton)}) {
    control->installEventFilter(this);
  }
  for (int die = 1; die <= kDiceCount; ++die) {
    form.dice[static_cast<std::size_t>(die)]->installEventFilter(this);
  }
  for (Button3D* button : form.categoryButtons) button->installEventFilter(this);
}

void MainWindowTips::sync(const GameState& state) {
  state_ = &state;
  // A tip that shows stays true to the dice, also when they change under the mouse.
  if (shownFor_ != nullptr && tip_.isVisible() && tip_.text() != tipOf(*shownFor_)) {
    show(shownFor_);
  }
}

QString MainWindowTips::tipOf(const QWidget& control) const {
  // What a category's dice would score is worked out only when its tip shows: the dice change
  // at every throw, the tips are seldom asked for.
  for (std::size_t button = 0; button < form_.categoryButtons.size(); ++button) {
    if (&control != form_.categoryButtons[button]) continue;
    if (state_ == nullptr) return {};
    return QString::fromStdString(CategoryTip(*state_, static_cast<Category>(button)));
  }
  return control.toolTip();
}

QRect MainWindowTips::tipArea() const {
  const int sheetLeft = form_.categoryButtons[0]->x();
  const int diceBottom = form_.dieFrames[1]->geometry().bottom();
  const int previewTop = form_.previewFrame->y();
  return {QPoint(kGap, diceBottom + 1 + kGap), QPoint(sheetLeft - 1 - kGap, previewTop - 1 - kGap)};
}

QPoint MainWindowTips::placeOf(const QWidget& control, QSize tip) const {
  const QRect area = tipArea();
  const QRect at(control.mapTo(form_.surface, QPoint(0, 0)), control.size());
  QPoint place;
  if (at.left() > area.right()) {
    // The sheet's buttons: just left of the sheet.
    place = QPoint(area.right() + 1 - tip.width(), at.top());
  } else if (at.bottom() < area.top()) {
    // The dice: just below them.
    place = QPoint(at.left(), area.top());
  } else if (at.right() + kGap + tip.width() <= area.right()) {
    place = QPoint(at.right() + 1 + kGap, at.top());
  } else {
    place = QPoint(at.left(), at.bottom() + 1 + kGap);
  }
  place.setX(
      std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - tip.width())));
  place.setY(
      std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - tip.height())));
  return form_.surface->mapToGlobal(place);
}

void MainWindowTips::show(QWidget* control) {
  const QString text = tipOf(*control);
  if (text.isEmpty() || !control->isVisible()) {
    hide();
    return;
  }
  shownFor_ = control;
  tip_.setTip(text, tipArea().width());
  tip_.move(placeOf(*control, tip_.size()));
  tip_.show();
  tip_.raise();
  // Ten seconds, and a little longer for a longer text, as a desktop's own tips stay.
  hideTimer_.start(10000 + 40 * static_cast<int>(text.size()));
}

void MainWindowTips::hide() {
  hideTimer_.stop();
  tip_.hide();
  shownFor_ = nullptr;
}

bool MainWindowTips::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip:
      if (watched != &form_) {
        show(static_cast<QWidget*>(watched));
        return true;
      }
      break;
    // Keys leave it: a throw by "k" under the mouse changes what the tip tells, not whether.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      hide();
      break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
    case QEvent::Move:
      if (watched == shownFor_ || watched == &form_) hide();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ruvello
