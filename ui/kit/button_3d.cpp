#include "ui/kit/button_3d.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/kit/accessibility.h"
#include "ui/kit/bevel.h"

namespace ruvello {

Button3D::Button3D(QWidget* parent, int index) : QWidget(parent), index_(index) {
  InstallKitAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);  // mouse moves are reported without a button held
}

void Button3D::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
  if (accessibleName().isEmpty()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void Button3D::setForeColour(const QColor& colour) {
  if (colour == foreColour_) return;
  foreColour_ = colour;
  update();
}

void Button3D::setPicture(const Picture& picture) {
  if (picture == picture_) return;
  picture_ = picture;
  update();
}

void Button3D::setBevelWidth(int width) {
  if (width == bevelWidth_) return;
  bevelWidth_ = width;
  update();
}

void Button3D::setDown(bool down) {
  if (down == down_) return;
  down_ = down;
  update();
}

void Button3D::click() {
  if (TakesClicks(*this)) emit clicked(index_);
}

void Button3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect all = rect();
  painter.fillRect(all, kButtonFace);
  if (down_) {
    // Pressed: a dark outline and a shadow ring, the face shifted towards the light.
    DrawFrame(painter, all, kBevelDarkShadow, kBevelDarkShadow);
    DrawFrame(painter, all.adjusted(1, 1, -1, -1), kBevelShadow, kBevelShadow);
  } else {
    DrawFrame(painter, all, kBevelHighlight, kBevelDarkShadow);
    for (int ring = 1; ring < bevelWidth_; ++ring) {
      DrawFrame(painter, all.adjusted(ring, ring, -ring, -ring), kBevelLight, kBevelShadow);
    }
  }
  const QRect inside = all.adjusted(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
  drawFace(painter, inside);
  if (hasFocus()) drawFocusMark(painter, inside);
}

void Button3D::drawFocusMark(QPainter& painter, const QRect& inside) const {
  // A solid black frame, which stands out on the grey face and on the pictures alike. The
  // 15 px category buttons get one pixel on the face's edge, around the caption; the larger
  // buttons two, a pixel clear of the bevel, over the picture's edge.
  const bool large = height() > 20;
  const int gap = large ? 1 : 0;
  const int width = large ? 2 : 1;
  QRect ring = inside.adjusted(gap, gap, -gap, -gap);
  for (int line = 0; line < width; ++line) {
    DrawFrame(painter, ring, kFocusMark, kFocusMark);
    ring.adjust(1, 1, -1, -1);
  }
}

void Button3D::drawFace(QPainter& painter, const QRect& inside) {
  // The caption is centred on the whole button so that small buttons keep room for the
  // letters; the picture is centred on the face and clipped to it.
  const QPoint shift = down_ ? QPoint(1, 1) : QPoint(0, 0);
  if (!picture_.isNull()) {
    painter.save();
    painter.setClipRect(inside);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPixmap pixmap = picture_.pixmapFor(devicePixelRatioF());
    if (!isEnabled()) {
      QStyleOption option;
      option.initFrom(this);
      pixmap = style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
    }
    const QSize size = picture_.size();
    const QPoint corner(inside.left() + (inside.width() - size.width()) / 2,
                        inside.top() + (inside.height() - size.height()) / 2);
    painter.drawPixmap(QRect(corner + shift, size), pixmap);
    painter.restore();
  }
  if (caption_.isEmpty()) return;
  const QRect textRect = rect().translated(shift);
  constexpr int flags = Qt::AlignCenter | Qt::TextSingleLine;
  painter.setFont(font());
  if (isEnabled()) {
    painter.setPen(foreColour_);
    painter.drawText(textRect, flags, caption_);
  } else {
    painter.setPen(kBevelHighlight);
    painter.drawText(textRect.translated(1, 1), flags, caption_);
    painter.setPen(kBevelShadow);
    painter.drawText(textRect, flags, caption_);
  }
}

void Button3D::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  mouseHolds_ = true;
  setDown(true);
}

void Button3D::mouseMoveEvent(QMouseEvent* event) {
  if (mouseHolds_) setDown(rect().contains(event->position().toPoint()));
  emit mouseMoved(index_);
}

void Button3D::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !mouseHolds_) {
    event->ignore();
    return;
  }
  mouseHolds_ = false;
  const bool releasedOver = down_ && rect().contains(event->position().toPoint());
  setDown(false);
  if (releasedOver) emit clicked(index_);
}

void Button3D::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) {
    event->ignore();  // every other key belongs to the window
    return;
  }
  if (event->isAutoRepeat()) return;
  spaceHolds_ = true;
  setDown(true);
}

void Button3D::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !spaceHolds_) {
    event->ignore();
    return;
  }
  spaceHolds_ = false;
  setDown(false);
  emit clicked(index_);
}

void Button3D::focusOutEvent(QFocusEvent* event) {
  // A space held while the focus leaves must not click later.
  if (spaceHolds_) {
    spaceHolds_ = false;
    if (!mouseHolds_) setDown(false);
  }
  QWidget::focusOutEvent(event);
}

void Button3D::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange && !isEnabled()) {
    mouseHolds_ = false;
    spaceHolds_ = false;
    setDown(false);
  }
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) update();
  QWidget::changeEvent(event);
}

}  // namespace ruvello
