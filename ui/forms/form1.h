#pragma once

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <array>

#include "game/constants.h"
#include "game/windows.h"
#include "ui/kit/form_surface.h"
#include "ui/kit/picture_clip.h"
#include "ui/kit/picture_view.h"
#include "ui/kit/ss_command.h"
#include "ui/kit/ss_panel.h"

namespace ruvello {

// Score column of one player on the window: element = sheet row 1..23, slot 0 unused.
using ScorePanels = std::array<SSPanel*, kSheetRows + 1>;

// The main window: dice, score board, top ten and the menu bar. Its controls carry their own
// names; arrays are indexed as the game indexes them.
class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

  // Brings every control in line with the model, touching only what differs. A set
  // throwFocusRequested gives "Throw" the keyboard focus at every sync while it stays set.
  void sync(const Form1Model& model);

  // The client area below the menu bar; mouse moves over its bare surface are reported.
  FormSurface* surface = nullptr;

  QLabel* Label4 = nullptr;
  PictureView* Image2 = nullptr;
  SSCommand* SSCommand4 = nullptr;                            // Undo
  SSCommand* SSCommand3 = nullptr;                            // "Throw"
  QLabel* Label3 = nullptr;                                   // hint "Reset hold"
  QLabel* Label2 = nullptr;                                   // hint "Undo"
  SSCommand* SSCommand2 = nullptr;                            // "Reset hold"
  std::array<SSPanel*, kMaxPlayers> SSPanel19{};              // name panels, index = player - 1
  SSPanel* SSPanel18 = nullptr;                               // "Throws left:"
  QLabel* Label1 = nullptr;                                   // the throws-left number
  SSPanel* SSPanel16 = nullptr;                               // "High score 1-10"
  std::array<SSPanel*, kTopTenRows> SSPanel17{};              // top-ten lines
  SSPanel* SSPanel15 = nullptr;                               // frame of the preview
  std::array<PictureView*, kDiceCount> Image1{};              // preview dice 0..5
  PictureClip PictureClip2;                                   // small dice
  ScorePanels SSPanel14{};                                    // player 4
  SSPanel* SSPanel13 = nullptr;                               // "Name"
  SSPanel* SSPanel12 = nullptr;                               // "Total sum"
  SSPanel* SSPanel11 = nullptr;                               // "Bonus"
  SSPanel* SSPanel10 = nullptr;                               // "Sum"
  std::array<SSCommand*, kCategoriesPerPlayer> SSCommand1{};  // category buttons
  ScorePanels SSPanel8{};                                     // player 3
  ScorePanels SSPanel3{};                                     // player 2
  ScorePanels SSPanel2{};                                     // player 1
  SSPanel* SSPanel7 = nullptr;                                // frame of die 6
  std::array<PictureView*, kDiceCount + 1> Picture1{};        // dice 1..6, slot 0 unused
  SSPanel* SSPanel6 = nullptr;                                // frame of die 5
  SSPanel* SSPanel5 = nullptr;                                // frame of die 4
  SSPanel* SSPanel4 = nullptr;                                // frame of die 3
  SSPanel* SSPanel9 = nullptr;                                // frame of die 2
  PictureClip PictureClip1;                                   // dice, plain / green / held
  std::array<SSPanel*, 2> SSPanel1{};  // frame of die 1: an array with the single index 1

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
