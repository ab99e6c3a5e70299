/*
 * Checks the exact solver for the rest of a game against a slow recursion written straight from
 * the rules, and then against itself. BruteForce goes from the start of a turn to a throw, from
 * the throw to the dice on the table, and from there to another throw or to an entry and the next
 * turn. Further tests demand bit-equal values for a position reached by different solves, and
 * check which positions a solve covers.
 */
#include "computer/exact_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/categories.h"
#include "game/constants.h"
#include "game/scoring.h"

namespace ruvello {
namespace {

using enum Category;

// The bit number is the category's enum value; BruteForce tests and clears bits by the same rule.
CategoryBits Bits(std::initializer_list<Category> categories) {
  CategoryBits bits = 0;
  for (const Category category : categories) bits |= CategoryBits{1} << static_cast<int>(category);
  return bits;
}

// The rest of the game played out die by die, straight from the rules: every hold of the six
// dice by position (all six too), every outcome of the dice thrown, every entry. Slow, so only
// for a category or two and a few throws.
class BruteForce {
 public:
  // The first throw of a turn is forced, so it starts as holding nothing, with that throw already
  // taken off the stock. Returning 0 for a full sheet ends the recursion and spares onTable a
  // position without an entry.
  double turnStart(CategoryBits open, int upperSum, int banked) {
    if (open == 0) return 0;
    const auto key = std::make_tuple(open, upperSum, banked);
    if (const auto found = starts_.find(key); found != starts_.end()) return found->second;
    const double value = afterHolding(open, upperSum, banked + kThrowsPerTurn - 1, {});
    starts_[key] = value;
    return value;
  }

 private:
  using Dice = std::array<int, kDiceCount>;

  // Holding the dice `kept` and throwing the others, `left` throws after it.
  double afterHolding(CategoryBits open, int upperSum, int left, std::vector<int> kept) {
    // Sorting makes holds of the same faces share one stored value, whichever dice they came from.
    std::sort(kept.begin(), kept.end());
    const auto key = std::make_tuple(open, upperSum, left, kept);
    const int held = static_cast<int>(kept.size());
    Dice dice{};
    std::copy(kept.begin(), kept.end(), dice.begin());
    if (const auto found = holds_.find(key); found != holds_.end()) return found->second;
    // One outcome for each combination of the free dice: 6^6 = 46656 when none is held, and just
    // one when all six are, which merely spends a throw.
    int outcomes = 1;
    for (int die = held; die < kDiceCount; ++die) outcomes *= kFaces;
    double sum = 0;
    for (int outcome = 0; outcome < outcomes; ++outcome) {
      Dice thrown = dice;
      int rest = outcome;
      for (int die = held; die < kDiceCount; ++die) {
        // Reads the outcome as a number in base kFaces, one digit a die. With six faces, outcome 8
        // gives 8 % 6 + 1 = 3 for the first free die, 1 % 6 + 1 = 2 for the second and 1 for the
        // rest.
        thrown[static_cast<std::size_t>(die)] = rest % kFaces + 1;
        rest /= kFaces;
      }
      sum += onTable(open, upperSum, left, thrown);
    }
    const double value = sum / outcomes;
    holds_[key] = value;
    return value;
  }

  // The better of entering now and throwing again. An entry closes a category and another throw
  // lowers `left`, so the recursion must end.
  double onTable(CategoryBits open, int upperSum, int left, Dice dice) {
    std::sort(dice.begin(), dice.end());
    const auto key = std::make_tuple(open, upperSum, left, dice);
    if (const auto found = tables_.find(key); found != tables_.end()) return found->second;
    // Below any possible score, so that even an entry worth nothing replaces it.
    double best = -1;
    for (const CategoryInfo& category : kCategories) {
      const CategoryBits bit = CategoryBits{1} << static_cast<int>(category.id);
      if ((open & bit) == 0) continue;
      const int score = Score(category.id, dice);
      int after = upperSum;
      int bonus = 0;
      if (!IsCombination(category.id)) {
        // Sums beyond the threshold are all stored as one, since they no longer differ in what
        // follows. The bonus is paid only by the entry that crosses the threshold, so a sheet
        // starting above it gets none again.
        after = std::min(upperSum + score, kBonusThreshold + 1);
        if (upperSum <= kBonusThreshold && after > kBonusThreshold) bonus = kBonusAmount;
      }
      // Throws not used are passed on as the next turn's banked stock.
      best = std::max(best, score + bonus + turnStart(open & ~bit, after, left));
    }
    // Bit d of the mask keeps die d, from 0 for none to 63 for all six; without a throw left the
    // loop does not run.
    for (int mask = 0; left > 0 && mask < (1 << kDiceCount); ++mask) {
      std::vector<int> kept;
      for (int die = 0; die < kDiceCount; ++die) {
        if ((mask >> die) & 1) kept.push_back(dice[static_cast<std::size_t>(die)]);
      }
      best = std::max(best, afterHolding(open, upperSum, left - 1, kept));
    }
    tables_[key] = best;
    return best;
  }

