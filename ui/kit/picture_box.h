#pragma once

#include <QWidget>

#include "ui/kit/control_index.h"
#include "ui/kit/picture.h"

namespace ruvello {

// An image or picture box: shows a picture from its top-left corner, or stretched to fill the
// control, and reports clicks.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr, int index = kNotInArray);

  int index() const { return index_; }

  const Picture& picture() const { return picture_; }
  void setPicture(const Picture& picture);

  bool stretch() const { return stretch_; }
  void setStretch(bool stretch);

  // A box the player clicks to act (a die, to hold it) is a button to a screen reader; the
  // others are pictures.
  bool actsAsButton() const { return actsAsButton_; }
  void setActsAsButton(bool actsAsButton) { actsAsButton_ = actsAsButton; }

  // A button box that a click holds and lets go (a die) is a toggle, checked while held; the
  // owner says which it is.
  bool isCheckable() const { return checkable_; }
  void setCheckable(bool checkable) { checkable_ = checkable; }
  bool isChecked() const { return checked_; }
  void setChecked(bool checked);

  // A click that comes from no mouse (a screen reader's press): it acts only while the player
  // could click the box.
  void click();

 signals:
  void clicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // With the keyboard focus (a button box in the Tab order) the space bar clicks it.
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int index_;
  Picture picture_;
  bool stretch_ = false;
  bool actsAsButton_ = false;
  bool checkable_ = false;
  bool checked_ = false;
  bool pressed_ = false;
};

}  // namespace ruvello
