/*
 * Paints a picture at its own size or stretched over the control, and turns a left press and
 * release, the space bar or a call of click() into the clicked signal. The setters with a visible
 * or spoken effect return early on an unchanged value. A mouse click emits directly, while the
 * space bar and click() first pass the TakesClicks check.
 */
#include "ui/kit/picture_box.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "ui/kit/accessibility.h"

namespace ruvello {

PictureBox::PictureBox(QWidget* parent, int index) : QWidget(parent), index_(index) {
  InstallKitAccessibility();
}

void PictureBox::setPicture(const Picture& picture) {
  if (picture == picture_) return;
  picture_ = picture;
  update();
}

void PictureBox::setStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  update();
}

void PictureBox::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  // Nothing in paintEvent depends on the checked state, so only accessibility clients are told and
  // no repaint is asked for.
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void PictureBox::click() {
  if (TakesClicks(*this)) emit clicked(index_);
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect target = stretch_ ? rect() : QRect(QPoint(0, 0), picture_.size());
  painter.drawPixmap(target, picture_.pixmapFor(target.size(), devicePixelRatioF()));
  if (hasFocus()) {
    // A solid ring inside the edge, plain on a white die and on its grey frame.
    const int width = qMax(3, height() / 11);
    painter.setPen(QPen(QColor(0, 0, 128), width));
    // The pen straddles the rectangle's line: at height 66 it is 6 wide and the line runs from 3
    // to 63, so the ring fills 0 to 66 and none is clipped.
    painter.drawRect(rect().adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
  }
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  if (actsAsButton_ && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    // A held key is swallowed but clicks only once.
    if (!event->isAutoRepeat()) click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressed_ = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) {
    event->ignore();
    return;
  }
  // Cleared even when the release is outside, which cancels the click.
  pressed_ = false;
  if (rect().contains(event->position().toPoint())) emit clicked(index_);
}

}  // namespace ruvello