  // The keys hold the whole state a value depends on, so one BruteForce can serve all the cases
  // and reuse what earlier ones worked out.
  std::map<std::tuple<CategoryBits, int, int>, double> starts_;
  std::map<std::tuple<CategoryBits, int, int, std::vector<int>>, double> holds_;
  std::map<std::tuple<CategoryBits, int, int, Dice>, double> tables_;
};

TEST(ExactValuesTest, EndGameMatchesPlayingOutEveryThrow) {
  struct Case {
    std::string name;
    CategoryBits open;
    int upperSum;
    int banked;
  };
  const Case cases[] = {
      {"the bonus in reach of the sixes alone", Bits({Sixes}), 61, 0},
      {"the bonus out of reach", Bits({Sixes}), 40, 1},
      {"Chance with four banked", Bits({Chance}), 0, 4},
      {"Zumbo with four banked", Bits({Zumbo}), 0, 4},
      {"two numbers and the bonus", Bits({Fives, Sixes}), 50, 1},
      {"a number and a combination", Bits({Threes, Small}), 75, 2},
      {"the bonus already won", Bits({Ones, Full}), 84, 0},
      {"two combinations", Bits({OnePair, ThreePairs}), 0, 1},
  };
  BruteForce brute;
  for (const Case& c : cases) {
    const ExactValues exact(c.open, c.banked, c.upperSum);
    EXPECT_NEAR(exact.at(c.open, c.upperSum, c.banked),
                brute.turnStart(c.open, c.upperSum, c.banked), 1e-3)
        << c.name;
  }
}

TEST(ExactValuesTest, APositionIsWorthTheSameInEverySolve) {
  // To the bit: the player's decisions must not depend on which solve it has at hand, nor on
  // the threads that made it.
  const CategoryBits root = Bits({Fours, Sixes, TwoPairs, House, Chance});
  const ExactValues whole(root, 3, 36);
  // Fours and TwoPairs are filled on the way here. Each of those two turns can bank two throws, so
  // the cap rises from 3 to 7.
  const CategoryBits part = Bits({Sixes, House, Chance});
  for (const int fours : {0, 3, 6}) {
    // None, three or six fours lead to upper sums of 36, 48 and 60.
    const int upperSum = 36 + 4 * fours;
    const ExactValues own(part, whole.stockCap(part), upperSum, 2);
    for (int banked = 0; banked <= own.stockCap(part); ++banked) {
      EXPECT_EQ(whole.at(part, upperSum, banked), own.at(part, upperSum, banked))
          << "upper sum " << upperSum << ", " << banked << " banked";
    }
  }
}

TEST(ExactValuesTest, APositionIsWorthTheSameWhereverItsUpperSumComesInTheSolve) {
  // Filled from 20 by the threes, fours and fives, the sixes' set tells dozens of upper sums
  // apart; a solve from the position itself tells one.
  const CategoryBits root = Bits({Threes, Fours, Fives, Sixes, Chance});
  const ExactValues whole(root, 0, 20);
  const CategoryBits part = Bits({Sixes, Chance});
  for (int upperSum = 20; upperSum <= kBonusThreshold; ++upperSum) {
    // Some sums cannot be made from threes, fours and fives on top of 20: 21 and 22 are skipped,
    // 23 is the first above 20.
    if (!whole.covers(part, upperSum, 0)) continue;
    const ExactValues own(part, whole.stockCap(part), upperSum);
    for (int banked = 0; banked <= own.stockCap(part); ++banked) {
      EXPECT_EQ(whole.at(part, upperSum, banked), own.at(part, upperSum, banked))
          << "upper sum " << upperSum << ", " << banked << " banked";
    }
  }
}

TEST(ExactValuesTest, CoversThePositionsTheRootLeadsTo) {
  const CategoryBits root = Bits({Ones, Chance, Zumbo});
  const ExactValues values(root, 5, 80);
  EXPECT_EQ(values.stockCap(root), 5);
  // Two turns lie between the root and Chance alone, each banking at most two throws: 5 + 2 x 2 =
  // 9. With one turn played, as in the next checks, the limit is 7.
  EXPECT_EQ(values.stockCap(Bits({Chance})), 9);
  EXPECT_TRUE(values.covers(Bits({Ones, Zumbo}), 80, 7));
  EXPECT_FALSE(values.covers(Bits({Ones, Zumbo}), 80, 8)) << "more than two turns can bank";
  EXPECT_FALSE(values.covers(Bits({Ones, Zumbo}), 81, 0)) << "the sum only moves with the ones";
  EXPECT_TRUE(values.covers(Bits({Zumbo}), 86, 0)) << "any sum with the bonus won";
  EXPECT_FALSE(values.covers(Bits({Ones, House}), 80, 0)) << "House is not in the root";
  EXPECT_EQ(values.at(0, 80, 0), 0.0F) << "the full sheet";
}

}  // namespace
}  // namespace ruvello
