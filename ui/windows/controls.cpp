/*
 * Creates the controls that the windows share and keeps their state in line with a model. The Make
 * functions build a child of the given parent, name it and place it; the Qt parent owns it, and
 * the caller keeps a plain pointer. The Sync functions can be called again and again with the full
 * state, because they compare first and leave the widget alone when nothing differs.
 */
#include "ui/windows/controls.h"

#include <QLabel>

#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/look.h"

namespace ruvello {

// The arg calls run one after the other, so a name must not itself contain a marker such as %1:
// the index would be put there instead.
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

// With no margin and no indent the text starts exactly at the top left corner of the given place,
// and it wraps at the right edge.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                  const QFont& font, const QColor& backColour, const QColor& textColour) {
  auto* label = new QLabel(caption, parent);
  NameControl(label, name);
  label->setGeometry(place);
  label->setFont(font);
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

// The two flags have opposite senses, so equal values mean that the control is in the wrong state.
// isHidden() is used rather than isVisible(), because a child of a window not yet shown is
// invisible without being hidden, and such a child needs no call.
void SyncVisible(QWidget* control, bool visible) {
  if (control->isHidden() == visible) control->setVisible(visible);
}

void SyncEnabled(QWidget* control, bool enabled) {
  // The own flag, not the inherited state: a disabled parent must not make this one differ.
  if (control->testAttribute(Qt::WA_Disabled) == enabled) control->setEnabled(enabled);
}

// The comparison is made on the converted text, so an unchanged name does not announce a change to
// assistive tools.
void SyncAccessibleName(QWidget* control, const std::string& name) {
  const QString text = QString::fromStdString(name);
  if (control->accessibleName() != text) control->setAccessibleName(text);
}

void SyncAccessibleDescription(QWidget* control, const std::string& description) {
  const QString text = QString::fromStdString(description);
  if (control->accessibleDescription() != text) control->setAccessibleDescription(text);
}

}  // namespace ruvello
