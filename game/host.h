#pragma once

#include <string>

namespace ruvello {

// The windows, in the order a player first meets them: at the start, during a game, at its end,
// and from the menus.
enum class WindowId {
  StartWindow,
  MainWindow,
  SetupWindow,
  ConfirmationWindow,
  AnnouncementWindow,
  HiScoreListWindow,
  AboutWindow
};

// Everything platform-like the core needs. The desktop program implements it with Qt, the
// simulation tool with HeadlessHost, and the tests with FakeHost.
class Host {
 public:
  virtual ~Host() = default;

  virtual double random() = 0;                  // uniform in [0, 1)
  virtual void processEvents() = 0;             // let pending window events through (and draw)
  virtual void repaintDie(int die) = 0;         // show die `die` now, mid-animation
  virtual void wait(double seconds) = 0;        // block on a monotonic clock, no events
  virtual void showModal(WindowId window) = 0;  // returns when the window has been hidden
  virtual void showFileError(const std::string& message) = 0;  // a data file cannot be used
  // The program goes on, but the player should know (the data files cannot be kept).
  virtual void showFileWarning(const std::string& message) = 0;
  // False only for a host on which the throw's frames have no effect at all: repaintDie and
  // wait do nothing visible and record nothing. The throw then skips the frames (and their
  // waits) and shows each die's final face alone; headless games are spared 6,200 calls.
  virtual bool showsFrames() const { return true; }
};

}  // namespace ruvello
