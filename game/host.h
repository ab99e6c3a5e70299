#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ruvello {

// Everything platform-like the core needs. The desktop program implements it with Qt, the
// simulation tool with HeadlessHost, and the tests with FakeHost.
class Host {
 public:
  virtual ~Host() = default;

  virtual double random() = 0;            // uniform in [0, 1)
  virtual void processEvents() = 0;       // let pending window events through (and draw)
  virtual void repaintDie(int die) = 0;   // show die `die` now, mid-animation
  virtual void wait(double seconds) = 0;  // block on a monotonic clock, no events
  // The player set-up: the names of the seats that play, from seat 1 (a computer seat is named
  // "D<seat>"), once the player has given at least one; nothing when it was closed without.
  virtual std::optional<std::vector<std::string>> askPlayers() = 0;
  // The question before a computer seat plays on after a human's entry: true keeps the entry
  // ("Yes"), false takes it back ("No"). Returns the player's answer.
  virtual bool confirmEntry() = 0;
  // At the start, with an unfinished game kept from the last run: true when the player goes on
  // with it ("Yes", the default), false to start afresh ("No").
  virtual bool askToContinue(const std::string& question) = 0;
  // The question before "Reset" of the hi-score list wipes its 100 places: true resets them
  // ("Yes"), false keeps them ("No", also the close box). Returns the player's answer.
  virtual bool confirmResetHiScores() = 0;
  // Tells the players of a place won in the hi-score list; returns once it has been read.
  virtual void announce(const std::string& message) = 0;
  virtual void showFileError(const std::string& message) = 0;  // a data file cannot be used
  // The program goes on, but the player should know (the data files cannot be kept).
  virtual void showFileWarning(const std::string& message) = 0;
  // False only for a host on which the throw's frames have no effect at all: repaintDie and
  // wait do nothing visible and record nothing. The throw then skips the frames (and their
  // waits) and shows each die's final face alone; headless games are spared 6,200 calls.
  virtual bool showsFrames() const { return true; }
};

}  // namespace ruvello
