#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/constants.h"
#include "game/state.h"
#include "game/windows.h"

namespace ruvello {

// A category button: shown while its category is open for the seat whose turn it is (all of
// them before the first game), its caption dark red when the latest throw scores in it.
struct CategoryButtonView {
  bool visible = true;
  Rgb captionColour = kBlack;
};
ByCategory<CategoryButtonView> CategoryButtonsOf(const GameState& state);

// A seat's name panel: its name, lit for the seat whose turn it is.
struct NamePanelView {
  std::string caption;
  Rgb backColour = kDarkGrey;
};
std::array<NamePanelView, kMaxPlayers> NamePanelsOf(const GameState& state);  // by seat - 1

// The cells of the die strip the six dice show (kNoPicture for a die not thrown), die 1 first: a
// held die red, a free one white, and green a free one that the hint would hold.
std::array<int, kDiceCount> DiceCellsOf(const GameState& state, const ByDie<bool>& hinted = {});

// The cells of the small-die strip the Tip's six preview dice show, left to right.
std::array<int, kDiceCount> PreviewCellsOf(const GameState& state);

// "Throw" shows but after a game's end; "&New game" is offered while no game is played.
bool ThrowShown(const GameState& state);
bool NewGameOffered(const GameState& state);

// Undo is shown for as long as the state keeps an entry that it may take back.
CommandButton UndoButtonOf(const GameState& state);

// The top-ten lines, place 1 first.
std::array<std::string, kTopTenRows> TopTenOf(const GameState& state);
std::string TopTenLine(const GameState& state, int place);

// The lines of the hi-score list window, place 1 first.
std::vector<std::string> HiScoreListLines(const HiScoreListWindowModel& window);
std::string HiScoreListLine(const HiScoreTable& rows, int place, HiScoreListForm form);

}  // namespace ruvello
