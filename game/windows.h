#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/constants.h"
#include "game/numeric_text.h"

namespace ruvello {

// The window model: for each window, the properties of exactly those controls that the game
// logic reads or writes, under the controls' own names. The front end draws it; the core never
// touches a widget. Fixed layout properties (positions, fonts, fixed captions) live in ui/.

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
  NumericText caption;  // Label1 shows the stock of throws, which the game reads back
  bool visible = true;
};

// A picture box or image that shows one cell of a picture strip, or nothing.
struct StripPicture {
  int cell = kNoPicture;
};

struct MenuItem {
  bool checked = false;
  bool enabled = true;
};

struct TextBox {
  std::string text;
};

struct CheckBox {
  int value = 0;  // 0 unchecked, 1 checked
};

// A panel of a score column: its caption carries the value it reads as.
struct ScoreCell {
  NumericText caption;
  Rgb backColour = kLightGrey;
};

// Score column of one player: index = sheet row 1..23, slot 0 unused.
using ScoreColumn = std::array<ScoreCell, kSheetRows + 1>;

struct MainWindowModel {
  bool visible = false;
  std::array<CommandButton, kCategoriesPerPlayer> SSCommand1{};  // category buttons by index
  CommandButton SSCommand2{};                                    // "Reset hold"
  CommandButton SSCommand3{kBlue};                               // "Throw", blue caption
  CommandButton SSCommand4{false, false, true};                  // Undo, hidden at start
  bool throwFocusRequested = false;                     // SSCommand3 should take the keyboard focus
  ScoreColumn SSPanel2{};                               // player 1
  ScoreColumn SSPanel3{};                               // player 2
  ScoreColumn SSPanel8{};                               // player 3
  ScoreColumn SSPanel14{};                              // player 4
  std::array<Panel, kMaxPlayers> SSPanel19{};           // name panels, index = player - 1
  std::array<Panel, kTopTenRows> SSPanel17{};           // top-ten lines
  std::array<StripPicture, kDiceCount + 1> Picture1{};  // dice 1..6, cells of PictureClip1
  std::array<StripPicture, kDiceCount> Image1{};        // preview 0..5, cells of PictureClip2
  Label Label1{"0", true};                              // throws left
  Label Label2{"Undo", false};                          // hint under the Undo button
  Label Label3{"Reset hold", false};                    // hint under "Reset hold"
  // Menu items, by their ASCII names.
  MenuItem nytt{};        // "&New game"
  MenuItem hogsta{};      // "&Hi-score list"
  MenuItem avsluta{};     // "&Exit"
  MenuItem ang{true};     // "&Undo in games with Computer"
  MenuItem tip{true};     // "&Tip"
  MenuItem lang{};        // dice "Slow"
  MenuItem mellan{true};  // dice "Medium"
  MenuItem snabb{};       // dice "Fast"
  MenuItem lan{};         // delay "&Long"
  MenuItem kort{true};    // delay "&Medium"
  MenuItem inte{};        // delay "&Short"
  MenuItem om{};          // "About"

  MainWindowModel();
};

struct SetupWindowModel {  // player set-up
  bool visible = false;
  std::array<TextBox, kMaxPlayers + 1> Text{};    // Text1..Text4 at 1..4
  std::array<CheckBox, kMaxPlayers + 1> Check{};  // Check1..Check4 at 1..4
};

struct HiScoreListWindowModel {  // hi-score list
  bool visible = false;
  std::vector<std::string> List1;
};

struct AnnouncementWindowModel {  // hi-score announcement
  bool visible = false;
  Panel SSPanel1{};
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
  AboutImage Image1{};
  AboutImage Image3{};
  AboutImage Image4{};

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
