#pragma once

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <array>

#include "game/constants.h"
#include "game/windows.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/picture_strip.h"
#include "ui/kit/window_surface.h"

namespace ruvello {

// Score column of one player on the window: element = sheet row 1..23, slot 0 unused.
using ScorePanels = std::array<Panel3D*, kSheetRows + 1>;

// The main window: dice, score board, top ten and the menu bar. Its controls carry their own
// names; arrays are indexed as the game indexes them.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // Brings every control in line with the model, touching only what differs. A set
  // throwFocusRequested gives "Throw" the keyboard focus at every sync while it stays set.
  void sync(const MainWindowModel& model);

  // The client area below the menu bar; mouse moves over its bare surface are reported.
  WindowSurface* surface = nullptr;

  QLabel* Label4 = nullptr;
  PictureBox* Image2 = nullptr;
  Button3D* SSCommand4 = nullptr;                            // Undo
  Button3D* SSCommand3 = nullptr;                            // "Throw"
  QLabel* Label3 = nullptr;                                  // hint "Reset hold"
  QLabel* Label2 = nullptr;                                  // hint "Undo"
  Button3D* SSCommand2 = nullptr;                            // "Reset hold"
  std::array<Panel3D*, kMaxPlayers> SSPanel19{};             // name panels, index = player - 1
  Panel3D* SSPanel18 = nullptr;                              // "Throws left:"
  QLabel* Label1 = nullptr;                                  // the throws-left number
  Panel3D* SSPanel16 = nullptr;                              // "High score 1-10"
  std::array<Panel3D*, kTopTenRows> SSPanel17{};             // top-ten lines
  Panel3D* SSPanel15 = nullptr;                              // frame of the preview
  std::array<PictureBox*, kDiceCount> Image1{};              // preview dice 0..5
  PictureStrip PictureClip2;                                 // small dice
  ScorePanels SSPanel14{};                                   // player 4
  Panel3D* SSPanel13 = nullptr;                              // "Name"
  Panel3D* SSPanel12 = nullptr;                              // "Total sum"
  Panel3D* SSPanel11 = nullptr;                              // "Bonus"
  Panel3D* SSPanel10 = nullptr;                              // "Sum"
  std::array<Button3D*, kCategoriesPerPlayer> SSCommand1{};  // category buttons
  ScorePanels SSPanel8{};                                    // player 3
  ScorePanels SSPanel3{};                                    // player 2
  ScorePanels SSPanel2{};                                    // player 1
  Panel3D* SSPanel7 = nullptr;                               // frame of die 6
  std::array<PictureBox*, kDiceCount + 1> Picture1{};        // dice 1..6, slot 0 unused
  Panel3D* SSPanel6 = nullptr;                               // frame of die 5
  Panel3D* SSPanel5 = nullptr;                               // frame of die 4
  Panel3D* SSPanel4 = nullptr;                               // frame of die 3
  Panel3D* SSPanel9 = nullptr;                               // frame of die 2
  PictureStrip PictureClip1;                                 // dice, plain / green / held
  std::array<Panel3D*, 2> SSPanel1{};  // frame of die 1: an array with the single index 1

  // Menus, by the menu items' names; a submenu's item is its menu action.
  QAction* arkiv = nullptr;    // "&File"
  QAction* nytt = nullptr;     // "&New game"
  QAction* hogsta = nullptr;   // "&Hi-score list"
  QAction* trrr = nullptr;     // separator
  QAction* avsluta = nullptr;  // "&Exit"
  QAction* inst = nullptr;     // "&Settings"
  QAction* ang = nullptr;      // "&Undo in games with Computer"
  QAction* tip = nullptr;      // "&Tip"
  QAction* ta = nullptr;       // "&Dices"
  QAction* lang = nullptr;     // "Slow"
  QAction* mellan = nullptr;   // "Medium"
  QAction* snabb = nullptr;    // "Fast"
  QAction* da = nullptr;       // "&Time delay between CMP turns"
  QAction* lan = nullptr;      // "&Long"
  QAction* kort = nullptr;     // "&Medium"
  QAction* inte = nullptr;     // "&Short"
  QAction* mm = nullptr;       // "?"
  QAction* om = nullptr;       // "About"

  QMenu* arkivMenu = nullptr;
  QMenu* instMenu = nullptr;
  QMenu* taMenu = nullptr;
  QMenu* daMenu = nullptr;
  QMenu* mmMenu = nullptr;
  QActionGroup* diceSpeedGroup = nullptr;
  QActionGroup* delayGroup = nullptr;

  // The score column of player 1..4.
  const ScorePanels& column(int player) const;

 private:
  void buildMenus();
  void buildDice();
  void buildScoreBoard();
  void buildTopTen();
  void buildThrowArea();
};

}  // namespace ruvello
