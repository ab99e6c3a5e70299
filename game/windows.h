#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/constants.h"

namespace ruvello {

// The window model: for each window, the properties of exactly those controls that the game
// logic reads or writes, under the same role names as the widgets. The front end draws it;
// the core never touches a widget. Fixed layout properties (positions, fonts, fixed captions)
// live in ui/.

struct CommandButton {
  Rgb foreColour = kBlack;
  bool visible = true;
  bool enabled = true;
};

struct Panel {
  std::string caption;
  Rgb backColour = kLightGrey;
};

struct Label {
  std::string caption;
  bool visible = true;
};

// A picture box or image that shows one cell of a picture strip, or nothing.
struct StripPicture {
  int cell = kNoPicture;
};

struct MenuItem {
  bool enabled = true;
};

struct TextBox {
  std::string text;
};

struct CheckBox {
  int value = 0;  // 0 unchecked, 1 checked
};

struct MainWindowModel {
  bool visible = false;
  std::array<CommandButton, kCategoriesPerPlayer> categoryButtons{};  // by button index
  CommandButton resetHoldButton{};                                    // "Reset hold"
  CommandButton throwButton{kBlue};                                   // "Throw", blue caption
  CommandButton undoButton{false, false, true};                       // hidden at start
  bool throwFocusRequested = false;                    // "Throw" should take the keyboard focus
  std::array<Panel, kMaxPlayers> namePanels{};         // index = player - 1
  std::array<Panel, kTopTenRows> topTenPanels{};       // top-ten lines
  std::array<StripPicture, kDiceCount + 1> dice{};     // dice 1..6, cells of the die strip
  std::array<StripPicture, kDiceCount> previewDice{};  // 0..5, cells of the small-die strip
  Label undoHint{"Undo", false};                       // under the Undo button
  Label resetHoldHint{"Reset hold", false};            // under "Reset hold"
  // Menu items.
  MenuItem newGameItem{};           // "&New game"
  MenuItem hiScoreListItem{};       // "&Hi-score list"
  MenuItem exitItem{};              // "&Exit"
  MenuItem undoWithComputerItem{};  // "&Undo in games with Computer"
  MenuItem tipItem{};               // "&Tip"
  MenuItem diceSlowItem{};          // dice "Slow"
  MenuItem diceMediumItem{};        // dice "Medium"
  MenuItem diceFastItem{};          // dice "Fast"
  MenuItem delayLongItem{};         // delay "&Long"
  MenuItem delayMediumItem{};       // delay "&Medium"
  MenuItem delayShortItem{};        // delay "&Short"
  MenuItem aboutItem{};             // "About"

  MainWindowModel();
};

struct SetupWindowModel {  // player set-up
  bool visible = false;
  // By seat 1..4, slot 0 unused.
  std::array<TextBox, kMaxPlayers + 1> nameBoxes{};
  std::array<CheckBox, kMaxPlayers + 1> computerBoxes{};
};

struct HiScoreListWindowModel {  // hi-score list
  bool visible = false;
  std::vector<std::string> list;
};

struct AnnouncementWindowModel {  // hi-score announcement
  bool visible = false;
  Panel message{};
};

struct ConfirmationWindowModel {  // confirmation; the answer is GameState::confirmAnswer
  bool visible = false;
};

// The pictures that the About window exchanges between its images.
enum class AboutPicture { None, PictureA, PictureB };

struct AboutImage {
  AboutPicture picture = AboutPicture::None;
  int width = 0;  // pixels; an image takes the size of its picture
  int height = 0;
};

struct AboutWindowModel {  // About
  bool visible = false;
  // The two stores lie outside the client area; a click on the swap picture passes pictures
  // through them.
  AboutImage swapPicture{};
  AboutImage nextPictureStore{};
  AboutImage lastPictureStore{};

  AboutWindowModel();
};

struct StartWindowModel {  // start window
  bool visible = false;
};

struct Windows {
  MainWindowModel mainWindow;
  SetupWindowModel setupWindow;
  HiScoreListWindowModel hiScoreListWindow;
  AnnouncementWindowModel announcementWindow;
  ConfirmationWindowModel confirmationWindow;
  AboutWindowModel aboutWindow;
  StartWindowModel startWindow;
};

}  // namespace ruvello
