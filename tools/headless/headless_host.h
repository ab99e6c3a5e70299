#pragma once

#include <cstdint>
#include <deque>
#include <functional>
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
// generator, no frames and no waits, modal windows answered by a callback, file messages on
// the standard error.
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
  void showModal(WindowId window) override {
    if (onModal) onModal(window);
  }
  void showFileError(const std::string& message) override;
  void showFileWarning(const std::string& message) override;
  bool showsFrames() const override { return false; }

  std::size_t facesLeft() const { return faces_.size(); }
  std::uint64_t facesDrawn() const { return facesDrawn_; }

  // Must hide the window, as its player would.
  std::function<void(WindowId)> onModal;

 private:
  std::mt19937_64 generator_;
  std::deque<int> faces_;
  bool strict_ = false;
  std::uint64_t facesDrawn_ = 0;
};

}  // namespace ruvello
