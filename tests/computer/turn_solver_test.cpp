#include "computer/turn_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "computer/future_value.h"
#include "game/categories.h"
#include "game/constants.h"
#include "game/dice_kinds.h"
#include "game/scoring.h"

namespace ruvello {
namespace {

using enum Category;

// The turn worked out the long way, as the rules say it: dice in order, a hold chosen die by
// die (any of the 63 sets of dice short of all six), the free dice's outcomes listed. The
// future after the turn is the same estimate the solver uses; only the turn is under test.
class ReferenceTurn {
 public:
  ReferenceTurn(const OpenCategories& open, int upperSum) : open_(open), upperSum_(upperSum) {}

  // The best of stopping (entering) and, while throws are in hand, every hold.
  double best(const Faces& faces, int inHand) {
    double value = bestEntry(faces, inHand);
    if (inHand > 0) {
      for (unsigned mask = 0; mask + 1 < (1U << kDiceCount); ++mask) {
        value = std::max(value, holding(faces, mask, inHand - 1));
      }
    }
    return value;
  }

  double entry(Category category, const Faces& faces, int inHand) const {
    OpenCategories rest = open_;
    rest.set(category, false);
    const int score = Score(category, faces);
    const int upperAfter = static_cast<int>(category) < kFaces ? upperSum_ + score : upperSum_;
    const int bonus = upperSum_ < 84 && upperAfter >= 84 ? 50 : 0;
    return score + bonus + CategoriesValue(rest, upperAfter) + StockValue(rest, inHand);
  }

  double bestEntry(const Faces& faces, int inHand) const {
    double value = -1e9;
    for (const CategoryInfo& category : kCategories) {
      if (open_.contains(category.id)) value = std::max(value, entry(category.id, faces, inHand));
    }
    return value;
  }

  // The dice of `mask` (bit d for die d) held, the others thrown, `after` throws in hand then.
  // The free dice's outcomes are listed one by one when `eachOutcome`, or as the multisets of
  // faces with their multinomial chances.
  double holding(const Faces& faces, unsigned mask, int after, bool eachOutcome = false) {
    std::vector<std::size_t> free;
    for (std::size_t die = 0; die < faces.size(); ++die) {
      if ((mask & (1U << die)) == 0) free.push_back(die);
    }
    double expected = 0;
    if (eachOutcome) {
      std::size_t outcomes = 1;
      for (std::size_t i = 0; i < free.size(); ++i) outcomes *= kFaces;
      for (std::size_t code = 0; code < outcomes; ++code) {
        Faces next = faces;
        std::size_t rest = code;
        for (const std::size_t die : free) {
          next[die] = static_cast<int>(rest % kFaces) + 1;
          rest /= kFaces;
        }
        expected += memoBest(next, after) / static_cast<double>(outcomes);
      }
      return expected;
    }
    for (const auto& [thrown, chance] : Outcomes(free.size())) {
      Faces next = faces;
      for (std::size_t i = 0; i < free.size(); ++i) next[free[i]] = thrown[i];
      expected += chance * memoBest(next, after);
    }
    return expected;
  }

 private:
  // Once for each set of faces (in rising order) and throws in hand.
  double memoBest(Faces faces, int inHand) {
    std::ranges::sort(faces);
    std::size_t key = static_cast<std::size_t>(inHand);
    for (const int face : faces) key = key * kFaces + static_cast<std::size_t>(face - 1);
    if (key >= memo_.size()) memo_.resize(key + 1);
    if (!memo_[key]) memo_[key] = best(faces, inHand);
    return *memo_[key];
  }

  // The faces n dice can show, in rising order, each with its chance.
  static const std::vector<std::pair<std::vector<int>, double>>& Outcomes(std::size_t dice) {
    static std::array<std::vector<std::pair<std::vector<int>, double>>, kDiceCount + 1> lists;
    auto& list = lists[dice];
    if (!list.empty()) return list;
    std::vector<int> faces(dice, 1);
    for (;;) {
      // n! / (c1! ... c6!) / 6^n
      double chance = 1;
      for (std::size_t i = 0; i < dice; ++i) chance *= static_cast<double>(i + 1) / kFaces;
      for (int face = 1; face <= kFaces; ++face) {
        const auto count = std::ranges::count(faces, face);
        for (int i = 2; i <= count; ++i) chance /= i;
      }
      list.emplace_back(faces, chance);
      std::size_t i = dice;
      while (i > 0 && faces[i - 1] == kFaces) --i;
      if (i == 0) break;
      ++faces[i - 1];
      std::fill(faces.begin() + static_cast<std::ptrdiff_t>(i), faces.end(), faces[i - 1]);
    }
    return list;
  }

