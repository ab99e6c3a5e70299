#pragma once

#include <QCheckBox>
#include <QString>

namespace ruvello {

// A check box that a click anywhere on its rectangle toggles, not only on the box and its
// caption: the set-up's "Computer" boxes are much taller than their one line of text.
class AreaCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit AreaCheckBox(const QString& caption, QWidget* parent = nullptr);

 protected:
  bool hitButton(const QPoint& position) const override;
};

}  // namespace ruvello
