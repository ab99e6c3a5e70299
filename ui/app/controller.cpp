#include "ui/app/controller.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

#include "computer/statistics.h"
#include "flow/choice.h"
#include "flow/end_game.h"
#include "flow/exit.h"
#include "flow/game_history.h"
#include "flow/hi_score_list.h"
#include "flow/kept_game.h"
#include "flow/rotation.h"
#include "flow/settings_menu.h"
#include "flow/startup.h"
#include "flow/turn.h"
#include "game/game.h"
#include "game/moves.h"
#include "game/seats.h"
#include "store/atomic_file.h"
#include "store/hiscores.h"
#include "store/history.h"
#include "store/settings.h"
#include "ui/app/qt_host.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/window_surface.h"
#include "ui/windows/window_set.h"
#include "view/dialogs.h"
#include "view/hi_score_list.h"
#include "view/hint.h"
#include "view/hover.h"
#include "view/news.h"
#include "view/review.h"
#include "view/statistics.h"
#include "view/windows.h"

namespace ruvello {

Controller::Controller(Game& game, WindowSet& forms, QtHost& host, std::filesystem::path dataFolder,
                       EndProgram endProgram)
    : game_(game),
      forms_(forms),
      host_(host),
      dataFolder_(std::move(dataFolder)),
      endProgram_(std::move(endProgram)) {
  // Only this window is wired here; the others are left to buildOtherWindows so that they do not
  // delay the first display.
  connectStartWindow();
}

void Controller::start() {
  // Only the start window, so that it is on the screen before the others are built; nothing
  // is loaded yet.
  StartWindowModel& startWindow = forms_.model().startWindow;
  startWindow.visible = true;
  forms_.startWindow().sync(startWindow);
}

// Reached from the timer set at the first painting and from the start window's OK button,
// whichever comes first. The flag makes later calls do nothing; connecting twice would run each
// operation twice for one click.
void Controller::buildOtherWindows() {
  if (otherWindowsBuilt_) return;
  otherWindowsBuilt_ = true;
  connectMainWindow();
  connectMenus();
  connectDialogs();
  watchWindows();
  host_.sync();
}

template <typename Operation>
void Controller::act(Operation operation) {
  const GameState before = game_.state;
  const int hintsShownBefore = forms_.model().hintWindow.timesShown;
  operation();
  // Once a throw has been counted, the game keys typed while it rolled.
  if (game_.busy == 0) typeKeysHeldBack();
  tellReader(before, hintsShownBefore);
  host_.sync();
  forms_.model().mainWindow.throwFocusRequested = false;
}

template <typename Operation>
void Controller::actOnWindows(Operation operation) {
  operation();
  host_.sync();
  forms_.model().mainWindow.throwFocusRequested = false;
}

template <typename Sender, typename Signal, typename Operation>
void Controller::on(const Sender* sender, Signal signal, Operation operation) {
  // What only reads the game (the mouse over the window, the windows opened and closed) makes
  // no move to tell of: it is spared the copy of the state that the news are worked out from.
  if constexpr (std::is_invocable_v<Operation, Windows&> ||
                std::is_invocable_v<Operation, const Game&, Windows&>) {
    connect(sender, signal, this, [this, operation] {
      actOnWindows([this, &operation] {
        if constexpr (std::is_invocable_v<Operation, Windows&>) {
          operation(forms_.model());
        } else {
          operation(std::as_const(game_), forms_.model());
        }
      });
    });
  } else {
    connect(sender, signal, this, [this, operation] {
      act([this, &operation] {
        // An operation of the game, or of the game and the windows.
        if constexpr (std::is_invocable_v<Operation, Game&>) {
          operation(game_);
        } else {
          operation(game_, forms_.model());
        }
      });
    });
  }
}

// What the action did, in words for a screen reader: the move, then the advice if it came up.
void Controller::tellReader(const GameState& before, int hintsShownBefore) {
  Windows& windows = forms_.model();
  std::string news = NewsOf(before, game_.state);
  const HintWindowModel& hint = windows.hintWindow;
  if (HintShown(hint, game_.state) && hint.timesShown != hintsShownBefore) {
    news += (news.empty() ? "" : "; ") + HintNewsOf(hint);
  }
  if (news.empty()) return;
  windows.mainWindow.readerNews = std::move(news);
  ++windows.mainWindow.readerNewsCount;
}

// A player who made a move with the keyboard goes on with it: the next key throws.
void Controller::requestThrowFocus() {
  forms_.model().mainWindow.throwFocusRequested = game_.state.phase != Phase::GameOver;
}

void Controller::connectMainWindow() {
  const MainWindow& form = forms_.mainWindow();
  on(form.throwButton, &Button3D::clicked, [](Game& game) { HumanThrow(game); });
  on(form.resetHoldButton, &Button3D::clicked, ResetHolds);
  on(form.undoButton, &Button3D::clicked, UndoLastEntry);
  for (int die = 1; die <= kDiceCount; ++die) {
    on(form.dice[die], &PictureBox::clicked, [die](Game& game) { ToggleHold(game, die); });
  }
  for (const CategoryInfo& info : kCategories) {
    const Category category = info.id;
    const Button3D* button = form.categoryButton(category);
    on(button, &Button3D::clicked, [this, category](Game& game) {
      if (ChooseCategory(game, category)) requestThrowFocus();
    });
    on(button, &Button3D::mouseMoved, [category](const Game& game, Windows& windows) {
      ShowExample(windows.mainWindow, game.state.settings, category);
    });
  }
  on(form.undoButton, &Button3D::mouseMoved,
     [](Windows& windows) { MouseOverUndo(windows.mainWindow); });
  on(form.resetHoldButton, &Button3D::mouseMoved,
     [](Windows& windows) { MouseOverResetHold(windows.mainWindow); });
  on(form.surface, &WindowSurface::mouseMoved,
     [](Windows& windows) { MouseOverWindow(windows.mainWindow); });
  const auto clearPreview = [](Windows& windows) { ClearPreview(windows.mainWindow); };
  on(form.bonusHeading, &Panel3D::mouseMoved, clearPreview);
  on(form.totalHeading, &Panel3D::mouseMoved, clearPreview);
  for (int row = 1; row <= kSheetRows; ++row) {
    on(form.scoreColumns[0][row], &Panel3D::mouseMoved, clearPreview);
  }
}

void Controller::connectMenus() {
  const MainWindow& form = forms_.mainWindow();
  on(form.newGameItem, &QAction::triggered, [this](Game& game) {
    if (OpenSetup(game)) requestThrowFocus();
  });
  on(form.hiScoreListItem, &QAction::triggered,
     [](const Game& game, Windows& windows) { ShowHiScoreList(windows, game.state); });
  connect(form.exitItem, &QAction::triggered, this, [this] { exitProgram(); });
  on(form.undoWithComputerItem, &QAction::triggered, ToggleUndoWithComputer);
  on(form.tipItem, &QAction::triggered, ToggleTip);
  const std::pair<QAction*, DiceSpeed> speeds[] = {{form.diceSlowItem, DiceSpeed::Slow},
                                                   {form.diceMediumItem, DiceSpeed::Medium},
                                                   {form.diceFastItem, DiceSpeed::Fast}};
  for (const auto& [action, speed] : speeds) {
    on(action, &QAction::triggered, [speed = speed](Game& game) { ChooseDiceSpeed(game, speed); });
  }
  const std::pair<QAction*, ComputerDelay> delays[] = {
      {form.delayLongItem, ComputerDelay::Long},
      {form.delayMediumItem, ComputerDelay::Medium},
      {form.delayShortItem, ComputerDelay::Short}};
  for (const auto& [action, delay] : delays) {
    on(action, &QAction::triggered,
       [delay = delay](Game& game) { ChooseComputerDelay(game, delay); });
  }
  const std::pair<QAction*, ComputerLevel> levels[] = {
      {form.computerClassicItem, ComputerLevel::Classic},
      {form.computerStrongItem, ComputerLevel::Strong},
      {form.computerExpertItem, ComputerLevel::Expert}};
  for (const auto& [action, level] : levels) {
    on(action, &QAction::triggered,
       [level = level](Game& game) { ChooseComputerLevel(game, level); });
  }
  on(form.hintItem, &QAction::triggered, [](Game& game, Windows& windows) {
    if (ShowHint(windows.hintWindow, game)) RecordHintAsked(game);
  });
  connect(form.rulesItem, &QAction::triggered, this, &Controller::showRules);
  connect(form.reviewItem, &QAction::triggered, this, &Controller::showReview);
  connect(form.statisticsItem, &QAction::triggered, this, &Controller::showStatistics);
  host_.onReviewAsked = [this] { showReview(); };
  on(form.aboutItem, &QAction::triggered, ShowAbout);
  ConnectLanguageMenu(this, forms_, dataFolder_, languages_);
}

void Controller::connectDialogs() {
  // Whether a seat is a computer follows from its name alone, so its box writes the name and
  // does nothing else: a name typed over "D2" keeps the box checked.
  SetupWindow& setup = forms_.setupWindow();
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    connect(setup.computerBoxes[seat], &QCheckBox::clicked, this, [&setup, seat](bool checked) {
      setup.setComputerName(seat, checked ? ComputerSeatName(seat) : "");
    });
  }

