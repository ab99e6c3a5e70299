/*
 * Signals mouse moves over the bare surface, with or without a button held, and drops those over
 * children.
 */
#include "ui/kit/form_surface.h"

#include <QMouseEvent>

namespace ruvello {

FormSurface::FormSurface(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAutoFillBackground(true);
}

void FormSurface::mouseMoveEvent(QMouseEvent* event) {
  if (childAt(event->position().toPoint()) == nullptr) emit mouseMoved();
}

}  // namespace ruvello
