/*
 * Shows a picture at its own size or stretched over the widget, and turns a left press and release
 * into a click. Mouse clicks are signalled directly, while click() first asks whether the control
 * can be clicked.
 */
#include "ui/kit/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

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

void PictureBox::click() {
  if (TakesClicks(*this)) emit clicked(index_);
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect target = stretch_ ? rect() : QRect(QPoint(0, 0), picture_.size());
  // The pixmap is chosen for the drawn size: a 32-pixel picture stretched to 48 at ratio 1 uses
  // its double-density pixels if it has them.
  painter.drawPixmap(target, picture_.pixmapFor(target.size(), devicePixelRatioF()));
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
  pressed_ = false;
  // Letting go outside the box cancels the click.
  if (rect().contains(event->position().toPoint())) emit clicked(index_);
}

}  // namespace ruvello