  const HiScoreListWindow& list = forms_.hiScoreListWindow();
  on(list.resetButton, &Button3D::clicked, [](Game& game, Windows& windows) {
    if (ResetHiScores(game)) ShowResetHiScores(windows, game.state);
  });
  on(list.backButton, &Button3D::clicked, CloseHiScoreList);
  connect(list.backButton, &Button3D::clicked, this, &Controller::bringMainWindowToFront);

  const AboutWindow& about = forms_.aboutWindow();
  on(about.okButton, &Button3D::clicked, CloseAbout);
  connect(about.okButton, &Button3D::clicked, this, &Controller::bringMainWindowToFront);
  on(about.swapPicture, &PictureBox::clicked,
     [](Windows& windows) { ClickAboutImage(windows.aboutWindow); });

  on(forms_.hintWindow().okButton, &Button3D::clicked,
     [](Windows& windows) { CloseHint(windows.hintWindow); });
}

void Controller::connectStartWindow() {
  connect(forms_.startWindow().okButton, &Button3D::clicked, this, [this] {
    buildOtherWindows();
    bool started = false;
    act([this, &started] {
      Windows& windows = forms_.model();
      windows.startWindow.visible = false;
      started = StartProgram(game_, dataFolder_);
      windows.mainWindow.visible = started;
      if (started) OfferKeptGame(game_);
    });
    if (started) {
      // Never shown again: its widgets and window buffer go once this click has been
      // handled, as the main window comes up.
      forms_.releaseStartWindow();
      bringMainWindowToFront();
    } else {
      endProgram_(1);
    }
  });
  forms_.startWindow().installEventFilter(this);
}

