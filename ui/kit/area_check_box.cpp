/*
 * Makes a press count anywhere in the widget's rectangle by overriding Qt's hit test.
 */
#include "ui/kit/area_check_box.h"

namespace ruvello {

AreaCheckBox::AreaCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

bool AreaCheckBox::hitButton(const QPoint& position) const {
  return rect().contains(position);
}

}  // namespace ruvello
