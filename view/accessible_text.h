#pragma once

#include <array>
#include <string>

#include "game/constants.h"
#include "game/state.h"
#include "view/sheet_view.h"

namespace ruvello {

// What a screen reader says of the main window's controls: in words, the facts that the dice
// pictures, the captions' colours and the score cells show.

struct AccessibleText {
  std::string name;
  std::string description;  // empty for none
};

// The category buttons: the caption and, while all six dice show a face, what
// they would score in it ("House, scores 23"); the description tells of the scoring mark that
// the caption shows only by its dark red.
ByCategory<AccessibleText> CategoryButtonTextsOf(const GameState& state);

// A seat as the screen reader names it: its name on one line, "Player 3" while it has none.
std::string SeatNameOf(const GameState& state, int seat);

// The dice, die 1 first: "Die 3: five", "Die 3: not thrown"; whether a die is held is its
// checked state.
std::array<std::string, kDiceCount> DieNamesOf(const GameState& state);

// The seats a screen reader finds on the sheet, by seat - 1: those of the game, none before
// the first game. The columns of the empty seats show nothing to tell.
std::array<bool, kMaxPlayers> SeatsReadOf(const GameState& state);

// A seat's score cells by sheet row 1..23 (slot 0 unused): player, row and what the cell
// shows, "Ann, House: 23"; an open category reads "open", an empty sum "none". A seat with no
// name is "Player 3".
using ScoreCellNames = std::array<std::string, kSheetRows + 1>;
ScoreCellNames ScoreCellNamesOf(const GameState& state, int seat);

// The Tip's example as its frame is named, "Tip: 3 3 3 5 5", or "Tip" while it shows none; and
// its small dice left to right, "Tip, die 1: three", empty for one that shows no face.
std::string PreviewNameOf(const DiceFaces& previewFaces);
std::array<std::string, kDiceCount> PreviewDieNamesOf(const DiceFaces& previewFaces);

// The name panels' descriptions by seat - 1: the seat whose turn it is, which its panel shows
// by its colour, "Has the turn".
std::array<std::string, kMaxPlayers> NamePanelDescriptionsOf(const GameState& state);

}  // namespace ruvello
