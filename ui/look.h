#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

#include "game/constants.h"

class QWidget;

namespace ruvello {

inline const QString kProgramTitle = QStringLiteral("Ruvello II");
inline const QString kProgramVersion = QStringLiteral("1.0");
// In the player's language: the windows built once the translation is loaded show it so.
inline QString ProgramNameAndVersion() {
  return QCoreApplication::translate("Window", "%1, version %2")
      .arg(kProgramTitle, kProgramVersion);
}

// Layout positions are in twips, 15 to the pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;
constexpr int Pixels(int twips) {
  return twips / kTwipsPerPixel;
}
QRect Twips(int left, int top, int width, int height);

QColor Colour(Rgb rgb);

enum FontStyle { kPlain = 0, kBold = 1, kUnderline = 2 };

// A font of the window layout: face, size in points (fractions count) and style. Faces of the
// old desktop that a machine may lack are mapped to metric-compatible ones.
QFont LayoutFont(const QString& face, qreal points, int style = kPlain);
// The small sans-serif font of every window, for controls that name no font of their own.
QFont WindowDefaultFont();

// Gives a window and all its controls the classic light-grey 3-D style, on the window's
// background colour. Called once a window has all its controls.
void ApplyClassicLook(QWidget* window, const QColor& background);

// Sets the colours a label or text field paints itself with.
void SetColours(QWidget* widget, const QColor& background, const QColor& text = Qt::black);

// The program's icon, at one and two device pixels per pixel.
QIcon ProgramIcon();

}  // namespace ruvello
