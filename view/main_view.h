#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/constants.h"
#include "game/state.h"
#include "view/windows.h"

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
std::array<int, kDiceCount> PreviewCellsOf(const DiceFaces& previewFaces);

// "Throw" shows but after a game's end; "&New game" is offered while no game is played.
bool ThrowShown(const GameState& state);
bool NewGameOffered(const GameState& state);
// "Throw" takes no click while the game is busy with a computer seat's turn (`busy` as
// Game::busy), nor once the game is over.
bool ThrowEnabled(const GameState& state, bool busy);
// "Reset hold" is off from a game's end until a human seat's next throw (a computer's throws
// leave it off); until the first game ends it is on throughout.
bool ResetHoldEnabled(const GameState& state);

// Undo is shown for as long as the state keeps an entry that it may take back.
CommandButton UndoButtonOf(const GameState& state);

// The gap between name and points in the top-ten lines: one blank since the start-up or the
// last game's end, four since "Reset".
enum class TopTenSpacing : std::uint8_t { OneBlank, FourBlanks };
TopTenSpacing TopTenSpacingOf(const MainWindowModel& window, const GameState& state);

// The top-ten lines, place 1 first.
std::array<std::string, kTopTenRows> TopTenOf(const GameState& state,
                                              TopTenSpacing spacing = TopTenSpacing::OneBlank);
std::string TopTenLine(const GameState& state, int place,
                       TopTenSpacing spacing = TopTenSpacing::OneBlank);

// The lines of the hi-score list window, place 1 first.
std::vector<std::string> HiScoreListLines(const HiScoreListWindowModel& window);
std::string HiScoreListLine(const HiScoreTable& rows, int place, HiScoreListForm form);

}  // namespace ruvello
