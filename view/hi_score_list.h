#pragma once

namespace ruvello {

struct GameState;
struct Windows;

// "&Hi-score list": shows the hi-score list beside the main window, its columns lined up.
void ShowHiScoreList(Windows& windows, const GameState& state);

// After "Reset" of the hi-score list: the list shows the reset rows, and the top ten spaces
// them wider until the next game's end.
void ShowResetHiScores(Windows& windows, const GameState& state);

// "<< Back" of the hi-score list: hides the list and brings the main window to the front.
void CloseHiScoreList(Windows& windows);

}  // namespace ruvello
