/*
 * Corrects the strong estimate of what the rest of a game is worth by a weighted sum of features
 * of the position, with the weights taken from the table row for its number of open categories.
 * CalibrationFeatures lists the features one by one and CalibrationOf sums them; valuesAfter works
 * out the same sum for many upper sums and stocks at once, grouped by what varies. A change to a
 * feature must therefore be made in both places. valuesAfter also lets sets_ add a part of its
 * own, which CalibrationOf does not have.
 */
#include "computer/calibrated_estimate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "computer/future_value.h"
#include "game/categories.h"
#include "game/constants.h"

namespace ruvello {

namespace {

// The smallest sum that wins the bonus: the threshold itself is not enough.
constexpr int kBonusSum = kBonusThreshold + 1;

// Whether the bonus is still to be won: some number category open, the sum short of it and
// within reach.
bool BonusToCome(const OpenCategories& open, int upperSum) {
  if (upperSum >= kBonusSum) return false;
  int openFaces = 0;
  for (int face = 1; face <= kFaces; ++face) {
    // Relies on the number categories having the first ids, in the order of their faces.
    if (open.contains(static_cast<Category>(face - 1))) openFaces += face;
  }
  // The most the open numbers can add is every die showing the face. From 60 with only the fives
  // open, 60 + 6 * 5 = 90 reaches 84; with only the threes open, 78 does not.
  return openFaces > 0 && upperSum + kDiceCount * openFaces >= kBonusSum;
}

// The blocks of feature indices follow one another, each starting where the last ends. The table's
// weights are stored in this order, so moving a block makes the table wrong even though the
// assertion on the total still holds.
constexpr int kStocksWithBonus = kCalibratedStocks;
constexpr int kCategoryFeatures = 2 * kCalibratedStocks;
constexpr int kNumberFeatures = kCategoryFeatures + kCategoriesPerPlayer;
constexpr int kBonusChance = kNumberFeatures + kFaces;
constexpr int kBonusChanceByStock = kBonusChance + 1;
constexpr int kMissing = kBonusChanceByStock + 1;
constexpr int kMissingSquared = kMissing + 1;
constexpr int kMissingByStock = kMissingSquared + 1;
constexpr int kCategoryByStock = kMissingByStock + 1;
static_assert(kCategoryByStock + kCategoriesPerPlayer == kCalibrationFeatures);

// What the features of a position share whatever its stock.
struct Shape {
  bool bonusToCome = false;
  double bonusChance = 0;  // as the strong estimate counts it
  double missing = 0;      // points short of the bonus / 84, while it is to win
};

Shape ShapeOf(const OpenCategories& open, int upperSum) {
  Shape shape;
  shape.bonusToCome = BonusToCome(open, upperSum);
  // The second value has the bonus already won, so the difference leaves only what the bonus still
  // adds; divided by its amount, that is a chance. At a sum of kBonusSum both values are the same
  // and it is 0.
  shape.bonusChance =
      (CategoriesValue(open, upperSum) - CategoriesValue(open, kBonusSum)) / kBonusAmount;
  // From a sum of 63 this is 21 / 84 = 0.25.
  if (shape.bonusToCome) shape.missing = static_cast<double>(kBonusSum - upperSum) / kBonusSum;
  return shape;
}

// The first throws kept count the most.
double FirstThrows(int stock) {
  // Stocks of 0, 1 and 2 give 0, 0.2 and 0.36: each further throw adds four fifths of what the one
  // before did.
  return 1 - std::pow(0.8, std::clamp(stock, 0, kCalibratedStocks - 1));
}

// The stock as a share from 0 to 1, rising evenly and staying at 1 from kCalibratedStocks - 1 on.
double StockShare(int stock) {
  return static_cast<double>(std::clamp(stock, 0, kCalibratedStocks - 1)) / (kCalibratedStocks - 1);
}

}  // namespace

std::vector<CalibrationFeature> CalibrationFeatures(const OpenCategories& open, int upperSum,
                                                    int stock) {
  const Shape shape = ShapeOf(open, upperSum);
  const double share = StockShare(stock);
  std::vector<CalibrationFeature> features;
  // Just one stock feature is set, from one of two blocks: a stock of 3 is index 3, or
  // kStocksWithBonus + 3 while the bonus is to come.
  features.push_back(
      {(shape.bonusToCome ? kStocksWithBonus : 0) + std::clamp(stock, 0, kCalibratedStocks - 1),
       1});
  for (const CategoryInfo& category : kCategories) {
    if (!open.contains(category.id)) continue;
    const int index = static_cast<int>(category.id);
    features.push_back({kCategoryFeatures + index, 1});
    features.push_back({kCategoryByStock + index, FirstThrows(stock)});
    if (!IsCombination(category.id) && shape.bonusToCome) {
      features.push_back({kNumberFeatures + index, 1});
    }
  }
  features.push_back({kBonusChance, shape.bonusChance});
  features.push_back({kBonusChanceByStock, shape.bonusChance * share});
  features.push_back({kMissing, shape.missing});
  features.push_back({kMissingSquared, shape.missing * shape.missing});
  features.push_back({kMissingByStock, shape.missing * share});
  return features;
}

// Uses the one row whose count of open categories matches; without such a row the correction is 0.
double CalibrationOf(const OpenCategories& open, int upperSum, int stock) {
  for (const CalibrationRow& row : CalibrationTable()) {
    if (row.open != open.count()) continue;
    double correction = 0;
    for (const CalibrationFeature& feature : CalibrationFeatures(open, upperSum, stock)) {
      correction += row.weights[static_cast<std::size_t>(feature.index)] * feature.value;
    }
    return correction;
  }
  return 0;
}

double CalibratedEstimate::stockless(const OpenCategories& rest, int upperSum) const {
  return StrongEstimate().stockless(rest, upperSum);
}

void CalibratedEstimate::valuesAfter(const OpenCategories& rest, std::span<const int> upperSums,
                                     int mostKept, std::vector<double>& values) const {
  // Has to come first, as the corrections below are added to the values it writes.
  StrongEstimate().valuesAfter(rest, upperSums, mostKept, values);
  const std::span<const CalibrationRow> table = CalibrationTable();
  const auto row = std::ranges::find(table, rest.count(), &CalibrationRow::open);
  // Without a row the strong estimate stands as it is, and sets_ adds nothing either.
  if (row == table.end()) return;
  // CalibrationOf for each upper sum and stock, with what they share worked out once.
  const auto weight = [&row](int index) { return row->weights[static_cast<std::size_t>(index)]; };
  double categories = 0;
  double numbers = 0;
  double byFirstThrows = 0;
  for (const CategoryInfo& category : kCategories) {
    if (!rest.contains(category.id)) continue;
    const int index = static_cast<int>(category.id);
    categories += weight(kCategoryFeatures + index);
    byFirstThrows += weight(kCategoryByStock + index);
    if (!IsCombination(category.id)) numbers += weight(kNumberFeatures + index);
  }
  // The values lie sum by sum, with one place for each stock from 0 to mostKept. With mostKept 4,
  // the third sum's value for 3 kept throws is at 2 * 5 + 3 = 13.
  const std::size_t perSum = static_cast<std::size_t>(mostKept) + 1;
  for (std::size_t at = 0; at < upperSums.size(); ++at) {
    const Shape shape = ShapeOf(rest, upperSums[at]);
    // The part that does not depend on the stock; byShare below holds the weights that StockShare
    // multiplies.
    const double fixed =
        categories + (shape.bonusToCome ? numbers : 0) + weight(kBonusChance) * shape.bonusChance +
        weight(kMissing) * shape.missing + weight(kMissingSquared) * shape.missing * shape.missing;
    const double byShare =
        weight(kBonusChanceByStock) * shape.bonusChance + weight(kMissingByStock) * shape.missing;
    const int stocks = shape.bonusToCome ? kStocksWithBonus : 0;
    for (int kept = 0; kept <= mostKept; ++kept) {
      values[at * perSum + static_cast<std::size_t>(kept)] +=
          fixed + weight(stocks + std::min(kept, kCalibratedStocks - 1)) +
          byShare * StockShare(kept) + byFirstThrows * FirstThrows(kept);
    }
  }
  sets_.addTo(BitsOf(rest), upperSums, mostKept, values);
}

}  // namespace ruvello
