#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/categories.h"
#include "game/constants.h"
#include "game/score_sheet.h"
#include "game/state.h"

namespace ruvello {

// A seat's score column, rows 1..23 from the top: the numbers, Sum, Bonus, the combinations and
// Total sum.
inline constexpr int kSheetRows = 23;
inline constexpr int kSumRow = 7;
inline constexpr int kBonusRow = 8;
inline constexpr int kTotalRow = 23;

// The row of a category: the numbers above Sum and Bonus, the combinations below them.
constexpr int RowOf(Category category) {
  const int index = static_cast<int>(category);
  return IsCombination(category) ? index + 3 : index + 1;
}
// The category in a row, nothing for the rows of the sums.
std::optional<Category> CategoryInRow(int row);

// The texts of a seat's score column by sheet row 1..23 (slot 0 unused): each entry, and Sum,
// Bonus and Total sum once the sheet shows its sums.
using ScoreColumnTexts = std::array<std::string, kSheetRows + 1>;
ScoreColumnTexts ScoreColumnOf(const ScoreSheet& sheet);

// The background of a score cell: the sums stand out from the entries.
Rgb ScoreCellColour(int row);

// The throws-left label: the stock of the seat whose turn it is ("0" before any game).
std::string ThrowsLeftText(const GameState& state);

}  // namespace ruvello
