/*
 * Shows one picture at its own size or stretched, and turns a left press followed by a release
 * inside the widget into one clicked signal.
 */
#include "ui/kit/picture_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace ruvello {

PictureView::PictureView(QWidget* parent, int index) : QWidget(parent), index_(index) {}

void PictureView::setPicture(const Picture& picture) {
  // An equal picture causes no repaint, so setting the same one again and again is cheap.
  if (picture == picture_) return;
  picture_ = picture;
  update();
}

void PictureView::setStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  update();
}

void PictureView::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect target = stretch_ ? rect() : QRect(QPoint(0, 0), picture_.size());
  painter.drawPixmap(target, picture_.pixmapFor(target.size(), devicePixelRatioF()));
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressed_ = true;
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) {
    event->ignore();
    return;
  }
  // The press ends wherever the button comes up; dragging off the box first cancels the click.
  pressed_ = false;
  if (rect().contains(event->position().toPoint())) emit clicked(index_);
}

}  // namespace ruvello
