#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "ui/kit/control_index.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace ruvello {

class AreaCheckBox;
class Button3D;
class ListBox;
class Panel3D;
class PictureBox;
struct ControlLine;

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

// The same from a line of a window's layout table, in `parent`, the line's container. A
// control's picture is the window's to set: some windows share one picture between controls.
Button3D* MakeCommand(QWidget* parent, const ControlLine& line);
Panel3D* MakePanel(QWidget* parent, const ControlLine& line);
QLabel* MakeLabel(QWidget* parent, const ControlLine& line);
PictureBox* MakeImage(QWidget* parent, const ControlLine& line);
AreaCheckBox* MakeCheckBox(QWidget* parent, const ControlLine& line);
QLineEdit* MakeTextBox(QWidget* parent, const ControlLine& line);
ListBox* MakeListBox(QWidget* parent, const ControlLine& line);

// Brings a control's visibility in line, touching it only when it differs.
void SyncVisible(QWidget* control, bool visible);
void SyncEnabled(QWidget* control, bool enabled);
// The same for what a screen reader says of the control.
void SyncAccessibleName(QWidget* control, const std::string& name);
void SyncAccessibleDescription(QWidget* control, const std::string& description);

}  // namespace ruvello
