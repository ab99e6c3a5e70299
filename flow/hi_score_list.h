#pragma once

namespace ruvello {

struct Game;

// "&Hi-score list": shows the hi-score list beside the main window, its columns lined up.
void ShowHiScoreList(Game& game);

// "Reset" of the hi-score list: every row becomes ("000", "ABC"), without asking. The file is
// untouched until the program is left through "&Exit".
void ResetHiScores(Game& game);

// "<< Back" of the hi-score list: hides the list and brings the main window to the front.
void CloseHiScoreList(Game& game);

}  // namespace ruvello
