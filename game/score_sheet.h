#pragma once

#include <array>
#include <optional>

#include "game/categories.h"
#include "game/constants.h"

namespace ruvello {

// One seat's score sheet: an entry per category, empty while the category is open. The sums
// and the bonus follow from the entries.
class ScoreSheet {
 public:
  bool isOpen(Category category) const { return !entry(category).has_value(); }
  std::optional<int> entry(Category category) const { return entries_[Index(category)]; }
  void enter(Category category, int score) { entries_[Index(category)] = score; }
  void takeBack(Category category) { entries_[Index(category)].reset(); }

  int usedCount() const;
  int upperSum() const;
  bool hasBonus() const { return upperSum() > kBonusThreshold; }
  int total() const;

  // The sums are on the sheet from the first time they are worked out (after an entry, or an
  // entry taken back) until the sheet is cleared; before that their cells are empty.
  bool sumsShown() const { return sumsShown_; }
  void showSums() { sumsShown_ = true; }

  void clear() { *this = ScoreSheet(); }

  bool operator==(const ScoreSheet&) const = default;

 private:
  static std::size_t Index(Category category) { return static_cast<std::size_t>(category); }

  std::array<std::optional<int>, kCategoriesPerPlayer> entries_{};
  bool sumsShown_ = false;
};

}  // namespace ruvello
