#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/state.h"
#include "tools/headless/headless_host.h"

namespace ruvello {

// A host for tests: the headless host's faces, with waits and repaints recorded instead of
// performed and every question, announcement, file message and pass of the events kept.
class FakeHost : public HeadlessHost {
 public:
  struct Repaint {
    int die;
    int face;  // the face the die showed when it was repainted
  };

  explicit FakeHost(std::uint64_t seed = 1) : HeadlessHost(seed) {}

  // Lets repaints record the face the die shows.
  void attach(const GameState& state) { state_ = &state; }

  void processEvents() override;
  void repaintDie(int die) override;
  void wait(double seconds) override;
  std::optional<std::vector<std::string>> askPlayers() override;  // counted, then answered
  bool confirmEntry() override;                                   // likewise
  bool confirmResetHiScores() override;                           // likewise
  void announce(const std::string& message) override;             // kept while recording
  void showFileError(const std::string& message) override;
  void showFileWarning(const std::string& message) override;
  // Frames are seen while recording or while any callback that a throw reaches is set.
  bool showsFrames() const override {
    return recordRepaints || onRepaintDie || onWait || onProcessEvents;
  }

  std::vector<double> waits;
  std::vector<Repaint> repaints;
  int setupsShown = 0;
  int confirmationsAsked = 0;
  int resetQuestionsAsked = 0;
  std::vector<std::string> announcements;
  std::vector<std::string> fileErrors;
  std::vector<std::string> fileWarnings;
  int eventsProcessed = 0;
  bool recordRepaints = true;  // whole-game runs switch recording off to stay small

  std::function<void()> onProcessEvents;
  std::function<void(const std::string& message)> onAnnounce;
  std::function<void(int die)> onRepaintDie;
  std::function<void(double seconds)> onWait;

 private:
  const GameState* state_ = nullptr;
};

}  // namespace ruvello
