#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QCloseEvent;
class QKeyEvent;

namespace ruvello {

class Button3D;
struct WindowLine;
class MainWindow;

// Where a window opens: its designed client area moved as far as its owner stands from the
// owner's designed place, then, with its frame, moved inside the screen's available area. A
// window larger than that area keeps its top-left corner, and so its title bar, on it.
QRect OpeningPlace(const QRect& designedClient, const QPoint& ownerMovedBy, const QMargins& frame,
                   const QRect& available);

// A small window of the game with buttons of its own. Given the main window as its owner, it is
// a dialog of the main window: owned by it (on X11 transient for it and of the dialog type, on
// Windows an owned window), so that window managers keep it above the main window and give it
// no minimise button. Without an owner it is a window of its own (the start window).
// Return presses the button that has the keyboard focus, else the default button; Escape does
// what the close box does.
class DialogWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DialogWindow(MainWindow* owner);

 protected:
  // A window built from its line of the layout table: before its controls, its name, title,
  // icon and the game's font; after them, the classic look over them all and, fixed in size, its
  // designed place.
  void beginLayout(const WindowLine& window);
  void finishLayout(const WindowLine& window);
  // The window's fixed size and its designed place: the client area, in pixels.
  void placeAt(const QRect& designedClient);
  void setDefaultButton(Button3D* button) { defaultButton_ = button; }
  // The control that has the focus whenever the window opens, the default button unless set;
  // a text box's text is selected then, so that typing replaces it.
  void setOpeningFocus(QWidget* control) { openingFocus_ = control; }
  // The window that gets the focus back when this one closes, the owner unless set.
  void setFocusReturn(QWidget* window) { focusReturn_ = window; }

  // Shows or hides the window as the model says. Opening, it goes to its place and becomes the
  // active window with its opening focus, also with no window manager to activate it; closing,
  // it hands the focus back, if it had it, to its owner or the window setFocusReturn named.
  void syncShown(bool shown);
  // Opens the window modally and returns once it is hidden again: by one of its buttons, its
  // close box or Escape. Only it takes input meanwhile.
  void runModal();
  // The close box and Escape hide it as its buttons do, handing the focus back.
  void closeEvent(QCloseEvent* event) override;

  void keyPressEvent(QKeyEvent* event) override;

 private:
  void open();
  void shut();

  MainWindow* owner_;
  QRect designedClient_;
  Button3D* defaultButton_ = nullptr;
  QWidget* openingFocus_ = nullptr;
  QWidget* focusReturn_ = nullptr;
};

}  // namespace ruvello
