#pragma once

#include <string>

namespace ruvello {

struct Game;
struct GameState;

// The game in progress kept in the data folder, so that a close, an Exit or a crash loses at
// most the move being made. Nothing is kept for a game without a data folder.

// Saves the game after a move, behind it: the move does not wait for the disk. A failure is
// told once, at the next move or when the game is finished with, and play goes on.
void KeepGame(Game& game);

// Waits until the game's last move is saved (and an ended game is in the history), and tells a
// failure not told yet: before the program ends, however it ends, and before the history is read.
void FinishKeptGame(Game& game);

// The game has ended and its places are saved: it goes into the history with its review's sums,
// then its file goes; both behind the game, which does not wait for the review. A failure is
// told at the next move or when the game is finished with.
void EndKeptGame(Game& game);

// At the start, after the data files are loaded: an unfinished game kept from the last run is
// offered to the player and, taken up, goes on where it stood (a computer seat on turn plays
// its turn). Declined, its file is set aside as "game.json.old"; a file that is damaged or
// does not replay under the rules is set aside as "game.json.bad", and the player told why.
void OfferKeptGame(Game& game);

// "Continue the unfinished game of Eva, D1 and Bob (round 7 of 20)?"
std::string ContinueQuestion(const GameState& state);

}  // namespace ruvello
