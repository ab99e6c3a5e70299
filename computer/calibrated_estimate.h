#pragma once

#include <array>
#include <span>
#include <vector>

#include "computer/player.h"
#include "computer/set_corrections.h"
#include "computer/turn_solver.h"

namespace ruvello {

// What the correction weighs, feature by feature (the weights' order):
// 0 .. 24: the throws kept, 0 .. 24 (more count as 24), without the bonus to win;
// 25 .. 49: the same with the bonus to win;
// 50 .. 69: each open category;
// 70 .. 75: each open number category with the bonus to win;
// 76, 77: the strong estimate's bonus chance, alone and times the throws kept / 24;
// 78, 79, 80: the points missing for the bonus / 84 while it is to win, squared, and times the
// throws kept / 24;
// 81 .. 100: each open category times 1 - 0.8^kept, what it makes of the first throws kept.
inline constexpr int kCalibratedStocks = 25;
inline constexpr int kCalibrationFeatures = 101;

// The strong player's estimate of the game after a turn, corrected towards the exact values by
// weights for each count of open categories, fitted by least squares to the exact values of the
// positions that best play reaches (tools/solve/README.md), and then by what that still misses
// set of open categories by set (set_corrections.h). Used before the end game is solved; counts
// of open categories without weights get the strong estimate as it is.
class CalibratedEstimate final : public RestOfGame {
 public:
  explicit CalibratedEstimate(const SetCorrections& sets = SetCorrections::Shipped())
      : sets_(sets) {}

  double stockless(const OpenCategories& rest, int upperSum) const override;
  void valuesAfter(const OpenCategories& rest, std::span<const int> upperSums, int mostKept,
                   std::vector<double>& values) const override;

 private:
  const SetCorrections& sets_;
};

// The fitted weights for the positions with `open` categories open.
struct CalibrationRow {
  int open;
  std::array<double, kCalibrationFeatures> weights;
};
// The rows, made by the fitting tool (calibration_table.cpp).
std::span<const CalibrationRow> CalibrationTable();

// A feature of a position and its value.
struct CalibrationFeature {
  int index;
  double value;
};
std::vector<CalibrationFeature> CalibrationFeatures(const OpenCategories& open, int upperSum,
                                                    int stock);

// The correction of the strong estimate for a position by the weights: its features by them
// (the set corrections apart).
double CalibrationOf(const OpenCategories& open, int upperSum, int stock);

}  // namespace ruvello
