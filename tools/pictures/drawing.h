#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace ruvello::pictures {

struct DieColours {
  QColor light;  // body, top left
  QColor dark;   // body, bottom right
  QColor edge;
  QColor pip;
};

DieColours WhiteDie();
DieColours GreenDie();
DieColours RedDie();

// A die seen from above, its face `face` (1..6) filling `box`; pip radius as a part of the side.
void DrawDie(QPainter& painter, const QRectF& box, int face, const DieColours& colours,
             qreal pipRadius = 0.1);
// The same die turned by `degrees` about its centre.
void DrawTurnedDie(QPainter& painter, const QPointF& centre, qreal size, qreal degrees, int face,
                   const DieColours& colours);
// A die in isometric view: `top`, `left` and `right` are the faces shown; `base` is the
// lowest corner, `edge` the length of a side.
void DrawCube(QPainter& painter, const QPointF& base, qreal edge, int top, int left, int right);

// A font of `pixels` height; stops the program when the face is not installed, so that the
// pictures never come out in a stand-in face.
QFont PictureFont(const QString& family, qreal pixels, bool bold = false, bool italic = false);
// The largest size up to `pixels` at which `text` fits into `width`.
QFont FittingFont(const QString& family, qreal pixels, bool bold, bool italic, const QString& text,
                  qreal width);

}  // namespace ruvello::pictures
