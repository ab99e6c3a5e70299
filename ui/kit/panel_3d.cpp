/*
 * Paints a panel as a filled background, up to two nested bevels and a caption inside them. The
 * setters store a value and ask for a repaint; paintEvent then works out the whole layout from the
 * stored values. The bevel offsets in paintEvent and in captionRect must agree, or the caption
 * would run over a bevel.
 */
#include "ui/kit/panel_3d.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "ui/kit/accessibility.h"

namespace ruvello {

namespace {

// Room between the bevels and a caption that sits at an edge.
constexpr int kCaptionMargin = 2;

// The caption with a space for each character that breaks a line even when drawn as a single
// line (the line and paragraph separators, form feed, vertical tab and the like).
QString OnOneLine(QString caption) {
  for (QChar& character : caption) {
    // Judged by Unicode category, so a tab or a newline, both control characters, becomes a space
    // too.
    const QChar::Category category = character.category();
    if (category == QChar::Other_Control || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph) {
      character = QLatin1Char(' ');
    }
  }
  return caption;
}

}  // namespace

Panel3D::Panel3D(QWidget* parent, int index) : QWidget(parent), index_(index) {
  InstallKitAccessibility();
  setMouseTracking(true);
}

void Panel3D::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
  // An accessible name set explicitly takes the caption's place for readers, so a new caption then
  // changes nothing they would announce.
  if (accessibleName().isEmpty()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

// Calling this switches the caption from word wrapping to a single line, shortened by the given
// mode when it is too wide.
void Panel3D::setOneLine(Qt::TextElideMode elision) {
  oneLine_ = elision;
  update();
}

void Panel3D::setCaptionAlignment(Qt::Alignment alignment) {
  if (alignment == captionAlignment_) return;
  captionAlignment_ = alignment;
  update();
}

void Panel3D::setBackColour(const QColor& colour) {
  if (colour == backColour_) return;
  backColour_ = colour;
  update();
}

void Panel3D::setBevels(Bevel outer, Bevel inner, int width, int border) {
  bevelOuter_ = outer;
  bevelInner_ = inner;
  bevelWidth_ = width;
  borderWidth_ = border;
  update();
}

// The area left inside the bevels. With both bevels drawn, a width of 2 and a border of 3, each
// side loses 2 and then 5, so a 100 by 40 panel leaves 86 by 26. A flat inner bevel drops the
// border as well.
QRect Panel3D::captionRect() const {
  QRect inside = rect();
  if (bevelOuter_ != Bevel::Flat)
    inside.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
  if (bevelInner_ != Bevel::Flat) {
    const int edge = borderWidth_ + bevelWidth_;
    inside.adjust(edge, edge, -edge, -edge);
  }
  return inside;
}

QRect Panel3D::textRect() const {
  QRect text = captionRect();
  // Both sides give up the margin, whichever edge the caption sits at; a centred caption keeps the
  // full width.
  if (captionAlignment_ & (Qt::AlignLeft | Qt::AlignRight)) {
    text.adjust(kCaptionMargin, 0, -kCaptionMargin, 0);
  }
  if (captionAlignment_ & (Qt::AlignTop | Qt::AlignBottom)) {
    text.adjust(0, kCaptionMargin, 0, -kCaptionMargin);
  }
  return text;
}

void Panel3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), backColour_);
  DrawBevel(painter, rect(), bevelOuter_, bevelWidth_);
  if (bevelInner_ != Bevel::Flat) {
    // With width 2 and border 3 the inner bevel starts at 5 and ends where captionRect begins, at
    // 7.
    const int offset = (bevelOuter_ != Bevel::Flat ? bevelWidth_ : 0) + borderWidth_;
    DrawBevel(painter, rect().adjusted(offset, offset, -offset, -offset), bevelInner_, bevelWidth_);
  }
  if (caption_.isEmpty()) return;
  const QRect text = textRect();
  // Clipped to the area inside the bevels, not to the text's rectangle, so letters may reach into
  // the margin but not onto a bevel.
  painter.setClipRect(captionRect());
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  const int alignment = static_cast<int>(captionAlignment_);
  if (oneLine_) {
    // Line breaks are replaced before measuring, so the width is that of the line really drawn.
    const QString line = painter.fontMetrics().elidedText(OnOneLine(caption_), *oneLine_,
                                                          text.width(), Qt::TextSingleLine);
    painter.drawText(text, alignment | Qt::TextSingleLine, line);
  } else {
    painter.drawText(text, alignment | Qt::TextWordWrap, caption_);
  }
}

void Panel3D::mouseMoveEvent(QMouseEvent* event) {
  // A move that a child control passed on is the child's, not the panel's.
  if (childAt(event->position().toPoint()) == nullptr) emit mouseMoved(index_);
}

void Panel3D::changeEvent(QEvent* event) {
  // paintEvent takes the font and the text colour from the widget, so a change of either needs a
  // repaint.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) update();
  QWidget::changeEvent(event);
}

}  // namespace ruvello
