#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ruvello::qtbench {

using Clock = std::chrono::steady_clock;

// One drawing into a watched window as the X server reports it.
struct Damage {
  Clock::time_point when;
  int x, y, width, height;
  double cpuSeconds;  // the drawing program's CPU time when the report came in
};

// A connection to the X server that watches top-level windows being mapped and unmapped,
// reports drawing into a window and gives input through the XTEST extension, like a user.
class XSession {
 public:
  XSession();
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Waits for a top-level window with exactly this title to be mapped; returns it with the
  // time its map notification arrived. Throws on time-out.
  struct Mapped {
    Window window;
    Clock::time_point when;
  };
  Mapped waitForMap(const std::string& wanted, std::chrono::milliseconds timeout);
  void waitForUnmap(Window window, std::chrono::milliseconds timeout);

  // A left click at a point of the window's client area.
  void click(Window window, int x, int y);
  // Key presses go to `window`, which gets the input focus first.
  void key(Window window, const std::string& keysym);
  void type(Window window, const std::string& text);

  // Starts reporting drawing into `window` (once for each window); `cpuSeconds` is sampled at
  // each report.
  void watchDrawing(Window window, std::function<double()> cpuSeconds);
  // The reports since the last call, until none has come for `quiet` (or `timeout` has passed
  // since the call).
  std::vector<Damage> collectDrawing(std::chrono::milliseconds quiet,
                                     std::chrono::milliseconds timeout);
  // Ends the reports and the sampling, before the program drawing goes.
  void stopWatching();

 private:
  // Handles one event if one arrives before `deadline`; false on time-out.
  bool nextEvent(Clock::time_point deadline, XEvent& event);
  std::string title(Window window);
  void handleDamage(const XEvent& event);

  Display* display_;
  int damageEventBase_ = 0;
  Window watched_ = 0;
  std::function<double()> cpuSeconds_;
  std::vector<Damage> drawing_;
};

}  // namespace ruvello::qtbench
