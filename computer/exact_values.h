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
inline constexpr CategoryBits kNumberCategories = (CategoryBits{1} << kFaces) - 1;

CategoryBits BitsOf(const OpenCategories& open);

// The upper sums that filling the number categories of `filling` (bit f - 1 for each face f)
// can make from `fromSum`, by sum from 0 to the least that earns the bonus, which stands for
// every sum that does.
std::vector<bool> UpperSumsMade(int filling, int fromSum);

// Which upper sums a solve tells apart for each set of open number categories (its lanes):
// lane 0 for every sum from which no bonus is still to be won, then each sum below the bonus
// that the root's upper sum and the number categories filled since can make, and from which
// the open ones can still reach it.
class UpperLanes {
 public:
  // `rootNumbers`: bit f - 1 for each number category f open at the root.
  UpperLanes(int rootNumbers, int rootUpperSum);

  // `openNumbers`: bit f - 1 for each open number category f, within the root's.
  int count(int openNumbers) const { return counts_[Index(openNumbers)]; }
  // The lane of an upper sum, or -1 when the solve cannot reach the sum with the numbers open.
  int laneOf(int openNumbers, int upperSum) const;
  // The upper sum of a lane above 0.
  int sumOf(int openNumbers, int lane) const {
    return sums_[Index(openNumbers)][static_cast<std::size_t>(lane)];
  }

 private:
  static std::size_t Index(int openNumbers) { return static_cast<std::size_t>(openNumbers); }

  std::vector<int> counts_;
  std::vector<std::vector<int>> sums_;   // by lane; lane 0 holds 0
  std::vector<std::vector<int>> lanes_;  // by upper sum 0 .. the bonus, -1 when unreached
};

// The best expected points still to come of a one-seat game at the start of a turn, every throw
// of the rest of the game averaged and every choice made at its best: for each set of open
// categories within a root set, each upper sum that still matters for the bonus and each stock
// banked before the turn. Solved backwards from the full sheet, one count of open categories at
// a time; within a turn, one level per throw in hand over the kinds of six dice.
//
// The upper sum matters only while a number category is open and the bonus can still be won:
// every sum from which it cannot (reached, or out of reach) shares one value; the others are
// those the root's upper sum leads to. A set with n open keeps the stocks
// 0 .. rootStock + 2 (|root| - n): a turn adds three throws and uses one at least.
//
// A position's value does not depend on the solve it comes from, to the bit: each is worked
// out from the same positions after it by the same steps.
class ExactValues {
 public:
  // Solves every subset of `root`, with `rootStock` the most banked at the root and its upper
  // sum at `rootUpperSum`; `threads` share each count of open categories.
  ExactValues(CategoryBits root, int rootStock, int rootUpperSum = 0, int threads = 1);

  // Makes the tables every solve reads (the scores by kind of throw), if not made yet.
  static void MakeTables();

  CategoryBits root() const { return root_; }
  // The most throws banked the values keep with the categories `open` (a subset of the root).
  int stockCap(CategoryBits open) const;
  // Whether the position is one of the solve's.
  bool covers(CategoryBits open, int upperSum, int banked) const;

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
  UpperLanes lanes_;
  std::vector<std::size_t> offsets_;  // by subsetIndex: where the set's values start
  std::vector<float> values_;         // per set: by stock, then by the set's upper sums
};

}  // namespace ruvello
