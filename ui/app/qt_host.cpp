#include "ui/app/qt_host.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <thread>

#include "flow/rotation.h"
#include "game/game.h"
#include "ui/app/program_message.h"
#include "ui/kit/picture_box.h"
#include "ui/windows/window_set.h"
#include "view/windows.h"

namespace ruvello {

namespace {

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

QtHost::QtHost(WindowSet& forms, RandomSource randomSource)
    : forms_(forms), randomSource_(std::move(randomSource)), generator_(ClockSeed()) {}

double QtHost::random() {
  if (randomSource_) return randomSource_();
  return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

void QtHost::attach(const Game& game) {
  game_ = &game;
}

void QtHost::sync() {
  forms_.sync(*game_);
}

void QtHost::processEvents() {
  sync();
  QCoreApplication::processEvents();
}

void QtHost::repaintDie(int die) {
  sync();
  forms_.mainWindow().dice.at(die)->repaint();
}

void QtHost::wait(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(seconds));
  // Paint what changed (the computer's entry and sums) so it shows during the pause; this
  // delivers paint requests only, no input.
  sync();
  QCoreApplication::sendPostedEvents(&forms_.mainWindow(), QEvent::UpdateRequest);
  std::this_thread::sleep_until(deadline);
}

std::optional<std::vector<std::string>> QtHost::askPlayers() {
  sync();
  // The first set-up of a run opens as the last game started; later ones as they were left.
  if (!setupFilled_ && game_ != nullptr) forms_.setupWindow().fill(game_->lastPlayers);
  setupFilled_ = true;
  std::optional<std::vector<std::string>> players = forms_.setupWindow().ask(PlayersFromFields);
  sync();
  return players;
}

bool QtHost::confirmEntry() {
  sync();
  const bool keep = forms_.confirmationWindow().ask();
  sync();
  return keep;
}

bool QtHost::askToContinue(const std::string& question) {
  sync();
  const bool yes = AskProgramQuestion(forms_.placeForMessages(), QString::fromStdString(question));
  sync();
  return yes;
}

bool QtHost::confirmResetHiScores() {
  sync();
  const bool reset = forms_.resetQuestionWindow().ask();
  sync();
  return reset;
}

void QtHost::announce(const std::string& message) {
  sync();
  const bool review = forms_.announcementWindow().tell(message);
  sync();
  // Once the game's end has been told in full: the review shows the game as it ended.
  if (review && onReviewAsked) QTimer::singleShot(0, onReviewAsked);
}

void QtHost::showFileError(const std::string& message) {
  showFileMessage(QMessageBox::Critical, message);
}

void QtHost::showFileWarning(const std::string& message) {
  showFileMessage(QMessageBox::Warning, message);
}

void QtHost::showFileMessage(QMessageBox::Icon icon, const std::string& message) {
  // Through C's stderr: the C++ streams would set up their locale and every facet of it at
  // start-up, 0.45 MB of library pages, for this one line.
  std::fprintf(stderr, "ruvello: %s\n", message.c_str());
  // A window the model has hidden (the start window whose "OK" read the files) is off the
  // screen first; the message stands where it stood.
  sync();
  ShowProgramMessage(forms_.placeForMessages(), icon, QString::fromStdString(message));
}

}  // namespace ruvello