void Controller::watchWindows() {
  // The main window sees the game's keys before whichever of its controls has the focus.
  MainWindow& mainWindow = forms_.mainWindow();
  mainWindow.installEventFilter(this);
  // Covers the controls that exist at this moment; one added to the main window later needs the
  // filter installed on it, or game keys typed while it has the focus may be used up there.
  for (QWidget* child : mainWindow.findChildren<QWidget*>()) {
    if (child->window() == &mainWindow) child->installEventFilter(this);  // not the dialogs'
  }
  // The rules window is not in this list because showRules installs its filter at the first
  // opening.
  for (QWidget* window : {static_cast<QWidget*>(&forms_.setupWindow()),
                          static_cast<QWidget*>(&forms_.hiScoreListWindow()),
                          static_cast<QWidget*>(&forms_.announcementWindow()),
                          static_cast<QWidget*>(&forms_.confirmationWindow()),
                          static_cast<QWidget*>(&forms_.aboutWindow()),
                          static_cast<QWidget*>(&forms_.hintWindow())}) {
    window->installEventFilter(this);
  }
}

bool Controller::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !otherWindowsBuilt_ && forms_.isStartWindow(watched)) {
    // Drawn: the rest once this drawing is on the screen.
    QTimer::singleShot(0, this, &Controller::buildOtherWindows);
  }
  if (event->type() == QEvent::Close) return closeWindow(watched);
  if (landsTheRoll(watched, event)) return true;
  if (event->type() != QEvent::KeyPress || !inMainWindow(watched)) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->matches(QKeySequence::Undo)) {
    act([this] { UndoLastEntry(game_); });  // only while Undo shows, as its button
    return true;
  }
  const QString text = key->text();
  if (text.size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  const char typed = text.at(0).toLatin1();
  if (GameKeyOf(typed) == GameKey::None) return false;
  act([this, typed] { typeGameKey(typed); });
  return true;
}

