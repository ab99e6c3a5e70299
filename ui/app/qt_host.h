#pragma once

#include <QMessageBox>
#include <cstdint>
#include <functional>
#include <random>

#include "game/host.h"

namespace ruvello {

class WindowSet;
struct Game;

// The host of the desktop program. Waiting sleeps on the monotonic clock without letting any
// event through; each question runs its dialog modally and returns what the player chose.
class QtHost : public Host {
 public:
  using RandomSource = std::function<double()>;

  // Faces come from a generator seeded once from the clock unless a source is given (tests).
  explicit QtHost(WindowSet& forms, RandomSource randomSource = {});

  // The model the windows are drawn from; set once, before the first call.
  void attach(const Game& game);

  double random() override;
  void processEvents() override;
  void repaintDie(int die) override;
  void wait(double seconds) override;
  std::optional<std::vector<std::string>> askPlayers() override;
  bool confirmEntry() override;
  bool askToContinue(const std::string& question) override;
  bool confirmResetHiScores() override;
  void announce(const std::string& message) override;
  void showFileError(const std::string& message) override;
  void showFileWarning(const std::string& message) override;

  // Brings every window in line with the window model.
  void sync();

  // What "Review the game" of an announcement does, after the game's end has been told.
  std::function<void()> onReviewAsked;

 private:
  void showFileMessage(QMessageBox::Icon icon, const std::string& message);

  WindowSet& forms_;
  const Game* game_ = nullptr;
  bool setupFilled_ = false;  // the set-up has had the last game's names
  RandomSource randomSource_;
  std::mt19937_64 generator_;
};

}  // namespace ruvello
