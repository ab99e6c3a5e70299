#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "computer/player.h"
#include "game/constants.h"

namespace ruvello {

// A set of categories as bits: bit c for the category numbered c.
using CategoryBits = std::uint32_t;

inline constexpr CategoryBits kAllCategories = (CategoryBits{1} << kCategoriesPerPlayer) - 1;

CategoryBits BitsOf(const OpenCategories& open);

// The best expected points still to come of a one-seat game at the start of a turn, every throw
// of the rest of the game averaged and every choice made at its best: for each set of open
// categories within a root set, each upper sum that still matters for the bonus and each stock
// banked before the turn. Solved backwards from the full sheet, one count of open categories at
// a time; within a turn, one level per throw in hand over the kinds of six dice.
//
// The upper sum matters only while a number category is open and the bonus can still be won:
// every sum from which it cannot (reached, or out of reach) shares one value. A set with n open
// keeps the stocks 0 .. rootStock + 2 (|root| - n): a turn adds three throws and uses one at
// least.
class ExactValues {
 public:
  // Solves every subset of `root`, with `rootStock` the most banked at the root; `threads`
  // share each count of open categories.
  ExactValues(CategoryBits root, int rootStock, int threads = 1);

  CategoryBits root() const { return root_; }
  // The most throws banked the values keep with the categories `open` (a subset of the root).
  int stockCap(CategoryBits open) const;
  bool covers(CategoryBits open, int banked) const;

  // The points still to come from a turn's start with `open` (within the root; none: 0) and
  // `banked` throws (0 .. stockCap) in stock, the upper sum at `upperSum`; the bonus counts
  // only when it is still to be won.
  float at(CategoryBits open, int upperSum, int banked) const;

  std::size_t valueCount() const { return values_.size(); }

 private:
  struct Work;
  std::size_t subsetIndex(CategoryBits open) const;
  void solveSet(CategoryBits open, Work& work);

  CategoryBits root_;
  int rootCount_;
  int rootStock_;
  std::vector<std::size_t> offsets_;  // by subsetIndex: where the set's values start
  std::vector<float> values_;         // per set: by stock, then by the set's upper sums
};

// Which upper sums a set of open number categories tells apart (its lanes): lane 0 for every
// sum from which no bonus is still to be won, then each sum below the bonus that the filled
// number categories can make and from which the open ones can still reach it.
class UpperLanes {
 public:
  static const UpperLanes& Get();

  // `openNumbers`: bit f - 1 for each open number category f.
  int count(int openNumbers) const { return counts_[Index(openNumbers)]; }
  int laneOf(int openNumbers, int upperSum) const;
  // The upper sum of a lane above 0.
  int sumOf(int openNumbers, int lane) const {
    return sums_[Index(openNumbers)][static_cast<std::size_t>(lane)];
  }

 private:
  UpperLanes();
  static std::size_t Index(int openNumbers) { return static_cast<std::size_t>(openNumbers); }

  std::vector<int> counts_;
  std::vector<std::vector<int>> sums_;   // by lane; lane 0 holds 0
  std::vector<std::vector<int>> lanes_;  // by upper sum 0 .. the bonus
};

}  // namespace ruvello
