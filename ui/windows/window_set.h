#pragma once

#include <memory>

#include "game/game.h"
#include "ui/windows/about_window.h"
#include "ui/windows/announcement_window.h"
#include "ui/windows/confirmation_window.h"
#include "ui/windows/hi_score_list_window.h"
#include "ui/windows/hint_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/reset_question_window.h"
#include "ui/windows/review_window.h"
#include "ui/windows/rules_window.h"
#include "ui/windows/setup_window.h"
#include "ui/windows/start_window.h"
#include "ui/windows/statistics_window.h"
#include "view/windows.h"

namespace ruvello {

// The windows, created once for the whole run and afterwards only shown and hidden.
// Each is built when first asked for, so that the start window can be on the screen before
// the others are built.
class WindowSet {
 public:
  // Brings every window in line with the game and the window model.
  void sync(const Game& game);

  // What the windows keep besides the game: which are open, the hover, the advice asked for.
  Windows& model() { return model_; }

  MainWindow& mainWindow() { return built(mainWindow_); }
  SetupWindow& setupWindow() { return built(setupWindow_, &mainWindow()); }
  HiScoreListWindow& hiScoreListWindow() { return built(hiScoreListWindow_, &mainWindow()); }
  AnnouncementWindow& announcementWindow() { return built(announcementWindow_, &mainWindow()); }
  ConfirmationWindow& confirmationWindow() { return built(confirmationWindow_, &mainWindow()); }
  ResetQuestionWindow& resetQuestionWindow() {
    return built(resetQuestionWindow_, &mainWindow(), static_cast<QWidget*>(&hiScoreListWindow()));
  }
  AboutWindow& aboutWindow() { return built(aboutWindow_, &mainWindow()); }
  StartWindow& startWindow() { return built(startWindow_); }
  HintWindow& hintWindow() { return built(hintWindow_, &mainWindow()); }
  // Built when first shown: most games never open it.
  RulesWindow& rulesWindow() {
    if (!rulesWindow_) rulesWindow_ = std::make_unique<RulesWindow>(&mainWindow());
    return *rulesWindow_;
  }

  // The start window is shown once: hidden for good, it gives back its widgets and its window
  // buffer. It goes at the next turn of the event loop (it may be in the middle of its own
  // button's click) and is built anew only if the model shows it again.
  void releaseStartWindow();
  bool isStartWindow(const QObject* object) const {
    return object != nullptr && object == startWindow_.get();
  }
  bool isRulesWindow(const QObject* object) const {
    return object != nullptr && object == rulesWindow_.get();
  }
  // Built when first opened, as the Rules.
  ReviewWindow& reviewWindow() {
    if (!reviewWindow_) reviewWindow_ = std::make_unique<ReviewWindow>(&mainWindow());
    return *reviewWindow_;
  }
  bool isReviewWindow(const QObject* object) const {
    return object != nullptr && object == reviewWindow_.get();
  }
  StatisticsWindow& statisticsWindow() {
    if (!statisticsWindow_) statisticsWindow_ = std::make_unique<StatisticsWindow>(&mainWindow());
    return *statisticsWindow_;
  }
  bool isStatisticsWindow(const QObject* object) const {
    return object != nullptr && object == statisticsWindow_.get();
  }
  // Where the program's own messages stand: the start window until the main window is up.
  const QWidget& placeForMessages() {
    if (startWindow_ || !mainWindow_) return startWindow();
    return mainWindow();
  }

 private:
  // A dialog is built with the main window as its owner.
  template <typename Window, typename... Owner>
  static Window& built(std::unique_ptr<Window>& window, Owner*... owner) {
    if (!window) window = std::make_unique<Window>(owner...);
    return *window;
  }

  Windows model_;
  // First of the windows, so that it goes last: the dialogs it owns leave it before it is
  // destroyed.
  std::unique_ptr<MainWindow> mainWindow_;
  std::unique_ptr<SetupWindow> setupWindow_;
  std::unique_ptr<HiScoreListWindow> hiScoreListWindow_;
  std::unique_ptr<AnnouncementWindow> announcementWindow_;
  std::unique_ptr<ConfirmationWindow> confirmationWindow_;
  std::unique_ptr<ResetQuestionWindow> resetQuestionWindow_;
  std::unique_ptr<AboutWindow> aboutWindow_;
  std::unique_ptr<StartWindow> startWindow_;
  std::unique_ptr<HintWindow> hintWindow_;
  std::unique_ptr<RulesWindow> rulesWindow_;  // after its parent, the main window: goes first
  std::unique_ptr<ReviewWindow> reviewWindow_;
  std::unique_ptr<StatisticsWindow> statisticsWindow_;
};

}  // namespace ruvello
