#pragma once

#include <cstdint>
#include <string>

#include "game/windows.h"

namespace ruvello {

struct Game;

// Enters a score in the player's column and remembers it for Undo.
void RecordScore(Game& game, int player, int score, std::int16_t category);

// Recomputes Sum, Bonus and Total sum of the player's column.
void UpdateSums(Game& game, std::int16_t player);

// Shows exactly the category buttons whose cells are still empty for the player.
void ShowOpenCategories(Game& game, std::int16_t player);

// Number of hidden category buttons: the used categories of the player whose buttons are shown.
std::int16_t CountUsedCategories(const Game& game);

// Empties every cell of every column and resets holds, throws and the thrown flag.
void ClearSheet(Game& game);

// Sum of the values of rows first..last of a score column.
int SumOfRows(const ScoreColumn& column, int first, int last);

}  // namespace ruvello
