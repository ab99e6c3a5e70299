#pragma once

namespace ruvello {

struct Game;

// "&Hint" (H): the coach's best moves for the human seat on turn, each with the Total sum it
// expects and how far it is behind the best, and the dice the best move holds marked on the
// table. Before the turn's first throw it says to throw. Nothing while the game is busy; for a
// computer seat or before a game it says why there is no advice.
void ShowHint(Game& game);

// The advice goes: at the next throw or entry, or when its window is closed.
void CloseHint(Game& game);

}  // namespace ruvello
