/*
 * Turns a score sheet into the texts and colours of a seat's column, with RowOf as the shared
 * mapping from category to row.
 */
#include "view/sheet_view.h"

namespace ruvello {

// Searches through RowOf instead of inverting its arithmetic, so the two cannot drift apart.
std::optional<Category> CategoryInRow(int row) {
  for (const CategoryInfo& category : kCategories) {
    if (RowOf(category.id) == row) return category.id;
  }
  return std::nullopt;
}

ScoreColumnTexts ScoreColumnOf(const ScoreSheet& sheet) {
  ScoreColumnTexts texts;
  for (const CategoryInfo& category : kCategories) {
    // Tests for an entry, not its value: an entered 0 shows "0", an open category stays blank.
    if (const std::optional<int> entry = sheet.entry(category.id)) {
      texts[static_cast<std::size_t>(RowOf(category.id))] = std::to_string(*entry);
    }
  }
  if (sheet.sumsShown()) {
    texts[kSumRow] = std::to_string(sheet.upperSum());
    if (sheet.hasBonus()) texts[kBonusRow] = std::to_string(kBonusAmount);
    texts[kTotalRow] = std::to_string(sheet.total());
  }
  return texts;
}

Rgb ScoreCellColour(int row) {
  if (row == kSumRow || row == kTotalRow) return kLightYellow;
  if (row == kBonusRow) return kLightCyan;
  return kWhite;
}

std::string ThrowsLeftText(const GameState& state) {
  // Seats count from 1, so this guards the index below.
  if (state.currentPlayer < 1) return "0";
  return std::to_string(state.throwsLeft[state.currentPlayer]);
}

}  // namespace ruvello
