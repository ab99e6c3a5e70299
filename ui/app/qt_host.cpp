#include "ui/app/qt_host.h"

#include <QApplication>
#include <QEventLoop>
#include <chrono>
#include <cstdio>
#include <thread>

#include "game/game.h"
#include "game/windows.h"
#include "ui/app/program_message.h"
#include "ui/kit/picture_box.h"
#include "ui/windows/window_set.h"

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

QWidget& QtHost::widget(WindowId window) {
  switch (window) {
    case WindowId::MainWindow:
      return forms_.mainWindow();
    case WindowId::SetupWindow:
      return forms_.setupWindow();
    case WindowId::HiScoreListWindow:
      return forms_.hiScoreListWindow();
    case WindowId::AnnouncementWindow:
      return forms_.announcementWindow();
    case WindowId::ConfirmationWindow:
      return forms_.confirmationWindow();
    case WindowId::AboutWindow:
      return forms_.aboutWindow();
    case WindowId::StartWindow:
      break;
  }
  return forms_.startWindow();
}

bool QtHost::isShown(WindowId window) const {
  switch (window) {
    case WindowId::MainWindow:
      return game_->windows.mainWindow.visible;
    case WindowId::SetupWindow:
      return game_->windows.setupWindow.visible;
    case WindowId::HiScoreListWindow:
      return game_->windows.hiScoreListWindow.visible;
    case WindowId::AnnouncementWindow:
      return forms_.announcementWindow().isVisible();
    case WindowId::ConfirmationWindow:
      return forms_.confirmationWindow().isVisible();
    case WindowId::AboutWindow:
      return game_->windows.aboutWindow.visible;
    case WindowId::StartWindow:
      break;
  }
  return game_->windows.startWindow.visible;
}

void QtHost::showModal(WindowId window) {
  widget(window).setWindowModality(Qt::ApplicationModal);
  // Opened, the window takes the focus; its answer (or its close box) hides it in the model
  // and gives the focus back to the main window. Until then only it takes input.
  sync();
  while (isShown(window)) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  sync();
}

bool QtHost::confirmEntry() {
  sync();
  const bool keep = forms_.confirmationWindow().ask();
  sync();
  return keep;
}

void QtHost::announce(const std::string& message) {
  sync();
  forms_.announcementWindow().tell(message);
  sync();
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
