/*
 * Draws dice flat, turned or as cubes, and supplies fonts for lettering. The three forms share one
 * way of placing pips: a transform carries the unit square onto the face, be it upright, rotated
 * or slanted, and the pips follow it. Each drawing function saves and restores the painter, so its
 * pens, brushes and transforms do not reach the caller's later drawing.
 */
#include "drawing.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ruvello::pictures {

namespace {

// Pip places on a 3 x 3 grid (-1, 0, 1 in each direction) for faces 1..6.
std::vector<QPointF> PipPlaces(int face) {
  switch (face) {
    case 1:
      return {{0, 0}};
    case 2:
      return {{-1, -1}, {1, 1}};
    case 3:
      return {{-1, -1}, {0, 0}, {1, 1}};
    case 4:
      return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    case 5:
      return {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
    // Six, and also whatever number has no case above.
    default:
      return {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
  }
}

// Pips of a face drawn on the unit square (0..1) under `toFace`.
void DrawPips(QPainter& painter, const QTransform& toFace, int face, const QColor& colour,
              qreal radius) {
  painter.save();
  // Combining with the current transform keeps the caller's scale and rotation; replacing it would
  // leave the pips of a turned die behind.
  painter.setTransform(toFace, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  for (const QPointF& place : PipPlaces(face)) {
    // Grid steps -1, 0 and 1 land at 0.24, 0.5 and 0.76 of the side, so with a radius of 0.1 the
    // outer pips stay 0.14 clear of the edge.
    painter.drawEllipse(QPointF(0.5 + 0.26 * place.x(), 0.5 + 0.26 * place.y()), radius, radius);
  }
  painter.restore();
}

}  // namespace

DieColours WhiteDie() {
  return {QColor(0xFF, 0xFF, 0xFF), QColor(0xD0, 0xD0, 0xD0), QColor(0x30, 0x30, 0x30),
          QColor(0x10, 0x10, 0x10)};
}
DieColours GreenDie() {
  return {QColor(0x50, 0xD8, 0x50), QColor(0x00, 0x80, 0x00), QColor(0x00, 0x38, 0x00),
          QColor(0xFF, 0xFF, 0xFF)};
}
DieColours RedDie() {
  return {QColor(0xFF, 0x50, 0x50), QColor(0xB8, 0x00, 0x00), QColor(0x50, 0x00, 0x00),
          QColor(0xFF, 0xFF, 0xFF)};
}

void DrawDie(QPainter& painter, const QRectF& box, int face, const DieColours& colours,
             qreal pipRadius) {
  painter.save();
  QLinearGradient body(box.topLeft(), box.bottomRight());
  body.setColorAt(0.0, colours.light);
  body.setColorAt(1.0, colours.dark);
  const qreal corner = box.width() * 0.2;
  painter.setPen(QPen(colours.edge, 1.0));
  painter.setBrush(body);
  painter.drawRoundedRect(box, corner, corner);
  QTransform toFace;
  // Qt applies the later call to a point first, so scaling comes before moving: in a box 20 wide
  // at 10.5, the middle 0.5 becomes 10, then 20.5.
  toFace.translate(box.left(), box.top());
  toFace.scale(box.width(), box.height());
  // A lone pip is drawn larger, as on real dice.
  DrawPips(painter, toFace, face, colours.pip, face == 1 ? pipRadius * 1.3 : pipRadius);
  painter.restore();
}

void DrawTurnedDie(QPainter& painter, const QPointF& centre, qreal size, qreal degrees, int face,
                   const DieColours& colours) {
  painter.save();
  painter.translate(centre);
  painter.rotate(degrees);
  DrawDie(painter, QRectF(-size / 2, -size / 2, size, size), face, colours);
  painter.restore();
}

void DrawCube(QPainter& painter, const QPointF& base, qreal edge, int top, int left, int right) {
  // Isometric axes: x to the lower right, y to the lower left, z upwards.
  const QPointF ex(edge * 0.866, -edge * 0.5);   // along the right face
  const QPointF ey(-edge * 0.866, -edge * 0.5);  // along the left face
  // The painter's y grows downwards, so up is negative. An edge of 27 makes `ex` about (23.4,
  // -13.5), which is again 27 long.
  const QPointF ez(0, -edge);
  const auto face = [&](const QPointF& origin, const QPointF& u, const QPointF& v,
                        const QColor& light, const QColor& dark, int pips,
                        const QColor& pipColour) {
    QPainterPath path;
    path.moveTo(origin);
    path.lineTo(origin + u);
    path.lineTo(origin + u + v);
    path.lineTo(origin + v);
    path.closeSubpath();
    QLinearGradient shade(origin, origin + u + v);
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shade);
    painter.drawPath(path);
    // The unit square mapped onto the face: (0,0) origin, (1,0) along u, (0,1) along v.
    const QTransform toFace(u.x(), u.y(), v.x(), v.y(), origin.x(), origin.y());
    DrawPips(painter, toFace, pips, pipColour, 0.09);
  };
  painter.save();
  const QColor pip(0x10, 0x10, 0x10);
  // Both side faces hang from the near upper corner with v running down, so their light end is at
  // the top.
  face(base + ez, ey, -ez, QColor(0xE8, 0xE8, 0xE8), QColor(0xB8, 0xB8, 0xB8), left, pip);
  face(base + ez, ex, -ez, QColor(0xC8, 0xC8, 0xC8), QColor(0x90, 0x90, 0x90), right, pip);
  // The top face starts at its far corner and runs back towards the viewer, which puts its light
  // end at the rear. For an edge of 27 that corner lies 54 above `base`.
  face(base + ez + ex + ey, -ex, -ey, QColor(0xFF, 0xFF, 0xFF), QColor(0xE0, 0xE0, 0xE0), top, pip);
  painter.restore();
}

QFont PictureFont(const QString& family, qreal pixels, bool bold, bool italic) {
  if (!QFontDatabase::hasFamily(family)) {
    std::fprintf(stderr, "ruvello-pictures: the font \"%s\" is not installed\n",
                 family.toUtf8().constData());
    std::exit(1);
  }
  // The pictures are painted at 96 dots per inch, so points = pixels * 72 / 96.
  QFont font(family);
  font.setPointSizeF(pixels * 72.0 / 96.0);
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferNoHinting);  // the same shapes at both scales
  return font;
}

QFont FittingFont(const QString& family, qreal pixels, bool bold, bool italic, const QString& text,
                  qreal width) {
  // Goes down in half-pixel steps and takes the first size that fits. Text still too wide just
  // above 6 gets size 6 regardless, so the result can exceed `width`.
  for (qreal size = pixels; size > 6; size -= 0.5) {
    const QFont font = PictureFont(family, size, bold, italic);
    if (QFontMetricsF(font).horizontalAdvance(text) <= width) return font;
  }
  return PictureFont(family, 6, bold, italic);
}

}  // namespace ruvello::pictures
