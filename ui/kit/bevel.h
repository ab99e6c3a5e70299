#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace ruvello {

// The edge of a 3-D panel or button: flat (none), sunken into the surface, or raised from it.
enum class Bevel { Flat, Sunken, Raised };

// The classic shading: light falls from the top left.
inline const QColor kBevelHighlight{0xFF, 0xFF, 0xFF};
inline const QColor kBevelLight{0xDF, 0xDF, 0xDF};
inline const QColor kBevelShadow{0x80, 0x80, 0x80};
inline const QColor kBevelDarkShadow{0x00, 0x00, 0x00};
inline const QColor kButtonFace{0xC0, 0xC0, 0xC0};
inline const QColor kFocusMark{0x00, 0x00, 0x00};  // the keyboard focus on a button

// Draws `bevel` as a frame `width` pixels wide along the inside of `rect`.
void DrawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int width);

// Draws a one-pixel frame with `topLeft` on the top and left edges, `bottomRight` on the others.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight);

}  // namespace ruvello
