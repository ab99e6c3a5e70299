#pragma once

#include <cstddef>
#include <string>

namespace ruvello {

struct Game;

// "&New game": shows the player set-up modally; its "OK" starts the game.
void OpenSetup(Game& game);

// "OK" of the player set-up: the filled name fields from the top make the players.
void ConfirmSetup(Game& game);

// Starts a game of n players, seat 1 first.
void StartGame(Game& game, int playerCount);

// Passes the turn to the next seat; ends the game when that seat's sheet is full.
void NextPlayer(Game& game);

// A seat is played by the computer when its name is exactly "D1".."D4".
bool IsComputerSeat(const Game& game, int player);

// The first `count` characters (code points, not bytes) of a UTF-8 text.
std::string FirstCodePoints(const std::string& text, std::size_t count);

}  // namespace ruvello
