#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/host.h"
#include "game/state.h"

namespace ruvello {

struct Windows;

// Thrown by a FakeHost in strict mode when the game draws more faces than were scripted.
class OutOfFaces : public std::runtime_error {
 public:
  OutOfFaces() : std::runtime_error("no scripted faces left") {}
};

// A host for tests and the simulation tool: faces from a script or a seeded generator,
// waits and repaints recorded instead of performed, the host's questions answered by a script.
class FakeHost : public Host {
 public:
  struct Repaint {
    int die;
    int face;  // the face the die showed when it was repainted
  };

  explicit FakeHost(std::uint64_t seed = 1) : generator_(seed) {}

  // Faces to draw next, in order; after them the generator takes over unless strict.
  void scriptFaces(const std::vector<int>& faces) {
    faces_.insert(faces_.end(), faces.begin(), faces.end());
  }
  void setStrict(bool strict) { strict_ = strict; }
  // Lets repaints record the face the die shows.
  void attach(const GameState& state) { state_ = &state; }

  double random() override;
  void processEvents() override;
  void repaintDie(int die) override;
  void wait(double seconds) override;
  // Answered by onAskPlayers, else by `players` (nothing: the set-up closed without "OK").
  std::optional<std::vector<std::string>> askPlayers() override;
  bool confirmEntry() override;  // counted; answered by onConfirmEntry, else "Yes"
  void announce(const std::string& message) override;  // kept while recording
  void showFileError(const std::string& message) override;
  void showFileWarning(const std::string& message) override;
  // Frames are seen while recording or while any callback that a throw reaches is set.
  bool showsFrames() const override {
    return recordRepaints || onRepaintDie || onWait || onProcessEvents;
  }

  std::size_t facesLeft() const { return faces_.size(); }
  std::uint64_t facesDrawn() const { return facesDrawn_; }

  std::vector<double> waits;
  std::vector<Repaint> repaints;
  int setupsShown = 0;
  std::optional<std::vector<std::string>> players;
  int confirmationsAsked = 0;
  std::vector<std::string> announcements;
  std::vector<std::string> fileErrors;
  std::vector<std::string> fileWarnings;
  int eventsProcessed = 0;
  bool recordRepaints = true;  // whole-game runs switch recording off to stay small

  std::function<void()> onProcessEvents;
  std::function<void(int die)> onRepaintDie;
  std::function<std::optional<std::vector<std::string>>()> onAskPlayers;
  std::function<bool()> onConfirmEntry;
  std::function<void(double seconds)> onWait;

 private:
  std::mt19937_64 generator_;
  std::deque<int> faces_;
  bool strict_ = false;
  std::uint64_t facesDrawn_ = 0;
  const GameState* state_ = nullptr;
};

}  // namespace ruvello
