#pragma once

#include <cstdint>

namespace ruvello {

struct Game;

// Throws every die that is not held, with its six-frame animation, then marks the scoring
// categories. Neither checks nor changes the stock of throws.
void ThrowDice(Game& game);

// Fills sortedDice with the dice in descending order.
void SortDice(Game& game);

// Sorts the current contents of sortedDice again, descending, so zeros go to the back.
void ResortDice(Game& game);

std::int16_t SumSortedDice(const Game& game);

// Blanks and frees all dice at the end of a turn; a full sheet for the new current player
// disables "Reset hold" and "Throw".
void ClearDice(Game& game);

// Die 1..6 shows its face, with the held picture while it is held; a blank die shows nothing.
void ShowDie(Game& game, int die);

// Label1 shows the current player's stock of throws; every change of either rewrites it.
void ShowThrowsLeft(Game& game);

// Frame delay of the throw animation for a dice speed (0 Slow, 1 Medium, anything else none).
double FrameDelay(int diceSpeed);

}  // namespace ruvello
