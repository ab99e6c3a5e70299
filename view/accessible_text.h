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

// The dice, die 1 first: "Die 3: five, held", "Die 3: five", "Die 3: not thrown".
std::array<std::string, kDiceCount> DieNamesOf(const GameState& state);

// A seat's score cells by sheet row 1..23 (slot 0 unused): player, row and what the cell
// shows, "Ann, House: 23"; an open category reads "open", an empty sum "none". A seat with no
// name is "Player 3".
using ScoreCellNames = std::array<std::string, kSheetRows + 1>;
ScoreCellNames ScoreCellNamesOf(const GameState& state, int seat);

// The faces of the Tip's example, in words, "three, three, three, five, five"; empty while it
// shows none.
std::string PreviewTextOf(const DiceFaces& previewFaces);

// The name panels' descriptions by seat - 1: the seat whose turn it is, which its panel shows
// by its colour, "Has the turn".
std::array<std::string, kMaxPlayers> NamePanelDescriptionsOf(const GameState& state);

}  // namespace ruvello
