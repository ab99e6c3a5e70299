/*
 * Paints one-pixel frames, and builds bevels by nesting one frame per pixel of width, swapping the
 * two colours between raised and sunken.
 */
#include "ui/kit/bevel.h"

#include <QPainter>

namespace ruvello {

void DrawFrame(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  // Filled one-pixel rectangles stay sharp at every device pixel ratio, where lines may not.
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), topLeft);
  painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - 1), topLeft);
  // The top and left strips stop one pixel short, so the top-right and bottom-left corners take
  // this colour.
  painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
  painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
}

void DrawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int width) {
  if (bevel == Bevel::Flat) return;
  const bool raised = bevel == Bevel::Raised;
  for (int ring = 0; ring < width; ++ring) {
    // On a 10 by 10 rectangle, width 2 gives frames of 10 and 8 pixels.
    const QRect frame = rect.adjusted(ring, ring, -ring, -ring);
    DrawFrame(painter, frame, raised ? kBevelHighlight : kBevelShadow,
              raised ? kBevelShadow : kBevelHighlight);
  }
}

}  // namespace ruvello