void Controller::typeGameKey(char typed) {
  if (GameKeyOf(typed) == GameKey::Hint) {
    if (ShowHint(forms_.model().hintWindow, game_)) RecordHintAsked(game_);
  } else {
    KeyTyped(game_, typed);
  }
}

// While a human's throw rolls, a key pressed on the main window or a press on a die lands the
// dice at once; the player wants to see them, and the key is not lost. Keys held down and
// repeating do not count (the "k" that threw may still be down), nor lone modifiers, nor keys
// with Ctrl or Alt, which belong to the menus. The hold keys and "H" act once the dice have
// landed, as if typed then; "k" does not throw again, and the click on a die does not hold it,
// because either would do what the player did not ask for.
bool Controller::landsTheRoll(const QObject* watched, QEvent* event) {
  if (!game_.humanRoll.rolling || !inMainWindow(watched)) return false;
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    const auto& dice = forms_.mainWindow().dice;
    if (std::find(dice.begin(), dice.end(), watched) == dice.end()) return false;
    game_.humanRoll.landNow = true;
    return true;
  }
  const bool pressed = event->type() == QEvent::KeyPress;
  if (!pressed && event->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  const bool modifierAlone = key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control ||
                             key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta ||
                             key->key() == Qt::Key_AltGr;
  if (key->isAutoRepeat() || modifierAlone ||
      (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    return false;
  }
  game_.humanRoll.landNow = true;
  const QString text = key->text();
  const char typed = text.size() == 1 ? text.at(0).toLatin1() : '\0';
  const GameKey gameKey = GameKeyOf(typed);
  if (!pressed) {
    // A game key comes as a key press, held back below, rather than as the shortcut of its
    // menu item ("H"), which would be dropped while the throw is not counted. Other shortcuts
    // act as they always do.
    if (gameKey == GameKey::None) return false;
    event->accept();
    return true;
  }
  if (gameKey == GameKey::Hold || gameKey == GameKey::Hint) keysHeldBack_ += typed;
  return true;
}

void Controller::typeKeysHeldBack() {
  const std::string keys = std::exchange(keysHeldBack_, {});
  for (const char typed : keys) typeGameKey(typed);
}

// Game keys belong to the main window: typed in a dialog (even a modal one, while the turn
// belongs to a computer seat) they do only what that dialog's controls do with them.
bool Controller::inMainWindow(const QObject* watched) const {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  return widget != nullptr && widget->window() == &forms_.mainWindow();
}

// Close boxes: the main window ends the program without writing, the start window ends it
// before anything is loaded, the others hide as their own buttons would (the set-up starts
// no game, the confirmation keeps the entry).
bool Controller::closeWindow(QObject* window) {
  Windows& windows = forms_.model();
  if (forms_.isStartWindow(window) || window == &forms_.mainWindow()) {
    FinishKeptGame(game_);
    endProgram_(0);
    return false;
  }
  if (window == &forms_.hiScoreListWindow()) windows.hiScoreListWindow.visible = false;
  if (window == &forms_.aboutWindow()) windows.aboutWindow.visible = false;
  if (window == &forms_.hintWindow()) CloseHint(windows.hintWindow);
  if (forms_.isRulesWindow(window)) CloseRules(windows);
  if (forms_.isReviewWindow(window)) CloseReview(windows);
  if (forms_.isStatisticsWindow(window)) CloseStatistics(windows);
  host_.sync();
  return false;
}

void Controller::exitProgram() {
  // A failed save still ends the program, but with status 1.
  endProgram_(SaveOnExit(game_, dataFolder_) ? 0 : 1);
}

void Controller::bringMainWindowToFront() {
  // raise puts the window on top of the others, and activateWindow asks for the keyboard focus;
  // neither does the other's part.
  forms_.mainWindow().raise();
  forms_.mainWindow().activateWindow();
}

void Controller::showRules() {
  RulesWindow& rules = forms_.rulesWindow();
  if (!rulesWindowWired_) {
    rulesWindowWired_ = true;
    on(rules.okButton, &Button3D::clicked, CloseRules);
    connect(rules.okButton, &Button3D::clicked, this, &Controller::bringMainWindowToFront);
    rules.installEventFilter(this);
  }
  act([this] { ShowRules(forms_.model()); });
  // Also when it is open already, perhaps behind the game.
  rules.raise();
  rules.activateWindow();
}

void Controller::wireReviewWindow() {
  if (reviewWindowWired_) return;
  reviewWindowWired_ = true;
  ReviewWindow& review = forms_.reviewWindow();
  for (std::size_t seat = 0; seat < review.seatButtons.size(); ++seat) {
    on(review.seatButtons[seat], &Button3D::clicked,
       [seat](Windows& windows) { ShowReviewOf(windows.reviewWindow, seat); });
  }
  on(review.closeButton, &Button3D::clicked, CloseReview);
  connect(review.saveButton, &Button3D::clicked, this, &Controller::saveReview);
  review.installEventFilter(this);
}

void Controller::showReview() {
  wireReviewWindow();
  actOnWindows([this] { OpenReview(forms_.model(), game_.state); });
  forms_.reviewWindow().raise();
  forms_.reviewWindow().activateWindow();
}

void Controller::showStatistics() {
  StatisticsWindow& statistics = forms_.statisticsWindow();
  if (!statisticsWindowWired_) {
    statisticsWindowWired_ = true;
    connect(statistics.playerTable, &QTableWidget::currentCellChanged, this, [this](int row) {
      if (row >= 0) {
        actOnWindows([this, row] {
          ChoosePlayer(forms_.model().statisticsWindow, static_cast<std::size_t>(row));
        });
      }
    });
    connect(statistics.reviewButton, &Button3D::clicked, this, &Controller::reviewChosenGame);
    connect(statistics.gameList, &QListWidget::itemActivated, this, &Controller::reviewChosenGame);
    on(statistics.closeButton, &Button3D::clicked, CloseStatistics);
    statistics.installEventFilter(this);
  }
  // Read afresh each time: the games of this run are in it, once the last is written.
  FinishKeptGame(game_);
  const History history = ReadHistory(dataFolder_);
  CountedHistory counted = StatisticsOfHistory(history);
  const std::string note =
      HistoryNote(history.error ? history.error->Message() : std::string(), kHistoryFileName,
                  history.linesSkipped, history.firstSkipped, counted.statistics.gamesLeftOut);
  std::vector<ListedGame> games;
  games.reserve(history.games.size());
  for (std::size_t game = 0; game < history.games.size(); ++game) {
    const PlayedGame& played = history.games[game];
    games.push_back({played.ended, &played.record, std::move(counted.totals[game])});
  }
  actOnWindows([&] { OpenStatistics(forms_.model(), counted.statistics, games, note); });
  statistics.raise();
  statistics.activateWindow();
}

void Controller::reviewChosenGame() {
  const int row = forms_.statisticsWindow().gameList->currentRow();
  if (row < 0) return;
  wireReviewWindow();
  actOnWindows([this, row] { ReviewPlayersGame(forms_.model(), static_cast<std::size_t>(row)); });
  forms_.reviewWindow().raise();
  forms_.reviewWindow().activateWindow();
}

// A page of its own that prints; where the player chooses, by default the home folder.
void Controller::saveReview() {
  const QString file = QFileDialog::getSaveFileName(
      &forms_.reviewWindow(), QCoreApplication::translate("Review", "Save the review"),
      QDir::home().filePath(QStringLiteral("review.html")),
      QCoreApplication::translate("Review", "Web pages (*.html)"));
  if (file.isEmpty()) return;
  if (const std::optional<FileError> error = WriteFileAtomically(
          std::filesystem::path(file.toStdU16String()), ReviewPage(forms_.model().reviewWindow))) {
    host_.showFileError(error->Message());
  }
}

}  // namespace ruvello
