#pragma once

#include <string>

#include "game/state.h"

namespace ruvello {

struct HintWindowModel;

// What a screen reader is told after a move, in words: the front end puts it on the control
// that has the keyboard focus, where the reader speaks it.

// The dice on the table, die 1 first, the faces held and the seat's throws left: "3 2 3 4 2 1,
// held: 3 3; 2 throws left". Empty while the dice show no throw.
std::string ThrowNewsOf(const GameState& state);

// What one action changed, from the state before it to the state after it: a game begun
// ("New game: Ann, D2"), the entries made and taken back seat by seat in the order they were
// made ("D1 entered House, 23 points"), the game's end with every seat's Total sum, the seat
// that has the turn then ("Eva's turn, 6 throws", or its dice once it has thrown); else a
// throw (ThrowNewsOf), else the holds changed ("Held: 3 3", "None held"). Empty when the
// action changed none of these (a hover, a Settings choice).
std::string NewsOf(const GameState& before, const GameState& after);

// The coach's advice as its window shows it, one option after the other: "Hint: Hold 3 3,
// throw: 245.3; Enter House: 240.1, 5.2 less".
std::string HintNewsOf(const HintWindowModel& hint);

}  // namespace ruvello
