#include "tests/support/fake_host.h"

#include "game/windows.h"

namespace ruvello {

double FakeHost::random() {
  ++facesDrawn_;
  if (!faces_.empty()) {
    const int face = faces_.front();
    faces_.pop_front();
    return (face - 1 + 0.5) / 6.0;  // the middle of the face's sixth of [0, 1)
  }
  if (strict_) throw OutOfFaces();
  // 53 random bits: the same doubles on every platform, unlike std's distributions.
  return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

void FakeHost::processEvents() {
  ++eventsProcessed;
  if (onProcessEvents) onProcessEvents();
}

void FakeHost::repaintDie(int die) {
  if (recordRepaints) {
    repaints.push_back({die, state_ != nullptr ? state_->dice[die] : 0});
  }
  if (onRepaintDie) onRepaintDie(die);
}

void FakeHost::wait(double seconds) {
  if (recordRepaints) waits.push_back(seconds);
  if (onWait) onWait(seconds);
}

std::optional<std::vector<std::string>> FakeHost::askPlayers() {
  ++setupsShown;
  return onAskPlayers ? onAskPlayers() : players;
}

bool FakeHost::confirmEntry() {
  ++confirmationsAsked;
  return onConfirmEntry ? onConfirmEntry() : true;
}

void FakeHost::announce(const std::string& message) {
  if (recordRepaints) announcements.push_back(message);
}

void FakeHost::showFileError(const std::string& message) {
  fileErrors.push_back(message);
}

void FakeHost::showFileWarning(const std::string& message) {
  fileWarnings.push_back(message);
}

}  // namespace ruvello
