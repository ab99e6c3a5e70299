#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/constants.h"
#include "game/state.h"

namespace ruvello {

// The window model: for each window, the properties of exactly those controls that the game
// logic reads or writes, under the same role names as the widgets. The front end draws it;
// the core never touches a widget. Fixed layout properties (positions, fonts, fixed captions)
// live in ui/.

// How the hi-score list window lines up its columns: with TABs as the menu opens it, with
// blanks after "Reset".
enum class HiScoreListForm { AsOpened, AfterReset };

struct CommandButton {
  Rgb foreColour = kBlack;
  bool visible = true;
  bool enabled = true;
};

struct Label {
  std::string caption;
  bool visible = true;
};

struct MainWindowModel {
  bool visible = false;
  // "Reset hold" from a game's end until the next human throw, and "Throw" during a computer's
  // turn and after the game, are disabled. (Whether "Throw" shows is a view of the phase.)
  bool resetHoldEnabled = true;
  bool throwEnabled = true;
  bool throwFocusRequested = false;          // "Throw" should take the keyboard focus
  Label undoHint{"Undo", false};             // under the Undo button
  Label resetHoldHint{"Reset hold", false};  // under "Reset hold"
};

struct HiScoreListWindowModel {  // hi-score list
  bool visible = false;
  // The table as it was when the list was opened or reset: a place won meanwhile shows when
  // the list is opened again.
  HiScoreTable rows{};
  HiScoreListForm form = HiScoreListForm::AsOpened;
};

// The pictures that the About window exchanges between its images.
enum class AboutPicture { None, DiceTower, CardTable };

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

// The coach's advice for the seat on turn, until its next throw or entry.
struct HintWindowModel {
  bool visible = false;
  std::vector<std::string> lines;  // the options, the best first, each with what it expects
  ByDie<bool> holds{};             // the dice the best option holds, marked on the table
};

struct StartWindowModel {  // start window
  bool visible = false;
};

struct RulesWindowModel {  // the Rules, beside the game
  bool visible = false;
};

struct Windows {
  MainWindowModel mainWindow;
  HiScoreListWindowModel hiScoreListWindow;
  AboutWindowModel aboutWindow;
  StartWindowModel startWindow;
  HintWindowModel hintWindow;
  RulesWindowModel rulesWindow;
};

}  // namespace ruvello