  OpenCategories open_;
  int upperSum_;
  std::vector<std::optional<double>> memo_;
};

FaceTally HeldTally(const Faces& faces, unsigned mask) {
  FaceTally tally{};
  for (std::size_t die = 0; die < faces.size(); ++die) {
    if ((mask & (1U << die)) != 0) ++tally[static_cast<std::size_t>(faces[die])];
  }
  return tally;
}

struct Position {
  const char* name;
  OpenCategories open;
  int upperSum;
  Faces faces;
  int throwsLeft;
};
void PrintTo(const Position& position, std::ostream* out) {
  *out << position.name;
}

// Every entry and every hold of the solver against the reference, and the best of them.
void ExpectSolverAgrees(const Position& position, bool eachOutcome) {
  const TurnSolver solver(position.open, position.upperSum, position.throwsLeft);
  ReferenceTurn reference(position.open, position.upperSum);
  const DiceKinds& kinds = DiceKinds::Get();
  const int kind = kinds.kindOf(TallyOf(position.faces));
  for (const CategoryInfo& category : kCategories) {
    if (!position.open.contains(category.id)) continue;
    EXPECT_NEAR(solver.entryValue(category.id, kind),
                reference.entry(category.id, position.faces, position.throwsLeft), 1e-9)
        << category.caption;
  }
  if (position.throwsLeft > 0) {
    for (unsigned mask = 0; mask + 1 < (1U << kDiceCount); ++mask) {
      const int kept = kinds.kindOf(HeldTally(position.faces, mask));
      EXPECT_NEAR(solver.throwValue(kept),
                  reference.holding(position.faces, mask, position.throwsLeft - 1, eachOutcome),
                  1e-9)
          << "holding dice of mask " << mask;
    }
  }
  const std::vector<TurnMove> moves =
      RankedMoves(position.open, position.upperSum, position.throwsLeft, position.faces);
  EXPECT_NEAR(moves.front().value, reference.best(position.faces, position.throwsLeft), 1e-9);
}

class OneThrowLeftTest : public ::testing::TestWithParam<Position> {};

// With one throw in hand every outcome of the free dice is listed one by one.
TEST_P(OneThrowLeftTest, EveryEntryAndHoldIsWorthWhatTheRulesGive) {
  ExpectSolverAgrees(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(
    OneOpenCategory, OneThrowLeftTest,
    ::testing::Values(Position{"Sixes for the bonus", {Sixes}, 60, {6, 6, 2, 3, 6, 1}, 1},
                      Position{"Sixes with the bonus won", {Sixes}, 90, {6, 6, 2, 3, 6, 1}, 1},
                      Position{"Full", {Full}, 0, {1, 2, 3, 3, 5, 6}, 1},
                      Position{"Zumbo", {Zumbo}, 0, {4, 4, 4, 4, 2, 4}, 1},
                      Position{"Chance", {Chance}, 0, {6, 6, 1, 2, 5, 3}, 1},
                      Position{"House", {House}, 40, {5, 5, 5, 2, 2, 6}, 1}),
    [](const ::testing::TestParamInfo<Position>& info) {
      std::string name = info.param.name;
      std::ranges::replace(name, ' ', '_');
      return name;
    });

class ThrowsInHandTest : public ::testing::TestWithParam<Position> {};

// Several throws in hand and several categories open: the outcomes as multisets of faces.
TEST_P(ThrowsInHandTest, EveryEntryAndHoldIsWorthWhatTheRulesGive) {
  ExpectSolverAgrees(GetParam(), false);
}

INSTANTIATE_TEST_SUITE_P(
    SeveralOpen, ThrowsInHandTest,
    ::testing::Values(
        Position{"no throw left", {Fives, House, Chance}, 70, {5, 5, 5, 3, 3, 1}, 0},
        Position{"two throws left", {Fives, House, Chance}, 70, {5, 5, 5, 3, 3, 1}, 2},
        Position{"three throws left", {Twos, Small, Zumbo}, 80, {2, 2, 1, 4, 5, 6}, 3},
        Position{"the last category", {Tower}, 12, {6, 6, 6, 1, 2, 2}, 3},
        Position{"the bonus out of reach",
                 {Ones, Twos, FourOfAKind, Cottage},
                 20,
                 {4, 4, 1, 1, 2, 3},
                 2}),
    [](const ::testing::TestParamInfo<Position>& info) {
      std::string name = info.param.name;
      std::ranges::replace(name, ' ', '_');
      return name;
    });

TEST(TurnSolverTest, BeforeTheFirstThrowATurnIsWorthItsThrowOfAllSix) {
  const OpenCategories open{Threes, Chance, Medium};
  ReferenceTurn reference(open, 50);
  const TurnSolver solver(open, 50, 3);
  // Whatever the dice on the table: none of them is held.
  const double expected = reference.holding({1, 1, 1, 1, 1, 1}, 0, 2);
  EXPECT_NEAR(solver.throwValue(DiceKinds::Get().first(0)), expected, 1e-9);
}

TEST(TurnSolverTest, RankedMovesAreEveryEntryAndEveryDistinctHoldBestFirst) {
  const OpenCategories open{Fours, TwoPairs, House, Chance};
  const Faces faces{4, 4, 2, 2, 6, 4};  // 3 fours, 2 twos, a six: 4 x 3 x 2 - 1 = 23 holds
  const std::vector<TurnMove> moves = RankedMoves(open, 30, 2, faces);
  ASSERT_EQ(moves.size(), 4U + 23U);
  std::vector<Category> entries;
  std::vector<FaceTally> holds;
  for (const TurnMove& move : moves) {
    if (move.entry) {
      entries.push_back(*move.entry);
    } else {
      EXPECT_TRUE(std::ranges::find(holds, move.kept) == holds.end()) << "a hold twice";
      holds.push_back(move.kept);
    }
  }
  std::ranges::sort(entries);
  EXPECT_EQ(entries, (std::vector<Category>{Fours, TwoPairs, House, Chance}));
  EXPECT_TRUE(std::ranges::is_sorted(moves, std::ranges::greater{}, &TurnMove::value));
  // With no throw in hand only the entries are left.
  EXPECT_EQ(RankedMoves(open, 30, 0, faces).size(), 4U);
}

TEST(TurnSolverTest, TheLastCategoryAtItsBestIsEnteredWithThrowsInHand) {
  const std::vector<TurnMove> moves = RankedMoves({Chance}, 0, 2, {6, 6, 6, 6, 6, 6});
  ASSERT_TRUE(moves.front().entry.has_value());
  EXPECT_EQ(*moves.front().entry, Chance);
  EXPECT_DOUBLE_EQ(moves.front().value, 36);
}

}  // namespace
}  // namespace ruvello
