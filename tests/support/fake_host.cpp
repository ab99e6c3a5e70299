/*
 * Counts or stores what the game asks of its host, then hands control to a test's callback where
 * one is set, or to HeadlessHost where an answer is needed. With recordRepaints off, repaints,
 * waits and announcements are not kept, but their callbacks still run.
 */
#include "tests/support/fake_host.h"

#include "view/windows.h"

namespace ruvello {

void FakeHost::processEvents() {
  ++eventsProcessed;
  if (onProcessEvents) onProcessEvents();
}

void FakeHost::repaintDie(int die) {
  // The face is recorded as 0 until attach() has given a state.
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
  return HeadlessHost::askPlayers();
}

bool FakeHost::confirmEntry() {
  ++confirmationsAsked;
  return HeadlessHost::confirmEntry();
}

bool FakeHost::confirmResetHiScores() {
  ++resetQuestionsAsked;
  return HeadlessHost::confirmResetHiScores();
}

void FakeHost::announce(const std::string& message) {
  if (recordRepaints) announcements.push_back(message);
  if (onAnnounce) onAnnounce(message);
}

void FakeHost::showFileError(const std::string& message) {
  fileErrors.push_back(message);
}

void FakeHost::showFileWarning(const std::string& message) {
  fileWarnings.push_back(message);
}

}  // namespace ruvello
