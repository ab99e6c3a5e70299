#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "game/constants.h"

namespace ruvello {

struct Game;

// "&New game": asks for the players (the set-up) and starts their game.
void OpenSetup(Game& game);

// The players the set-up's name fields make: the filled fields from the top down to the first
// empty one, each cut to its first three characters. None when the first field is empty.
std::vector<std::string> PlayersFromFields(const std::array<std::string, kMaxPlayers>& fields);

// Starts a game of these players, seat 1 first (1 to 4 names), and plays the computer seats up
// to the first human's turn.
void StartGameOf(Game& game, const std::vector<std::string>& names);

// The name that makes seat 1..4 a computer seat: "D<seat>".
std::string ComputerSeatName(int seat);

// Starts a game of n players, seat 1 first.
void StartGame(Game& game, int playerCount);

// Passes the turn to the next seat; ends the game when that seat's sheet is full.
void NextPlayer(Game& game);

// A seat is played by the computer when its name is exactly "D1".."D4".
bool IsComputerSeat(const Game& game, int player);

// The first `count` characters (code points, not bytes) of a UTF-8 text.
std::string FirstCodePoints(const std::string& text, std::size_t count);

}  // namespace ruvello
