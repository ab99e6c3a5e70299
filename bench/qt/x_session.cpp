/*
 * Acts as a user at an X display: it finds windows by title as they are mapped, sends input and
 * gathers reports of drawing. Every wait draws its events through nextEvent, which stores the
 * watched window's reports whichever method is waiting. Events a wait does not look for are
 * dropped, so calls must follow the order in which windows open and close. watchDrawing comes
 * before collectDrawing, which hands over the stored reports and starts a new list.
 */
#include "bench/qt/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

namespace ruvello::qtbench {

XSession::XSession() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("cannot open the X display");
  int errorBase = 0;
  int major = 1;  // the DAMAGE version this client speaks
  int minor = 1;
  int opcode = 0;
  // DAMAGE serves a client only once it has agreed on a version.
  if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase) ||
      !XDamageQueryVersion(display_, &major, &minor) ||
      !XTestQueryExtension(display_, &opcode, &errorBase, &major, &minor)) {
    throw std::runtime_error("the X server lacks the DAMAGE or XTEST extension");
  }
  // Without a window manager the programs' windows are the root's children.
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  // Waits until the server has handled the selection, so a program started afterwards cannot map
  // its window unnoticed.
  XSync(display_, False);
}

XSession::~XSession() {
  XCloseDisplay(display_);
}

bool XSession::nextEvent(Clock::time_point deadline, XEvent& event) {
  // Xlib's own queue is checked before polling, because events already read from the connection
  // would not wake poll. The time left is worked out anew on each pass, since poll may wake for
  // data that yields no event.
  while (XPending(display_) == 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left));
  }
  XNextEvent(display_, &event);
  if (event.type == damageEventBase_ + XDamageNotify) handleDamage(event);
  return true;
}

void XSession::handleDamage(const XEvent& event) {
  const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
  // Drops reports from windows watched earlier, and all of them after stopWatching has set the
  // window to 0.
  if (damage.drawable != watched_) return;
  drawing_.push_back({Clock::now(), damage.area.x, damage.area.y, damage.area.width,
                      damage.area.height, cpuSeconds_ ? cpuSeconds_() : 0.0});
}

std::string XSession::title(Window window) {
  const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string text;
  // The length counts 32-bit units, so up to 4096 bytes are read. A window without the property
  // gives an empty title.
  if (XGetWindowProperty(display_, window, netName, 0, 1024, False, utf8, &actualType, &format,
                         &count, &after, &data) == Success &&
      data != nullptr) {
    text.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
  }
  return text;
}

XSession::Mapped XSession::waitForMap(const std::string& wanted,
                                      std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  XEvent event;
  while (nextEvent(deadline, event)) {
    // The title is read when the map event is handled, so it must be set before the window is
    // shown.
    if (event.type == MapNotify && title(event.xmap.window) == wanted) {
      return {event.xmap.window, Clock::now()};
    }
  }
  throw std::runtime_error("no window \"" + wanted + "\" was mapped in time");
}

void XSession::waitForUnmap(Window window, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  XEvent event;
  while (nextEvent(deadline, event)) {
    if (event.type == UnmapNotify && event.xunmap.window == window) return;
  }
  throw std::runtime_error("a window stayed mapped");
}

void XSession::click(Window window, int x, int y) {
  int rootX = 0;
  int rootY = 0;
  Window child = 0;
  // XTEST moves the pointer in root coordinates: for a window at (100, 50), the point (20, 30)
  // becomes (120, 80).
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                        &child);
  XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
}

void XSession::key(Window window, const std::string& keysym) {
  // No window manager hands out the focus, and XTEST keys go to whichever window has it.
  XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym.c_str()));
  if (code == 0) throw std::runtime_error("no key for " + keysym);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XFlush(display_);
}

void XSession::type(Window window, const std::string& text) {
  for (const char letter : text) {
    // A capital shares its key with the small letter, so Shift is held around it: "Ann" is Shift
    // with a, then n, n. Characters whose keysym name is not the character itself, such as a
    // blank, make key() throw.
    const bool capital = letter >= 'A' && letter <= 'Z';
    const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    if (capital) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    key(window, std::string(1, letter));
    if (capital) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
    XFlush(display_);
    // One key at a time, as typed.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void XSession::watchDrawing(Window window, std::function<double()> cpuSeconds) {
  stopWatching();
  watched_ = window;
  cpuSeconds_ = std::move(cpuSeconds);
  drawing_.clear();
  // Raw rectangles are reported for each drawing without the client having to clear the damage in
  // between.
  XDamageCreate(display_, window, XDamageReportRawRectangles);
  XSync(display_, False);
}

std::vector<Damage> XSession::collectDrawing(std::chrono::milliseconds quiet,
                                             std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  XEvent event;
  // Silence is counted from the call at first, so a window that draws nothing ends the wait after
  // `quiet`.
  auto lastSeen = Clock::now();
  std::size_t seen = drawing_.size();
  while (Clock::now() < end) {
    const auto deadline = std::min(end, lastSeen + quiet);
    if (!nextEvent(deadline, event)) {
      // nextEvent rounds the time left down to whole milliseconds and may give up just short of
      // the deadline, so the clock decides.
      if (Clock::now() >= lastSeen + quiet) break;
      continue;
    }
    // Only a new report for the watched window extends the wait; other events do not.
    if (drawing_.size() != seen) {
      seen = drawing_.size();
      lastSeen = drawing_.back().when;
    }
  }
  return std::exchange(drawing_, {});
}

void XSession::stopWatching() {
  // The server drops the damage object with its window; reports until then are ignored.
  watched_ = 0;
  cpuSeconds_ = nullptr;
}

}  // namespace ruvello::qtbench
