/*
 * Checks the numbering of dice tallies exhaustively rather than by sample. The first test
 * establishes that kinds and tallies match one to one, in consecutive blocks by number of dice;
 * the others rely on that when they look up every possible throw and step between kinds by adding
 * or removing a die.
 */
#include "game/dice_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

namespace ruvello {
namespace {

std::size_t At(int number) {
  return static_cast<std::size_t>(number);
}

int DiceIn(const FaceTally& tally) {
  int dice = 0;
  for (const int count : tally) dice += count;
  return dice;
}

TEST(DiceKinds, EachTallyOfAtMostSixDiceIsOneKindInItsRange) {
  const DiceKinds& kinds = DiceKinds::Get();
  // Multisets of n dice of six faces: C(n + 5, 5).
  const std::vector<int> perDice{1, 6, 21, 56, 126, 252, 462};
  // The sum of perDice: 1 + 6 + 21 + 56 + 126 + 252 + 462 = 924.
  ASSERT_EQ(kinds.count(), 924);
  EXPECT_EQ(kinds.first(0), 0);
  std::set<FaceTally> seen;
  for (int dice = 0; dice <= kDiceCount; ++dice) {
    // With six dice this reads first(7), which must therefore be valid and equal the count, one
    // past the last kind.
    ASSERT_EQ(kinds.first(dice + 1) - kinds.first(dice), perDice[At(dice)]) << dice << " dice";
    for (int kind = kinds.first(dice); kind < kinds.first(dice + 1); ++kind) {
      const FaceTally& tally = kinds.tally(kind);
      EXPECT_EQ(tally[0], 0);
      EXPECT_EQ(DiceIn(tally), dice);
      EXPECT_EQ(kinds.diceOf(kind), dice);
      EXPECT_EQ(kinds.kindOf(tally), kind);
      EXPECT_TRUE(seen.insert(tally).second) << "kind " << kind << " twice";
      // In the order of the tallies within a number of dice: the computer's ties depend on it.
      if (kind > kinds.first(dice)) {
        EXPECT_LT(kinds.tally(kind - 1), tally) << "kind " << kind;
      }
    }
  }
}

TEST(DiceKinds, EveryThrowIsTalliedAndFoundByItsKind) {
  const DiceKinds& kinds = DiceKinds::Get();
  Faces faces{};
  for (int code = 0; code < 46656; ++code) {
    int rest = code;
    for (int& face : faces) {
      // The digits of code in base six, lowest first, give the faces: code 7 becomes 2, 2, 1, 1,
      // 1, 1.
      face = rest % kFaces + 1;
      rest /= kFaces;
    }
    const FaceTally tally = TallyOf(faces);
    for (int face = 1; face <= kFaces; ++face) {
      ASSERT_EQ(tally[At(face)], std::ranges::count(faces, face)) << "code " << code;
    }
    const int kind = kinds.kindOf(tally);
    // Six-dice kinds form the last block, from 1 + 6 + 21 + 56 + 126 + 252 = 462 on.
    ASSERT_GE(kind, kinds.first(kDiceCount));
    ASSERT_EQ(kinds.tally(kind), tally);
  }
}

TEST(DiceKinds, ADieMoreOrFewerMovesToTheKindOfThatTally) {
  const DiceKinds& kinds = DiceKinds::Get();
  for (int kind = 0; kind < kinds.count(); ++kind) {
    for (int face = 1; face <= kFaces; ++face) {
      FaceTally tally = kinds.tally(kind);
      if (kinds.diceOf(kind) < kDiceCount) {
        ++tally[At(face)];
        EXPECT_EQ(kinds.tally(kinds.withDie(kind, face)), tally) << kind << " and a " << face;
        // Undone so that the removal below starts from the kind's own tally again.
        --tally[At(face)];
      }
      if (tally[At(face)] == 0) {
        EXPECT_EQ(kinds.withoutDie(kind, face), -1) << kind << " less a " << face;
      } else {
        --tally[At(face)];
        EXPECT_EQ(kinds.tally(kinds.withoutDie(kind, face)), tally) << kind << " less a " << face;
      }
    }
  }
}

}  // namespace
}  // namespace ruvello
