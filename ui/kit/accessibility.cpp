#include "ui/kit/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMetaObject>
#include <QStringList>

#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/window_surface.h"

namespace ruvello {

namespace {

// Kept on the control itself, so that any kit control can carry them.
constexpr char kNewsProperty[] = "ruvelloReaderNews";
constexpr char kHiddenProperty[] = "ruvelloHiddenFromReaders";

// What a control says beyond its name: the news of the latest move while it has it, its own
// description (a scoring mark), then its tooltip. Qt's own widgets give the tooltip only while
// there is no description.
QString DescriptionOf(const QWidget& control) {
  QStringList parts;
  const QString news = control.property(kNewsProperty).toString();
  if (!news.isEmpty()) parts.append(news);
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

  // A box that a click holds is a toggle, checked while held: a check box, the one toggle role
  // whose state every reader speaks. (Qt 6.4's AT-SPI bridge has no toggle-button role and
  // sends no checkable state, so a checkable push button reads as a plain push button there.)
  QAccessible::Role role() const override {
    if (!control()->actsAsButton()) return QAccessible::Graphic;
    return control()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
  }

  QAccessible::State state() const override {
    QAccessible::State state = PressableInterface::state();
    state.checkable = control()->isCheckable();
    state.checked = control()->isCheckable() && control()->isChecked();
    return state;
  }

  QStringList actionNames() const override {
    if (!control()->isCheckable()) return PressableInterface::actionNames();
    QStringList names = PressableInterface::actionNames();
    if (pressable()) names.replace(0, toggleAction());
    return names;
  }

  void doAction(const QString& action) override {
    PressableInterface::doAction(
        action == toggleAction() && control()->isCheckable() ? pressAction() : action);
  }

 protected:
  bool pressable() const override { return control()->actsAsButton() && control()->isEnabled(); }
};

// The children a screen reader finds: the child widgets less those hidden from readers.
template <typename Base>
class ReadChildren : public Base {
 public:
  using Base::Base;

  int childCount() const override { return static_cast<int>(read().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> children = read();
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* wanted) const override {
    const QList<QAccessibleInterface*> children = read();
    for (int index = 0; index < children.size(); ++index) {
      if (children.at(index) == wanted) return index;
    }
    return -1;
  }

 private:
  QList<QAccessibleInterface*> read() const {
    QList<QAccessibleInterface*> children;
    for (int index = 0; index < Base::childCount(); ++index) {
      QAccessibleInterface* candidate = Base::child(index);
      const auto* widget =
          candidate != nullptr ? qobject_cast<QWidget*>(candidate->object()) : nullptr;
      if (widget == nullptr || !HiddenFromReaders(*widget)) children.append(candidate);
    }
    return children;
  }
};

// A panel reads as its caption; one that holds controls (the top ten, the dice's frames) is a
// group of them, under its caption.
class Panel3DInterface : public ReadChildren<QAccessibleWidget> {
 public:
  explicit Panel3DInterface(Panel3D* panel) : ReadChildren(panel, QAccessible::StaticText) {}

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
  if (Is<WindowSurface>(className)) {
    return new ReadChildren<QAccessibleWidget>(static_cast<WindowSurface*>(object));
  }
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

void SetReaderNews(QWidget& control, const QString& news) {
  control.setProperty(kNewsProperty, news);
  QAccessibleEvent event(&control, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void HideFromReaders(QWidget& control, bool hidden) {
  if (HiddenFromReaders(control) == hidden) return;
  control.setProperty(kHiddenProperty, hidden);
  // Readers that keep a copy of the tree learn that the parent's children changed.
  if (QWidget* parent = control.parentWidget()) {
    QAccessibleEvent event(parent, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
  }
}

bool HiddenFromReaders(const QWidget& control) {
  return control.property(kHiddenProperty).toBool();
}

bool TakesClicks(const QWidget& control) {
  if (!control.isVisible() || !control.isEnabled()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == control.window();
}

}  // namespace ruvello
