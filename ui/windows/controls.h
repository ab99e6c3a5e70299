#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "ui/kit/control_index.h"

class QLabel;
class QWidget;

namespace ruvello {

class Button3D;
class Panel3D;
class PictureBox;

// Title bar and border of every window: a title, a close button, no resizing.
inline constexpr Qt::WindowFlags kFixedBorder =
    Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags kFixedWindow = Qt::Window | kFixedBorder;

inline QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Names a control by its role: "throwButton", or "categoryButtons[15]" for element 15 of an
// array.
void NameControl(QWidget* control, const QString& name, int index = kNotInArray);

// Controls of the window layout; `place` is in pixels, relative to the parent.
Button3D* MakeCommand(QWidget* parent, const QString& name, int index, const QRect& place,
                      const QString& caption, const QFont& font);
Panel3D* MakePanel(QWidget* parent, const QString& name, int index, const QRect& place,
                   const QString& caption, const QColor& backColour);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                  const QFont& font, const QColor& backColour,
                  const QColor& textColour = Qt::black);
PictureBox* MakeImage(QWidget* parent, const QString& name, int index, const QRect& place);

// Brings a control's visibility in line, touching it only when it differs.
void SyncVisible(QWidget* control, bool visible);
void SyncEnabled(QWidget* control, bool enabled);
// The same for what a screen reader says of the control.
void SyncAccessibleName(QWidget* control, const std::string& name);
void SyncAccessibleDescription(QWidget* control, const std::string& description);

}  // namespace ruvello
