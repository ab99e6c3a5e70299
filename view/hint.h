#pragma once

#include "game/numbered.h"

namespace ruvello {

struct Game;
struct GameState;
struct HintWindowModel;

// "&Hint" (H): the coach's best moves for the human seat on turn, each with the Total sum it
// expects and how far it is behind the best, and the dice the best move holds marked on the
// table. Before the turn's first throw it says to throw. Nothing while the game is busy; for a
// computer seat or before a game it says why there is no advice. True when it advised a
// decision of the game (which its record keeps).
bool ShowHint(HintWindowModel& hint, const Game& game);

// The advice shows until the next move (a throw, an entry, an Undo, a new game) or until its
// window is closed.
bool HintShown(const HintWindowModel& hint, const GameState& state);
// The dice the advice marks on the table, while it shows.
ByDie<bool> HintedHolds(const HintWindowModel& hint, const GameState& state);
void CloseHint(HintWindowModel& hint);

}  // namespace ruvello
