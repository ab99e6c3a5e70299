#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "ui/kit/control_index.h"
#include "ui/kit/picture.h"

namespace ruvello {

// The 3-D push button: a light grey face with a raised bevel that looks pressed while held
// down, a caption in its own colour drawn over an optional picture, and a solid frame on the
// face while it has the keyboard focus.
class Button3D : public QWidget {
  Q_OBJECT

 public:
  explicit Button3D(QWidget* parent = nullptr, int index = kNotInArray);

  int index() const { return index_; }

  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);

  const QColor& foreColour() const { return foreColour_; }
  void setForeColour(const QColor& colour);

  const Picture& picture() const { return picture_; }
  void setPicture(const Picture& picture);

  int bevelWidth() const { return bevelWidth_; }
  void setBevelWidth(int width);

  // Down is the pressed look: while the mouse button or the space bar holds the button.
  bool isDown() const { return down_; }
  void setDown(bool down);

  // A click that comes from neither the mouse nor the space bar: Return for a window's default
  // button, a screen reader's press. It acts only while the player could click the button.
  void click();

 signals:
  void clicked(int index);
  void mouseMoved(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void drawFace(QPainter& painter, const QRect& inside);
  void drawFocusMark(QPainter& painter, const QRect& inside) const;

  int index_;
  QString caption_;
  QColor foreColour_{Qt::black};
  Picture picture_;
  int bevelWidth_ = 2;
  bool down_ = false;
  bool mouseHolds_ = false;
  bool spaceHolds_ = false;
};

}  // namespace ruvello
