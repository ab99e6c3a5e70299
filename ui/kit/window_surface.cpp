/*
 * Turns mouse moves into mouseMoved, with tracking on so that they arrive without a button held,
 * and drops those over children.
 */
#include "ui/kit/window_surface.h"

#include <QMouseEvent>

#include "ui/kit/accessibility.h"

namespace ruvello {

WindowSurface::WindowSurface(QWidget* parent) : QWidget(parent) {
  InstallKitAccessibility();
  setMouseTracking(true);
  setAutoFillBackground(true);
}

void WindowSurface::mouseMoveEvent(QMouseEvent* event) {
  if (childAt(event->position().toPoint()) == nullptr) emit mouseMoved();
}

}  // namespace ruvello
