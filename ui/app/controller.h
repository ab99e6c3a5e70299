#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "ui/app/language_menu.h"

namespace ruvello {

class WindowSet;
class QtHost;
struct Game;
struct GameState;

// Turns the windows' clicks, keys, mouse moves, menu commands and close boxes into the core's
// operations, and brings the windows in line with the model after each of them.
class Controller : public QObject {
  Q_OBJECT

 public:
  // Ends the program with an exit status; called by "&Exit", the close boxes of the main and
  // start windows and a failed start-up.
  using EndProgram = std::function<void(int status)>;

  Controller(Game& game, WindowSet& forms, QtHost& host, std::filesystem::path dataFolder,
             EndProgram endProgram);

  // Shows the start window; the other windows are built and wired once it has been drawn, or
  // at its "OK" if that comes first.
  void start();

  // The language the windows speak, for Settings, "&Language"; before start.
  void offerLanguages(LanguageMenuPlace place) { languages_ = std::move(place); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs a core operation on a user's action, then redraws.
  template <typename Operation>
  void act(Operation operation);
  // The same for an operation that cannot change the game: the windows are brought in line.
  template <typename Operation>
  void actOnWindows(Operation operation);
  // Runs the operation whenever the sender sends the signal, on the game, the window model, or
  // both (operation(game, windows)): through act, or through actOnWindows when it takes the
  // window model alone or the game only to read it.
  template <typename Sender, typename Signal, typename Operation>
  void on(const Sender* sender, Signal signal, Operation operation);

  void connectStartWindow();
  void buildOtherWindows();
  void connectMainWindow();
  void connectMenus();
  void connectDialogs();
  void watchWindows();
  void exitProgram();
  bool closeWindow(QObject* window);
  bool inMainWindow(const QObject* watched) const;
  void typeGameKey(char typed);
  bool landsTheRoll(const QObject* watched, QEvent* event);
  void typeKeysHeldBack();
  void bringMainWindowToFront();
  void tellReader(const GameState& before, int hintsShownBefore);
  void requestThrowFocus();
  void showRules();
  void showReview();
  void wireReviewWindow();
  void saveReview();
  void showStatistics();
  void reviewChosenGame();

  Game& game_;
  WindowSet& forms_;
  QtHost& host_;
  std::filesystem::path dataFolder_;
  EndProgram endProgram_;
  bool otherWindowsBuilt_ = false;
  bool rulesWindowWired_ = false;       // the Rules window is built and wired at its first showing
  bool reviewWindowWired_ = false;      // and the review's
  bool statisticsWindowWired_ = false;  // and the statistics'
  std::string keysHeldBack_;            // game keys typed while a human's throw rolled, in order
  LanguageMenuPlace languages_;
};

}  // namespace ruvello
