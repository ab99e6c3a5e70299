#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "game/game.h"
#include "tests/store/temp_folder.h"
#include "ui/app/controller.h"
#include "ui/app/qt_host.h"
#include "ui/windows/window_set.h"

class QWidget;

namespace ruvello::testing {

// The dialogs a test opens by name.
enum class WindowId {
  SetupWindow,
  HiScoreListWindow,
  AnnouncementWindow,
  ConfirmationWindow,
  ResetQuestionWindow,
  AboutWindow
};

// The program as main() builds it, in a temporary data folder seeded with the default files,
// with scripted faces and the end of the program recorded instead of performed.
class Program {
 public:
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The start window's "OK"; true when the main window came up.
  bool Start();
  // "&New game" through F2, the set-up filled in (a name "D<n>" ticks the seat's box) and "OK".
  void NewGame(const std::vector<std::string>& names);

  void Click(QWidget* widget);
  void Hover(QWidget* widget);  // a mouse move over the widget, no button held
  void Type(char key);          // on the main window, whichever control has the focus
  // Faces for the next dice drawn, in order; afterwards a fixed generator.
  void Faces(std::initializer_list<int> faces) { faces_.insert(faces_.end(), faces); }
  // Runs `answer` as soon as a modal window is up (from inside its loop).
  void WhenModal(std::function<void(QWidget*)> answer);
  // Answers every announcement and confirmation that comes up from now on.
  void AnswerAll(bool confirmYes);
  // Opens a dialog as the game does (its menu item, or for the announcement and the confirmation
  // the modal loop the game runs) and runs `whileOpen` on it; a dialog still open afterwards is
  // closed by its close box.
  void WhileOpen(WindowId dialog, const std::function<void(QWidget&)>& whileOpen);
  QWidget& Widget(WindowId dialog);
  // Whether `window` is, or soon becomes, the active window. (Qt counts a window active also
  // while a dialog it owns has the focus; this does not.)
  static bool BecomesActive(const QWidget& window);
  // A key typed as the player types it: into `window` once it is active, at its focus.
  void Press(QWidget& window, Qt::Key key);

  std::string Cell(int player, int row);
  std::string Cell(int player, Category category) { return Cell(player, RowOf(category)); }

  TempFolder folder;
  WindowSet forms;
  QtHost host;
  Game game;
  std::optional<int> endStatus;
  Controller controller;
  std::vector<std::string> announcements;
  int confirmations = 0;
  bool lastAnswerKept = true;    // what the confirmation that WhileOpen opened answered
  bool lastAnswerReset = false;  // what the question before a reset that WhileOpen asked answered

 private:
  std::deque<int> faces_;
  std::uint64_t next_ = 12345;
  std::unique_ptr<QObject> answerer_;
};

class AppTest : public ::testing::Test, public Program {};

}  // namespace ruvello::testing
