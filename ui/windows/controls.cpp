/*
 * Turns descriptions of controls into widgets and keeps live widgets in step with the model. The
 * makers come in two layers: one takes a place in pixels with a ready caption and font, and the
 * other takes a ControlLine from a layout table, converts its twips, caption, font and colours,
 * and then calls the first layer or Placed(). The Sync functions work later, on widgets that
 * already exist, and compare before they write, so a caller may run them on unchanged data without
 * touching the widget.
 */
#include "ui/windows/controls.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/kit/area_check_box.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/list_box.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/look.h"
#include "ui/windows/layout.h"

namespace ruvello {

// The pattern is the one ControlLine::fullName() uses, so the container named in a layout line
// equals the object name of that container's widget. The second arg() fills the lowest marker left
// in the string, so `name` must hold no "%1" of its own.
void NameControl(QWidget* control, const QString& name, int index) {
  control->setObjectName(index == kNotInArray ? name
                                              : QStringLiteral("%1[%2]").arg(name).arg(index));
}

Button3D* MakeCommand(QWidget* parent, const QString& name, int index, const QRect& place,
                      const QString& caption, const QFont& font) {
  auto* command = new Button3D(parent, index);
  NameControl(command, name, index);
  command->setGeometry(place);
  command->setCaption(caption);
  command->setFont(font);
  return command;
}

Panel3D* MakePanel(QWidget* parent, const QString& name, int index, const QRect& place,
                   const QString& caption, const QColor& backColour) {
  auto* panel = new Panel3D(parent, index);
  NameControl(panel, name, index);
  panel->setGeometry(place);
  panel->setCaption(caption);
  panel->setBackColour(backColour);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                  const QFont& font, const QColor& backColour, const QColor& textColour) {
  auto* label = new QLabel(caption, parent);
  NameControl(label, name);
  label->setGeometry(place);
  label->setFont(font);
  // With margin and indent at zero the text begins in the label's own top-left corner, and word
  // wrap breaks a long translated caption within the designed width.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  label->setMargin(0);
  label->setIndent(0);
  SetColours(label, backColour, textColour);
  return label;
}

PictureBox* MakeImage(QWidget* parent, const QString& name, int index, const QRect& place) {
  auto* image = new PictureBox(parent, index);
  NameControl(image, name, index);
  image->setGeometry(place);
  return image;
}

namespace {

// A line that names no font takes the container's, as a window's controls do.
QFont FontIn(const QWidget* parent, const ControlLine& line) {
  // The parent's font is read at this moment, so it has to be set before its controls are made;
  // DialogWindow::beginLayout() does that.
  return line.font ? FontOf(*line.font) : parent->font();
}

// Hides a control that the table shows only later.
template <typename Control>
Control* AsShown(Control* control, const ControlLine& line) {
  // An explicit hide() keeps the control hidden when its window is shown, while a child left alone
  // appears with the window.
  if (!line.shown) control->hide();
  return control;
}

// A panel, label or field always paints its ground.
QColor GroundOf(const ControlLine& line) {
  return Colour(line.back.value_or(kLightGrey));
}

// The shared steps for the kinds that have no maker taking pixels: check boxes, text boxes and
// list boxes. Fonts and colours are left to the caller.
template <typename Control>
Control* Placed(Control* control, const ControlLine& line) {
  NameControl(control, line.name, line.index);
  control->setGeometry(PixelsOf(line.place));
  return AsShown(control, line);
}

}  // namespace

Button3D* MakeCommand(QWidget* parent, const ControlLine& line) {
  Button3D* command = MakeCommand(parent, line.name, line.index, PixelsOf(line.place),
                                  CaptionShown(line), FontIn(parent, line));
  command->setForeColour(Colour(line.fore));
  return AsShown(command, line);
}

Panel3D* MakePanel(QWidget* parent, const ControlLine& line) {
  Panel3D* panel = MakePanel(parent, line.name, line.index, PixelsOf(line.place),
                             CaptionShown(line), GroundOf(line));
  // A panel whose line names no font is left with the one it has, whereas the other kinds are
  // given the container's through FontIn().
  if (line.font) panel->setFont(FontOf(*line.font));
  panel->setCaptionAlignment(line.captionAlignment);
  panel->setBevels(line.edges.outer, line.edges.inner, line.edges.width, line.edges.border);
  return AsShown(panel, line);
}

QLabel* MakeLabel(QWidget* parent, const ControlLine& line) {
  return AsShown(MakeLabel(parent, line.name, PixelsOf(line.place), CaptionShown(line),
                           FontIn(parent, line), GroundOf(line), Colour(line.fore)),
                 line);
}

PictureBox* MakeImage(QWidget* parent, const ControlLine& line) {
  PictureBox* image = MakeImage(parent, line.name, line.index, PixelsOf(line.place));
  // An image's ground is optional: the dice name one in their lines, and a line without one leaves
  // the widget's colours alone.
  if (line.back) SetColours(image, Colour(*line.back));
  return AsShown(image, line);
}

AreaCheckBox* MakeCheckBox(QWidget* parent, const ControlLine& line) {
  auto* check = Placed(new AreaCheckBox(CaptionShown(line), parent), line);
  check->setFont(FontIn(parent, line));
  return check;
}

QLineEdit* MakeTextBox(QWidget* parent, const ControlLine& line) {
  // The caption becomes the opening text as it stands. It does not pass through CaptionShown(), so
  // it is not translated.
  auto* text = Placed(new QLineEdit(line.caption, parent), line);
  text->setFont(FontIn(parent, line));
  SetColours(text, GroundOf(line));
  return text;
}

ListBox* MakeListBox(QWidget* parent, const ControlLine& line) {
  auto* list = Placed(new ListBox(parent), line);
  list->setFont(FontIn(parent, line));
  SetColours(list, GroundOf(line));
  return list;
}

void SyncVisible(QWidget* control, bool visible) {
  // isHidden() is the control's own state. isVisible() would be false for any control in a closed
  // window, so one already set to be shown there would seem to differ at each call.
  if (control->isHidden() == visible) control->setVisible(visible);
}

void SyncEnabled(QWidget* control, bool enabled) {
  // The own flag, not the inherited state: a disabled parent must not make this one differ.
  if (control->testAttribute(Qt::WA_Disabled) == enabled) control->setEnabled(enabled);
}

void SyncAccessibleName(QWidget* control, const std::string& name) {
  // The model's UTF-8 is converted first so that like is compared with like; equal text ends here
  // without a call to the setter.
  const QString text = QString::fromStdString(name);
  if (control->accessibleName() != text) control->setAccessibleName(text);
}

void SyncAccessibleDescription(QWidget* control, const std::string& description) {
  const QString text = QString::fromStdString(description);
  if (control->accessibleDescription() != text) control->setAccessibleDescription(text);
}

}  // namespace ruvello
