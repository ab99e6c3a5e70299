#pragma once

#include <string>
#include <vector>

#include "game/categories.h"
#include "game/numbered.h"

namespace ruvello {

struct Game;

// The course of a game as rules: its start, the entries, Undo and the passing of the turn. Each
// changes the state and keeps its move in the game's record (the throw is ThrowFromStock's).

// Starts a game of these seats (1 to 4 names, seat 1 first) under the settings in force: every
// sheet empty, seat 1 on turn with its first throws. False, with nothing changed, for no names
// or too many.
bool BeginGame(Game& game, const std::vector<std::string>& names);

// The seat on turn enters the dice on the table in an open category; a human seat's entry is
// kept for Undo until the next throw. False, with nothing changed, before the turn's first throw
// and for a filled category. The turn passes by PassTurn.
bool EnterDice(Game& game, Category category);

// The turn goes to the next seat, which gets its throws; true when that seat's sheet is full and
// the game is over with it.
bool PassTurn(Game& game);

// Takes back the entry kept for Undo and gives the turn back to its seat, its dice on the table
// as they lay. False, with nothing changed, when there is none.
bool TakeBackEntry(Game& game);

// Holds the dice `held` holds and throws the others at the next throw. False, with nothing
// changed, outside the time between a turn's throws and when the holds are those already.
bool HoldDice(Game& game, const ByDie<bool>& held);

// The player's answer before a computer seat plays on, and a hint asked for: moves of the
// record that change nothing else.
void RecordAnswer(Game& game, bool keep);
void RecordHintAsked(Game& game);

}  // namespace ruvello
