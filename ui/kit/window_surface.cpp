/*
 * Signals mouse moves at points no child covers; tracking makes them arrive with no button held.
 */
#include "ui/kit/window_surface.h"

#include <QMouseEvent>

namespace ruvello {

WindowSurface::WindowSurface(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAutoFillBackground(true);
}

void WindowSurface::mouseMoveEvent(QMouseEvent* event) {
  if (childAt(event->position().toPoint()) == nullptr) emit mouseMoved();
}

}  // namespace ruvello
