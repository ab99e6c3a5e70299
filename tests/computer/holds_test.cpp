/*
 * Checks which dice the computer holds between throws. HoldFaces and the three straight functions
 * are tested directly, then ChooseHolds for a turn with several categories open and
 * ChooseHoldsForLastCategory for a single open one. Both choosers read the open categories and the
 * dice from the game and write the held flags, and each die's picture has to change along with its
 * flag. They differ in how they treat earlier holds: ChooseHolds starts afresh, while the
 * last-category rules mostly add to what is held.
 */
#include "computer/holds.h"

#include <string>
#include <vector>

#include "tests/computer/computer_fixture.h"

namespace ruvello {
namespace {

using testing::ComputerTest;
using testing::Holds;

using HoldsTest = ComputerTest;

// HoldFaces takes three faces, with 0 filling an unused place. Here the sixes and twos become
// held, and the 3 stays held although it was not asked for.
TEST_F(HoldsTest, HoldFacesHoldsEveryMatchingDieAndReleasesNone) {
  Lay({6, 2, 3, 2, 1, 6}, {0, 0, 1, 0, 0, 0});
  HoldFaces(game, 6, 2, 0);
  EXPECT_EQ(HeldDice(), (Holds{1, 1, 1, 1, 0, 1}));
  ExpectPicturesFollowHolds();
}

// A blank die has face 0, the same value that fills an unused place, so a plain comparison would
// hold all six blank dice.
TEST_F(HoldsTest, HoldFacesNoneNeverMatchesABlankDie) {
  SetDice({0, 0, 0, 0, 0, 0});
  HoldFaces(game, 0, 0, 0);
  EXPECT_EQ(HeldDice(), (Holds{}));
}

// Unlike HoldFaces, these functions also release dice. For Small, 2 2 3 5 6 6 keeps the first 2,
// the 3 and the 5, while the second 2 and both sixes lose their holds, since Small runs from 1 to
// 5. Medium has no use for ones, so six ones leave nothing held.
TEST_F(HoldsTest, StraightsKeepOneDiePerFaceAndRethrowTheRest) {
  struct Case {
    // A function pointer lets one loop run all three straights over the same checks.
    void (*hold)(Game&);
    std::vector<int> dice;
    Holds before;
    Holds expected;
  };
  const std::vector<Case> cases{
      {HoldSmallStraight, {2, 2, 3, 5, 6, 6}, {0, 1, 0, 0, 1, 1}, {1, 0, 1, 1, 0, 0}},
      {HoldSmallStraight, {5, 4, 3, 2, 1, 1}, {}, {1, 1, 1, 1, 1, 0}},
      {HoldMediumStraight, {6, 6, 5, 2, 2, 4}, {1, 1, 1, 1, 1, 1}, {1, 0, 1, 1, 0, 1}},
      {HoldMediumStraight, {1, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 0, 0}, {}},
      {HoldFullStraight, {1, 1, 3, 4, 6, 6}, {}, {1, 0, 1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    Lay(c.dice, c.before);
    c.hold(game);
    EXPECT_EQ(HeldDice(), c.expected) << "dice " << ::testing::PrintToString(game.state.dice);
    ExpectPicturesFollowHolds();
  }
}

struct ChooseHoldsCase {
  const char* name;
  std::vector<int> dice;
  std::vector<int> open;
  Holds expected;
};

// The cases pin down the order of the rules, so moving one rule can change several results. Three
// of an open upper face come before two of a higher one: 2 6 2 6 2 1 holds the twos. Five alike
// for 5 of a kind come before a single upper die, and that single die comes before a pair kept for
// a combination.
TEST_F(HoldsTest, ChooseHoldsFollowsTheFirstRuleThatApplies) {
  // Three of a face are searched from the lowest face up, but pairs and single dice from the
  // highest down: 6 6 6 1 1 1 holds the ones, while 6 6 5 5 2 1 holds the sixes. Groups are
  // matched by exact size, so six alike fit no rule and nothing is held.
  const std::vector<ChooseHoldsCase> cases{
      {"three of a face, lowest face first",
       {6, 6, 6, 1, 1, 1},
       {kOnes, kSixes},
       {0, 0, 0, 1, 1, 1}},
      {"three of a face before a pair of a higher one",
       {2, 6, 2, 6, 2, 1},
       {kTwos, kSixes},
       {1, 0, 1, 0, 1, 0}},
      {"two of a face, highest face first",
       {6, 6, 5, 5, 2, 1},
       {kSixes, kFives},
       {1, 1, 0, 0, 0, 0}},
      {"three alike for 4 of a kind",
       {4, 4, 4, 2, 5, 1},
       {kFourOfAKind, kChance},
       {1, 1, 1, 0, 0, 0}},
      {"single upper die when no combination is served",
       {4, 4, 4, 2, 5, 1},
       {kOnePair, kTwos},
       {0, 0, 0, 1, 0, 0}},
      {"five alike before a single upper die",
       {2, 2, 6, 2, 2, 2},
       {kSixes, kFiveOfAKind},
       {1, 1, 0, 1, 1, 1}},
      {"five alike for Zumbo", {3, 3, 3, 3, 3, 1}, {kZumbo, kChance}, {1, 1, 1, 1, 1, 0}},
      {"five alike is not kept for 4 of a kind", {3, 3, 3, 3, 3, 1}, {kFourOfAKind, kChance}, {}},
      {"four alike for 5 of a kind",
       {1, 6, 6, 6, 6, 2},
       {kFiveOfAKind, kChance},
       {0, 1, 1, 1, 1, 0}},
      {"four alike is not kept for House", {1, 6, 6, 6, 6, 2}, {kHouse, kChance}, {}},
      {"three alike for Tower", {5, 5, 5, 1, 2, 3}, {kTower, kChance}, {1, 1, 1, 0, 0, 0}},
      {"three alike is not kept for 3 of a kind", {4, 4, 4, 1, 2, 6}, {kThreeOfAKind, kChance}, {}},
      {"single upper die before a pair for a combination",
       {3, 3, 1, 2, 4, 5},
       {kFives, kThreeOfAKind},
       {0, 0, 0, 0, 0, 1}},
      {"single upper die, highest face first",
       {3, 3, 1, 2, 4, 5},
       {kOnes, kFours},
       {0, 0, 0, 0, 1, 0}},
      {"pair for 4 of a kind", {3, 3, 1, 2, 4, 6}, {kFourOfAKind, kChance}, {1, 1, 0, 0, 0, 0}},
      {"pair for Cottage", {3, 3, 1, 2, 4, 6}, {kCottage, kChance}, {1, 1, 0, 0, 0, 0}},
      {"pair tie goes to the higher face",
       {3, 3, 5, 5, 1, 2},
       {kThreeOfAKind, kChance},
       {0, 0, 1, 1, 0, 0}},
      {"six alike has no rule", {5, 5, 5, 5, 5, 5}, {kZumbo, kFiveOfAKind, kFourOfAKind}, {}},
      {"pairs, straights and Chance hold nothing",
       {2, 2, 3, 3, 5, 5},
       {kOnePair, kTwoPairs, kThreePairs, kSmall, kMedium, kFull, kChance},
       {}},
      {"pairs, straights and Chance hold nothing (four alike)",
       {6, 6, 6, 6, 1, 2},
       {kOnePair, kTwoPairs, kThreePairs, kSmall, kMedium, kFull, kChance},
       {}},
  };
  for (const ChooseHoldsCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenOnly(c.open);
    Lay(c.dice, {1, 1, 1, 1, 1, 1});  // holds of an earlier throw never survive
    ChooseHolds(game);
    EXPECT_EQ(HeldDice(), c.expected);
    ExpectPicturesFollowHolds();
  }
}

// The holds in force before the call are part of the case, because most last-category rules build
// on them.
struct LastCategoryCase {
  const char* name;
  int category;
  std::vector<int> dice;
  Holds before;
  Holds expected;
};

// Earlier holds stay even when they no longer fit: a held 5 remains beside a new 2 when only Twos
// is open. The straights are the exception, releasing dice as they do when called directly.
TEST_F(HoldsTest, LastCategoryHoldsAddToTheHoldsInForce) {
  // The two cases for 5 of a kind follow on from each other, the second starting with the fives
  // held by the first. Its three sixes join them, so five dice of two faces end up held.
  const std::vector<LastCategoryCase> cases{
      {"upper face", kFives, {5, 1, 5, 2, 3, 5}, {}, {1, 0, 1, 0, 0, 1}},
      {"upper face keeps earlier holds",
       kTwos,
       {5, 2, 1, 1, 1, 1},
       {1, 0, 0, 0, 0, 0},
       {1, 1, 0, 0, 0, 0}},
      {"5 of a kind collects a pair of fives",
       kFiveOfAKind,
       {5, 5, 2, 2, 1, 3},
       {},
       {1, 1, 0, 0, 0, 0}},
      {"then three sixes join the held fives",
       kFiveOfAKind,
       {5, 5, 6, 6, 6, 1},
       {1, 1, 0, 0, 0, 0},
       {1, 1, 1, 1, 1, 0}},
      {"4 of a kind takes the highest face on two dice",
       kFourOfAKind,
       {6, 5, 5, 4, 4, 3},
       {},
       {0, 1, 1, 0, 0, 0}},
      {"3 of a kind: pairs of ones and twos do not count",
       kThreeOfAKind,
       {1, 1, 2, 2, 3, 6},
       {},
       {0, 0, 0, 0, 0, 1}},
      {"3 of a kind without a six holds nothing", kThreeOfAKind, {1, 1, 2, 2, 3, 4}, {}, {}},
      {"Tower with four sixes adds nothing", kTower, {6, 6, 6, 6, 5, 1}, {}, {}},
      {"Cottage: sixes and fives (rule a)", kCottage, {6, 6, 5, 5, 5, 3}, {}, {1, 1, 1, 1, 1, 0}},
      {"Cottage: three pairs of 6, 4, 3 (rules b, c, f)",
       kCottage,
       {6, 6, 4, 4, 3, 3},
       {},
       {1, 1, 1, 1, 1, 1}},
      {"Tower: fives and threes (rule d)", kTower, {5, 3, 5, 3, 1, 2}, {}, {1, 1, 1, 1, 0, 0}},
      {"Tower: no high pairs yet, sixes and fives (rule g)",
       kTower,
       {2, 2, 2, 1, 5, 6},
       {},
       {0, 0, 0, 0, 1, 1}},
      {"Cottage: a high pair alone adds nothing", kCottage, {4, 4, 1, 1, 2, 6}, {}, {}},
      {"Small releases and keeps one die per face",
       kSmall,
       {2, 2, 3, 5, 6, 6},
       {0, 1, 0, 0, 1, 1},
       {1, 0, 1, 1, 0, 0}},
      {"Medium", kMedium, {6, 6, 5, 2, 2, 4}, {}, {1, 0, 1, 1, 0, 1}},
      {"Full", kFull, {1, 1, 3, 4, 6, 6}, {}, {1, 0, 1, 1, 1, 0}},
      {"Chance keeps the holds as they are",
       kChance,
       {6, 6, 6, 6, 6, 6},
       {1, 0, 0, 0, 0, 0},
       {1, 0, 0, 0, 0, 0}},
      {"House keeps the holds as they are", kHouse, {6, 6, 6, 5, 5, 1}, {}, {}},
      {"Zumbo keeps the holds as they are", kZumbo, {6, 6, 6, 6, 6, 1}, {}, {}},
      {"1 Pair keeps the holds as they are", kOnePair, {6, 6, 1, 2, 3, 4}, {}, {}},
  };
  for (const LastCategoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenOnly({c.category});
    // Lay sets flags and pictures together, so dice the chooser leaves alone already match and a
    // mismatch afterwards comes from a die it changed.
    Lay(c.dice, c.before);
    ChooseHoldsForLastCategory(game);
    EXPECT_EQ(HeldDice(), c.expected);
    ExpectPicturesFollowHolds();
  }
}

}  // namespace
}  // namespace ruvello
