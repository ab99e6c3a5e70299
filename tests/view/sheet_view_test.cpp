#include "view/sheet_view.h"

#include <gtest/gtest.h>

#include <optional>

namespace ruvello {
namespace {

// The numbers stand above Sum and Bonus, the combinations below them, down to Total sum; each
// row holds one category at most, and the sums' rows none.
TEST(ScoreColumnRows, EachCategoryHasItsRowAndTheSumsNone) {
  for (const CategoryInfo& category : kCategories) {
    const int index = static_cast<int>(category.id);
    const int row = RowOf(category.id);
    EXPECT_EQ(row, IsCombination(category.id) ? index + 3 : index + 1) << category.caption;
    EXPECT_EQ(CategoryInRow(row), category.id) << category.caption;
  }
  for (const int row : {0, kSumRow, kBonusRow, kTotalRow, kSheetRows + 1}) {
    EXPECT_EQ(CategoryInRow(row), std::nullopt) << row;
  }
  EXPECT_EQ(RowOf(Category::Zumbo) + 1, kTotalRow);
}

}  // namespace
}  // namespace ruvello
