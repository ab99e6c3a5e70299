#pragma once

#include <cstdint>
#include <string>

#include "game/windows.h"

namespace ruvello {

struct Game;

// Enters a score in the player's column and remembers it for Undo; does nothing while
// evaluateOnly is set.
void RecordScore(Game& game, int player, int score, std::int16_t category);

// Recomputes Sum, Bonus and Total sum of the player's column.
void UpdateSums(Game& game, std::int16_t player);

// Shows exactly the category buttons whose cells are still empty for the player.
void ShowOpenCategories(Game& game, std::int16_t player);

// The category buttons shown, as bits by button index: the open categories of the player whose
// buttons are shown. Read in one sweep, since the computer asks several questions of it a pass.
std::uint32_t ShownCategoryButtons(const Form1Model& form);

// Number of members of a set of bits. std::popcount is a library call on processors taken to
// have no instruction for it, which costs more than these few steps.
constexpr int CountBits(std::uint32_t bits) {
  bits = bits - ((bits >> 1) & 0x55555555U);
  bits = (bits & 0x33333333U) + ((bits >> 2) & 0x33333333U);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0FU;
  return static_cast<int>((bits * 0x01010101U) >> 24);
}
static_assert(CountBits(0) == 0 && CountBits(0xFFFFFU) == 20 && CountBits(0x80000001U) == 2);

// Number of hidden category buttons: the used categories of the player whose buttons are shown.
std::int16_t CountUsedCategories(const Game& game);

// Empties every cell of every column and resets holds, throws and the thrown flag.
void ClearSheet(Game& game);

// Sum of the values of rows first..last of a score column.
int SumOfRows(const ScoreColumn& column, int first, int last);

}  // namespace ruvello
