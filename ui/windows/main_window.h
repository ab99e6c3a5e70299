#pragma once

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <array>

#include "game/constants.h"
#include "game/state.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/picture_strip.h"
#include "ui/kit/window_surface.h"
#include "view/sheet_view.h"
#include "view/windows.h"

namespace ruvello {

class MainWindowTips;

// Score column of one player on the window: element = sheet row 1..23, slot 0 unused.
using ScorePanels = std::array<Panel3D*, kSheetRows + 1>;

// The main window: dice, score board, top ten and the menu bar. Its controls are named by their
// roles; arrays are indexed as the game indexes them.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // Brings every control in line with the model and the state, touching only what differs. A
  // set throwFocusRequested gives "Throw" the keyboard focus at every sync while it stays set.
  // `busy` is Game::busy; `hinted` marks the dice the hint would hold.
  void sync(const MainWindowModel& model, const GameState& state, bool busy = false,
            const ByDie<bool>& hinted = {});

  // The client area below the menu bar; mouse moves over its bare surface are reported.
  WindowSurface* surface = nullptr;

  QLabel* versionLine = nullptr;  // name and version
  PictureBox* title = nullptr;
  Button3D* undoButton = nullptr;
  Button3D* throwButton = nullptr;
  QLabel* resetHoldHint = nullptr;  // hint "Reset hold"
  QLabel* undoHint = nullptr;       // hint "Undo"
  Button3D* resetHoldButton = nullptr;
  std::array<Panel3D*, kMaxPlayers> namePanels{};    // index = player - 1
  Panel3D* throwsLeftCaption = nullptr;              // "Throws left:"
  QLabel* throwsLeftLabel = nullptr;                 // the number
  Panel3D* topTenCaption = nullptr;                  // "High score 1-10"
  std::array<Panel3D*, kTopTenRows> topTenPanels{};  // top-ten lines
  Panel3D* previewFrame = nullptr;
  std::array<PictureBox*, kDiceCount> previewDice{};  // 0..5
  PictureStrip smallDieStrip;
  Panel3D* nameHeading = nullptr;                                 // "Name"
  Panel3D* totalHeading = nullptr;                                // "Total sum"
  Panel3D* bonusHeading = nullptr;                                // "Bonus"
  Panel3D* sumHeading = nullptr;                                  // "Sum"
  std::array<Button3D*, kCategoriesPerPlayer> categoryButtons{};  // in the categories' order
  Button3D* categoryButton(Category category) const {
    return categoryButtons.at(static_cast<std::size_t>(category));
  }
  std::array<ScorePanels, kMaxPlayers> scoreColumns{};  // index = player - 1
  // Dice 1..6, slot 0 unused: toggle buttons, in the Tab order after the category buttons.
  std::array<PictureBox*, kDiceCount + 1> dice{};
  std::array<Panel3D*, kDiceCount + 1> dieFrames{};  // by die 1..6, slot 0 unused
  PictureStrip dieStrip;                             // plain / green / held

  // The menu items; a submenu's item is its menu action.
  QAction* fileMenuItem = nullptr;             // "&File"
  QAction* newGameItem = nullptr;              // "&New game"
  QAction* hiScoreListItem = nullptr;          // "&Hi-score list"
  QAction* fileSeparator = nullptr;            // separator
  QAction* exitItem = nullptr;                 // "&Exit"
  QAction* settingsMenuItem = nullptr;         // "&Settings"
  QAction* undoWithComputerItem = nullptr;     // "&Undo in games with Computer"
  QAction* tipItem = nullptr;                  // "&Tip"
  QAction* diceSpeedMenuItem = nullptr;        // "&Dices"
  QAction* diceSlowItem = nullptr;             // "Slow"
  QAction* diceMediumItem = nullptr;           // "Medium"
  QAction* diceFastItem = nullptr;             // "Fast"
  QAction* computerDelayMenuItem = nullptr;    // "&Time delay between CMP turns"
  QAction* delayLongItem = nullptr;            // "&Long"
  QAction* delayMediumItem = nullptr;          // "&Medium"
  QAction* delayShortItem = nullptr;           // "&Short"
  QAction* computerPlayersMenuItem = nullptr;  // "Computer &players"
  QAction* computerClassicItem = nullptr;      // "&Classic"
  QAction* computerStrongItem = nullptr;       // "&Strong"
  QAction* computerExpertItem = nullptr;       // "&Expert"
  QAction* helpMenuItem = nullptr;             // "?"
  QAction* rulesItem = nullptr;                // "&Rules"
  QAction* hintItem = nullptr;                 // "&Hint"
  QAction* reviewItem = nullptr;               // "Re&view"
  QAction* statisticsItem = nullptr;           // "&Statistics"
  QAction* aboutItem = nullptr;                // "About"

  QMenu* fileMenu = nullptr;
  QMenu* settingsMenu = nullptr;
  QMenu* diceSpeedMenu = nullptr;
  QMenu* computerDelayMenu = nullptr;
  QMenu* computerPlayersMenu = nullptr;
  QMenu* helpMenu = nullptr;
  QActionGroup* diceSpeedGroup = nullptr;
  QActionGroup* delayGroup = nullptr;
  QActionGroup* computerPlayersGroup = nullptr;

  MainWindowTips* tips = nullptr;  // the controls' tips

  // Settings, "&Language": the languages by their own names, in the order of kLanguages.
  QAction* languageMenuItem = nullptr;
  QMenu* languageMenu = nullptr;
  QActionGroup* languageGroup = nullptr;
  std::array<QAction*, kLanguages.size()> languageItems{};

  // The score column of player 1..4; any other number gets the last column.
  const ScorePanels& column(int player) const;

  // How far the client area stands from its designed place, moved by the player or the window
  // manager; the dialogs open as far from theirs.
  QPoint movedBy() const;

 protected:
  // Up and Down move the focus from a category button to the next open one (wrapping), Home
  // and End to the first and last.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildMenus();
  void buildLanguageMenu();
  void buildDice();
  void buildScoreBoard();
  void buildTopTen();
  void buildThrowArea();
  void syncAccessibleTexts(const MainWindowModel& model, const GameState& state);
  void syncReaderNews(const MainWindowModel& model, QWidget* focus);

  QRect designedClient_;
  int readerNewsCount_ = 0;         // the news last told
  QPointer<QWidget> readerNewsOn_;  // the control it was told on
};

}  // namespace ruvello
