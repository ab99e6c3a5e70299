#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

#include "ui/kit/bevel.h"
#include "ui/kit/control_index.h"

namespace ruvello {

// The 3-D panel: a coloured surface with a caption, an outer and an inner bevel with a border
// between them, and room for child controls.
class Panel3D : public QWidget {
  Q_OBJECT

 public:
  explicit Panel3D(QWidget* parent = nullptr, int index = kNotInArray);

  int index() const { return index_; }

  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);

  // A one-line caption never wraps; one wider than the panel gives way to "…" where `elision`
  // says, or with Qt::ElideNone is cut at the panel's edges. Otherwise the caption wraps at its
  // spaces.
  void setOneLine(Qt::TextElideMode elision);

  Qt::Alignment captionAlignment() const { return captionAlignment_; }
  void setCaptionAlignment(Qt::Alignment alignment);

  const QColor& backColour() const { return backColour_; }
  void setBackColour(const QColor& colour);

  Bevel bevelOuter() const { return bevelOuter_; }
  Bevel bevelInner() const { return bevelInner_; }
  int bevelWidth() const { return bevelWidth_; }
  int borderWidth() const { return borderWidth_; }
  // The edges at once: outer bevel, then `border` pixels of surface, then the inner bevel.
  void setBevels(Bevel outer, Bevel inner, int width = 1, int border = 3);

  // Where the caption is drawn, inside the bevels and its margins; a caption that fits it
  // shows whole.
  QRect textRect() const;
  bool isOneLine() const { return oneLine_.has_value(); }

 signals:
  // The mouse moves over the panel's own surface (not over one of its child controls).
  void mouseMoved(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The area inside the bevels, where the caption goes.
  QRect captionRect() const;

  int index_;
  QString caption_;
  std::optional<Qt::TextElideMode> oneLine_;  // how a one-line caption gives way
  Qt::Alignment captionAlignment_ = Qt::AlignCenter;
  QColor backColour_{0xC0, 0xC0, 0xC0};
  Bevel bevelOuter_ = Bevel::Raised;
  Bevel bevelInner_ = Bevel::Flat;
  int bevelWidth_ = 1;
  int borderWidth_ = 3;
};

}  // namespace ruvello
