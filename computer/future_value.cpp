#include "computer/future_value.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>

#include "game/categories.h"
#include "game/constants.h"

namespace ruvello {

namespace {

using enum Category;

std::size_t Index(Category category) {
  return static_cast<std::size_t>(category);
}

// What an open combination is worth on average, the rest of the game played well.
constexpr std::array<double, kCategoriesPerPlayer> kPar = [] {
  std::array<double, kCategoriesPerPlayer> par{};
  par[static_cast<std::size_t>(OnePair)] = 18.9;
  par[static_cast<std::size_t>(TwoPairs)] = 24.7;
  par[static_cast<std::size_t>(ThreePairs)] = 19.5;
  par[static_cast<std::size_t>(ThreeOfAKind)] = 20.1;
  par[static_cast<std::size_t>(FourOfAKind)] = 19.7;
  par[static_cast<std::size_t>(FiveOfAKind)] = 18.6;
  par[static_cast<std::size_t>(Small)] = 14.4;
  par[static_cast<std::size_t>(Medium)] = 21.5;
  par[static_cast<std::size_t>(Full)] = 11.9;
  par[static_cast<std::size_t>(House)] = 27.4;
  par[static_cast<std::size_t>(Cottage)] = 19.6;
  par[static_cast<std::size_t>(Tower)] = 18.1;
  par[static_cast<std::size_t>(Chance)] = 33.9;
  par[static_cast<std::size_t>(Zumbo)] = 14.0;
  return par;
}();

// How many dice of its face an open number category is counted on to get, for faces 1..6.
constexpr std::array<double, kFaces> kExpectedDice{4.91, 4.20, 3.89, 3.73, 3.77, 4.01};

// The bonus counts for a little more than its points (as self-play tuned it).
constexpr double kBonusWeight = 1.066;

// How much a category gains from throws in stock beside the others: those that a lucky throw
// fills at once need fewer, the long chases more.
constexpr std::array<double, kCategoriesPerPlayer> kHunger = [] {
  std::array<double, kCategoriesPerPlayer> hunger{};
  hunger.fill(1.0);
  for (const Category number : {Ones, Twos, Threes, Fours, Fives, Sixes}) {
    hunger[static_cast<std::size_t>(number)] = 1.06;
  }
  hunger[static_cast<std::size_t>(Zumbo)] = 0.83;
  hunger[static_cast<std::size_t>(Full)] = 1.04;
  hunger[static_cast<std::size_t>(FiveOfAKind)] = 1.10;
  hunger[static_cast<std::size_t>(Small)] = 0.96;
  hunger[static_cast<std::size_t>(Medium)] = 0.96;
  hunger[static_cast<std::size_t>(Cottage)] = 1.02;
  hunger[static_cast<std::size_t>(Tower)] = 1.02;
  hunger[static_cast<std::size_t>(ThreePairs)] = 1.02;
  return hunger;
}();

// A kept throw is worth less the more are kept: the first λ(k)·h, each further one q(k) times
// the one before, k the open categories.
constexpr double kStockScale = 5.782;
constexpr double kStockHalfway = 0.554;
constexpr double kStockDecayScale = 9.486;
constexpr double kStockDecayPower = 0.757;

constexpr int kUpperCategories = kFaces;
constexpr int kUpperSets = 1 << kUpperCategories;
constexpr int kBonusSum = kBonusThreshold + 1;  // the least upper sum that earns the bonus
// Six dice in each number category.
constexpr std::size_t kMostUpperPoints = std::size_t{6} * (1 + 2 + 3 + 4 + 5 + 6);

bool IsUpper(Category category) {
  return Index(category) < static_cast<std::size_t>(kUpperCategories);
}

// The chance that the open number categories bring the upper sum up to the bonus, for each set
// of open number categories (bit f - 1 for face f) and each number of points still missing
// 0..84. Each open category f gets f points a die for K_f dice, K_f binomial (6, t_f / 6) and
// independent of the others.
class BonusChances {
 public:
  BonusChances() {
    for (int set = 0; set < kUpperSets; ++set) {
      // The distribution of the points the open number categories of the set add up to.
      std::array<double, kMostUpperPoints + 1> points{};
      points[0] = 1.0;
      for (int face = 1; face <= kFaces; ++face) {
        if ((set & (1 << (face - 1))) == 0) continue;
        const double p = kExpectedDice[static_cast<std::size_t>(face - 1)] / kDiceCount;
        std::array<double, kDiceCount + 1> dice{};
        for (int k = 0; k <= kDiceCount; ++k) {
          dice[static_cast<std::size_t>(k)] =
              Binomial(kDiceCount, k) * std::pow(p, k) * std::pow(1 - p, kDiceCount - k);
        }
        std::array<double, kMostUpperPoints + 1> next{};
        for (std::size_t sum = 0; sum < points.size(); ++sum) {
          if (points[sum] == 0) continue;
          for (int k = 0; k <= kDiceCount; ++k) {
            const std::size_t reached = sum + static_cast<std::size_t>(face * k);
            if (reached < next.size())
              next[reached] += points[sum] * dice[static_cast<std::size_t>(k)];
          }
        }
        points = next;
      }
      // At least the points missing.
      double atLeast = 0;
      for (std::size_t sum = points.size(); sum-- > 0;) {
        atLeast += points[sum];
        if (sum <= kBonusSum) chance_[static_cast<std::size_t>(set)][sum] = atLeast;
      }
    }
  }

  // missing: 1..84 points short of the bonus.
  double of(int set, int missing) const {
    assert(missing >= 1 && missing <= kBonusSum);
    return chance_[static_cast<std::size_t>(set)][static_cast<std::size_t>(missing)];
  }

 private:
  static double Binomial(int n, int k) {
    double result = 1;
    for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
    return result;
  }

  std::array<std::array<double, kBonusSum + 1>, kUpperSets> chance_{};
};

}  // namespace

double CategoriesValue(const OpenCategories& open, int upperSum) {
  static const BonusChances bonusChances;
  double value = 0;
  int upperSet = 0;
  for (const CategoryInfo& category : kCategories) {
    if (!open.contains(category.id)) continue;
    if (IsUpper(category.id)) {
      const int face = static_cast<int>(Index(category.id)) + 1;
      value += face * kExpectedDice[Index(category.id)];
      upperSet |= 1 << (face - 1);
    } else {
      value += kPar[Index(category.id)];
    }
  }
  if (upperSum < kBonusSum) {
    value += kBonusAmount * kBonusWeight * bonusChances.of(upperSet, kBonusSum - upperSum);
  }
  return value;
}

double StockValue(const OpenCategories& open, int stock) {
  const int open_count = open.count();
  if (open_count == 0 || stock <= 0) return 0;
  double hunger = 0;
  for (const CategoryInfo& category : kCategories) {
    if (open.contains(category.id)) hunger += kHunger[Index(category.id)];
  }
  hunger /= open_count;
  const double k = open_count;
  const double first = kStockScale * k / (k + kStockHalfway) * hunger;
  const double decay = std::exp(-1 / (kStockDecayScale * std::pow(k, kStockDecayPower)));
  // first + first·q + ... + first·q^(stock - 1)
  return first * (1 - std::pow(decay, stock)) / (1 - decay);
}

}  // namespace ruvello
