/*
 * Checks the calibrated estimate of what the rest of a game is worth at two levels. First it is
 * rebuilt from its parts, the strong estimate plus the weighted features plus the set corrections;
 * then its error is measured against exactly solved positions. Passing empty set corrections
 * isolates the weights, while the default constructor brings in the shipped ones. The accuracy
 * tests share the positions of EightOpen and add up absolute errors over several stocks, so their
 * limits hold for averages and not for a single lucky position.
 */
#include "computer/calibrated_estimate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "computer/exact_values.h"
#include "computer/turn_solver.h"
#include "game/categories.h"

namespace ruvello {
namespace {

using enum Category;

OpenCategories Open(std::initializer_list<Category> categories) {
  return OpenCategories(categories);
}

// Takes the estimate through its base class, so a temporary StrongEstimate or CalibratedEstimate
// can be passed straight in; it lives until the call returns.
double Single(const RestOfGame& rest, const OpenCategories& open, int upperSum, int stock) {
  return rest.valueOf(open, upperSum, stock);
}

TEST(CalibratedEstimateTest, IsTheStrongEstimateCorrectedByTheWeightedFeaturesAndTheSets) {
  const SetCorrections none;
  // The three sets have 8, 10 and 15 categories open, so the sum of parts is checked at different
  // stages of a game and not only near its end.
  const OpenCategories positions[] = {
      Open({Fives, Sixes, FourOfAKind, Small, Full, Tower, Chance, Zumbo}),
      Open({Ones, Twos, Threes, OnePair, TwoPairs, ThreePairs, Medium, House, Cottage, Zumbo}),
      Open({Sixes, OnePair, TwoPairs, ThreePairs, ThreeOfAKind, FourOfAKind, FiveOfAKind, Small,
            Medium, Full, House, Cottage, Tower, Chance, Zumbo}),
  };
  for (const OpenCategories& open : positions) {
    for (const int upperSum : {20, 50, 70, 84}) {
      for (const int stock : {0, 5, 30}) {
        const double weighted =
            Single(StrongEstimate(), open, upperSum, stock) + CalibrationOf(open, upperSum, stock);
        // With empty corrections only the weighted sum may remain. This has to hold before the
        // next check can pin any difference on the shipped sets.
        EXPECT_NEAR(Single(CalibratedEstimate(none), open, upperSum, stock), weighted, 1e-9)
            << open.count() << " open, upper sum " << upperSum << ", " << stock << " kept";
        EXPECT_NEAR(Single(CalibratedEstimate(), open, upperSum, stock),
                    weighted + SetCorrections::Shipped().of(BitsOf(open), upperSum, stock), 1e-9)
            << open.count() << " open, upper sum " << upperSum << ", " << stock << " kept";
      }
    }
  }
}

struct Position {
  OpenCategories open;
  int upperSum;
};

// Positions of 8 open that good play reaches.
std::vector<Position> EightOpen() {
  return {
      {Open({Fives, Sixes, FourOfAKind, FiveOfAKind, Small, Full, Tower, Zumbo}), 45},
      {Open({Sixes, ThreePairs, FiveOfAKind, Medium, Full, Cottage, Chance, Zumbo}), 62},
      {Open({OnePair, TwoPairs, FourOfAKind, FiveOfAKind, Small, Full, Tower, Zumbo}), 86},
  };
}

TEST(CalibratedEstimateTest, ComesCloseToTheExactValuesWhereTheStrongEstimateDoesNot) {
  // Against their exact values: the strong estimate keeps its mid-game constants there and is
  // some 25 points off.
  const std::vector<Position> positions = EightOpen();
  double calibratedError = 0;
  double strongError = 0;
  int count = 0;
  for (const Position& p : positions) {
    const CategoryBits bits = BitsOf(p.open);
    // The solve starts at this upper sum with at most 12 throws in stock, so the loop below must
    // not ask for more than 12.
    const ExactValues exact(bits, 12, p.upperSum);
    for (int stock = 0; stock <= 12; stock += 3) {
      const double value = exact.at(bits, p.upperSum, stock);
      calibratedError += std::abs(Single(CalibratedEstimate(), p.open, p.upperSum, stock) - value);
      strongError += std::abs(Single(StrongEstimate(), p.open, p.upperSum, stock) - value);
      ++count;
    }
  }
  // Both sums cover the same 15 comparisons, three positions at five stocks, so their ratio is
  // that of the averages: a strong average of 24 would need a calibrated one below 8.
  EXPECT_LT(calibratedError, strongError / 3)
      << "calibrated " << calibratedError / count << ", strong " << strongError / count;
}

TEST(CalibratedEstimateTest, ComesWithinAPointOfTheExactValuesWithTheSetCorrections) {
  // Positions with 8 and 10 open against their exact values, at the stocks play keeps there:
  // the weights alone are some 5 points off here, 13 at the worst.
  std::vector<Position> positions = EightOpen();
  positions.push_back(
      {Open({Threes, Fives, Sixes, TwoPairs, FourOfAKind, FiveOfAKind, Small, Full, House, Zumbo}),
       30});
  const SetCorrections none;
  double withSets = 0;
  double weightsAlone = 0;
  double worst = 0;
  int count = 0;
  for (const Position& p : positions) {
    const CategoryBits bits = BitsOf(p.open);
    const ExactValues exact(bits, 8, p.upperSum);
    for (int stock = 0; stock <= 8; stock += 2) {
      const double value = exact.at(bits, p.upperSum, stock);
      const double error =
          std::abs(Single(CalibratedEstimate(), p.open, p.upperSum, stock) - value);
      // Three measures are kept because an average under one point could still hide a single bad
      // position, which the worst error shows.
      withSets += error;
      worst = std::max(worst, error);
      weightsAlone += std::abs(Single(CalibratedEstimate(none), p.open, p.upperSum, stock) - value);
      ++count;
    }
  }
  EXPECT_LT(withSets / count, 1.0) << "weights alone " << weightsAlone / count;
  // Ties the gain to the set corrections themselves: if the weights alone were 3 points off on
  // average, the corrected estimate would have to stay below 0.75, stricter than the limit of 1.
  EXPECT_LT(withSets, weightsAlone / 4) << "weights alone " << weightsAlone / count;
  EXPECT_LT(worst, 3.0);
}

}  // namespace
}  // namespace ruvello
