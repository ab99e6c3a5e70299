#pragma once

#include <string>

#include "game/state.h"

namespace ruvello {

struct Game;

// Lines of the hi-score list window for row 1..100: as the menu command shows it, with TABs
// that line the columns up under "Place", "Name" and "Points", and as "Reset" shows it.
std::string MenuListLine(const GameState& state, int row);
std::string ResetListLine(const GameState& state, int row);

// Caption of a top-ten panel for row 1..10: one blank between name and points at start-up and
// after a game, four blanks after "Reset".
enum class TopTenForm { OneBlank, FourBlanks };
std::string TopTenLine(const GameState& state, int row, TopTenForm form);

// Sets the ten top-ten panels of the main window from rows 1..10.
void RefreshTopTen(Game& game, TopTenForm form);

// "&Hi-score list": shows the hi-score list beside the main window and fills its list once.
void ShowHiScoreList(Game& game);

// "Reset" of the hi-score list: every row becomes ("000", "ABC"), without asking. The file is
// untouched until the program is left through "&Exit".
void ResetHiScores(Game& game);

// "<< Back" of the hi-score list: hides the list and brings the main window to the front.
void CloseHiScoreList(Game& game);

}  // namespace ruvello
