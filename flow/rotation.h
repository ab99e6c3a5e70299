#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "game/constants.h"

namespace ruvello {

struct Game;

// "&New game": asks for the players (the set-up) and starts their game; true when it started.
bool OpenSetup(Game& game);

// The players the set-up's name fields make: the filled fields from the top down to the first
// empty one, each cut to its first three characters. None when the first field is empty.
std::vector<std::string> PlayersFromFields(const std::array<std::string, kMaxPlayers>& fields);

// Starts a game of these players, seat 1 first (1 to 4 names), and plays the computer seats up
// to the first human's turn. False, with nothing changed, for no names or too many.
bool StartGameOf(Game& game, const std::vector<std::string>& names);

// Keeps the names of the game just started for the next set-up, in the data folder when the
// game has one. A failed save goes unsaid: the start-up has told the player when the folder
// cannot keep the file, and a set-up that opens empty loses nothing.
void KeepLastPlayers(Game& game, const std::vector<std::string>& names);

// Passes the turn to the next seat; ends the game, placing its seats, when that seat's sheet
// is full.
void NextPlayer(Game& game);

// The first `count` characters (code points, not bytes) of a UTF-8 text.
std::string FirstCodePoints(const std::string& text, std::size_t count);

}  // namespace ruvello
