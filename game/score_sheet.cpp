/*
 * Works out the count and the sums from the entries at each call, so an entry taken back needs no
 * correction elsewhere.
 */
#include "game/score_sheet.h"

namespace ruvello {

int ScoreSheet::usedCount() const {
  int used = 0;
  // A category entered with 0 counts as used; only an empty one does not.
  for (const std::optional<int>& score : entries_) used += score.has_value() ? 1 : 0;
  return used;
}

int ScoreSheet::upperSum() const {
  int sum = 0;
  for (const CategoryInfo& category : kCategories) {
    if (!IsCombination(category.id)) sum += entry(category.id).value_or(0);
  }
  return sum;
}

int ScoreSheet::total() const {
  int lower = 0;
  for (const CategoryInfo& category : kCategories) {
    if (IsCombination(category.id)) lower += entry(category.id).value_or(0);
  }
  return upperSum() + (hasBonus() ? kBonusAmount : 0) + lower;
}

}  // namespace ruvello
