#include "ui/kit/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMetaObject>
#include <QStringList>

#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"

namespace ruvello {

namespace {

// What a control says beyond its name: its own description first (a scoring mark), then its
// tooltip. Qt's own widgets give the tooltip only while there is no description.
QString DescriptionOf(const QWidget& control) {
  QStringList parts;
  if (!control.accessibleDescription().isEmpty()) parts.append(control.accessibleDescription());
  if (!control.toolTip().isEmpty()) parts.append(control.toolTip());
  return parts.join(QLatin1Char('\n'));
}

// A control the player clicks to act: its press action is there while it is enabled.
template <typename Control>
class PressableInterface : public QAccessibleWidget {
 public:
  PressableInterface(Control* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Description) return DescriptionOf(*widget());
    return QAccessibleWidget::text(which);
  }

  QStringList actionNames() const override {
    QStringList names;
    if (pressable()) names.append(pressAction());
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    // Handled by the event loop, as a mouse click is, not inside the screen reader's request:
    // a click may open a modal window or play the computer's turns, and the reader must not
    // wait for that.
    if (pressable()) QMetaObject::invokeMethod(control(), &Control::click, Qt::QueuedConnection);
  }

 protected:
  Control* control() const { return static_cast<Control*>(widget()); }
  virtual bool pressable() const { return widget()->isEnabled(); }
};

class Button3DInterface : public PressableInterface<Button3D> {
 public:
  explicit Button3DInterface(Button3D* button) : PressableInterface(button, QAccessible::Button) {}

  QString text(QAccessible::Text which) const override {
    // Named by the caption unless the window names it (a button that shows only a picture).
    if (which == QAccessible::Name && control()->accessibleName().isEmpty()) {
      return control()->caption();
    }
    return PressableInterface::text(which);
  }

  QAccessible::State state() const override {
    QAccessible::State state = PressableInterface::state();
    state.pressed = control()->isDown();
    return state;
  }
};

// A picture box the player clicks to act is a button; any other is a picture.
class PictureBoxInterface : public PressableInterface<PictureBox> {
 public:
  explicit PictureBoxInterface(PictureBox* box) : PressableInterface(box, QAccessible::Graphic) {}

  QAccessible::Role role() const override {
    return control()->actsAsButton() ? QAccessible::Button : QAccessible::Graphic;
  }

 protected:
  bool pressable() const override { return control()->actsAsButton() && control()->isEnabled(); }
};

// A panel reads as its caption; one that holds controls (the top ten, the dice's frames) is a
// group of them, under its caption.
class Panel3DInterface : public QAccessibleWidget {
 public:
  explicit Panel3DInterface(Panel3D* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    return holdsControls() ? QAccessible::Grouping : QAccessible::StaticText;
  }

  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Name && panel()->accessibleName().isEmpty()) {
      return panel()->caption().trimmed();
    }
    if (which == QAccessible::Description) return DescriptionOf(*panel());
    return QAccessibleWidget::text(which);
  }

 private:
  Panel3D* panel() const { return static_cast<Panel3D*>(widget()); }
  bool holdsControls() const {
    return panel()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
  }
};

template <typename Control>
bool Is(const QString& className) {
  return className == QLatin1String(Control::staticMetaObject.className());
}

QAccessibleInterface* KitInterface(const QString& className, QObject* object) {
  if (Is<Button3D>(className)) return new Button3DInterface(static_cast<Button3D*>(object));
  if (Is<PictureBox>(className)) return new PictureBoxInterface(static_cast<PictureBox*>(object));
  if (Is<Panel3D>(className)) return new Panel3DInterface(static_cast<Panel3D*>(object));
  // A window built on a bare widget (the set-up, the confirmation, the start window) is a
  // dialog under its title, so that a screen reader says which window came up.
  if (Is<QWidget>(className) && static_cast<QWidget*>(object)->isWindow()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
  }
  return nullptr;
}

}  // namespace

void InstallKitAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(KitInterface);
    return true;
  }();
  static_cast<void>(installed);
}

bool TakesClicks(const QWidget& control) {
  if (!control.isVisible() || !control.isEnabled()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == control.window();
}

}  // namespace ruvello
