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

namespace ruvello {

// Thrown by a strict host when the game draws more faces than it was given.
class OutOfFaces : public std::runtime_error {
 public:
  OutOfFaces() : std::runtime_error("no scripted faces left") {}
};

// A host without a screen, for games played on the command line: faces from a list or a seeded
// generator, no frames and no waits, its questions answered by callbacks, file messages on the
// standard error.
class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(std::uint64_t seed = 1) : generator_(seed) {}

  // Faces to draw next, in order; after them the generator takes over unless strict.
  void scriptFaces(const std::vector<int>& faces) {
    faces_.insert(faces_.end(), faces.begin(), faces.end());
  }
  void setStrict(bool strict) { strict_ = strict; }

  double random() override;
  void processEvents() override {}
  void repaintDie(int) override {}
  void wait(double) override {}
  // The set-up is answered by onAskPlayers, else with `players` (nothing: closed without "OK");
  // the confirmation by onConfirmEntry, else "Yes" (the entry stands); the question before a
  // reset of the hi-score list by onConfirmResetHiScores, else "No" (its default); a place won
  // is read at once; an unfinished game is continued unless onAskToContinue says otherwise.
  std::optional<std::vector<std::string>> askPlayers() override {
    return onAskPlayers ? onAskPlayers() : players;
  }
  bool confirmEntry() override { return onConfirmEntry ? onConfirmEntry() : true; }
  bool askToContinue(const std::string& question) override {
    return onAskToContinue ? onAskToContinue(question) : true;
  }
  bool confirmResetHiScores() override {
    return onConfirmResetHiScores ? onConfirmResetHiScores() : false;
  }
  void announce(const std::string&) override {}
  void showFileError(const std::string& message) override;
  void showFileWarning(const std::string& message) override;
  bool showsFrames() const override { return false; }

  std::size_t facesLeft() const { return faces_.size(); }
  std::uint64_t facesDrawn() const { return facesDrawn_; }

  std::optional<std::vector<std::string>> players;
  std::function<std::optional<std::vector<std::string>>()> onAskPlayers;
  std::function<bool()> onConfirmEntry;
  std::function<bool(const std::string& question)> onAskToContinue;
  std::function<bool()> onConfirmResetHiScores;

 private:
  std::mt19937_64 generator_;
  std::deque<int> faces_;
  bool strict_ = false;
  std::uint64_t facesDrawn_ = 0;
};

}  // namespace ruvello
