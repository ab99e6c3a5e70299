#pragma once

#include <QLabel>
#include <QString>

namespace ruvello {

// A tip: a few lines of text on light yellow in a thin black frame, in a window of its own that
// takes neither the focus nor the mouse. Its owner says where it stands.
class TipWindow : public QLabel {
  Q_OBJECT

 public:
  TipWindow();

  // Takes `text`, its lines wrapped to at most `maxWidth` pixels, and the size that shows it.
  void setTip(const QString& text, int maxWidth);
};

}  // namespace ruvello
