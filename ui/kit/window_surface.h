#pragma once

#include <QWidget>

namespace ruvello {

// The bare surface of a window, below its controls. It reports mouse moves over itself only,
// not the ones its controls pass on.
class WindowSurface : public QWidget {
  Q_OBJECT

 public:
  explicit WindowSurface(QWidget* parent = nullptr);

 signals:
  void mouseMoved();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace ruvello
