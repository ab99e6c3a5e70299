/*
 * Checks the decisions of the computer player as tables of dice, open categories and expected
 * answers, without any window. earlyEntry() says whether to stop throwing and enter at once,
 * holds() which dice to keep for the next throw, and finalCategory() what to enter when the
 * throwing is over. Each test builds a situation from a table row and asks one of the three. Many
 * rows pin down which rule wins when several apply, so a change in the order of the rules shows up
 * here.
 */
#include "computer/classic_player.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

#include "computer/player.h"
#include "game/categories.h"

namespace ruvello {
namespace {

using enum Category;

// One constant player serves every test, as each answer is worked out from the situation handed to
// it.
const ClassicPlayer kPlayer{};

// Held flags die by die, 1 for held, as the tables below write them.
using Flags = std::array<int, kDiceCount>;

// The tables write 0 and 1 because a row of six digits can be read against the faces above it;
// this turns them into the flags the player works with.
Holds AsHolds(const Flags& flags) {
  Holds held{};
  for (std::size_t die = 0; die < flags.size(); ++die) held[die] = flags[die] == 1;
  return held;
}

// Leaving out the last argument means that no die is held, since an empty Flags is filled with
// zeros.
TurnSituation Situation(const Faces& faces, const OpenCategories& open, const Flags& held = {}) {
  return {faces, AsHolds(held), open, 2};
}

// Every category but those given.
OpenCategories AllBut(std::initializer_list<Category> used) {
  // Starts from the full set and takes the given ones out, so AllBut({}) is the sheet of a player
  // who has entered nothing.
  OpenCategories open;
  for (const CategoryInfo& category : kCategories) open.set(category.id, true);
  for (const Category category : used) open.set(category, false);
  return open;
}

TEST(OpenCategoriesTest, HoldsExactlyTheCategoriesSet) {
  OpenCategories open{Twos, Chance};
  EXPECT_EQ(open.count(), 2);
  EXPECT_TRUE(open.contains(Twos));
  EXPECT_TRUE(open.contains(Chance));
  EXPECT_FALSE(open.contains(Ones));
  EXPECT_FALSE(open.contains(Zumbo));
  // One category goes and another comes, so the count has to stay at 2 while the contents change.
  open.set(Twos, false);
  open.set(Zumbo, true);
  EXPECT_EQ(open.count(), 2);
  EXPECT_FALSE(open.contains(Twos));
  EXPECT_TRUE(open.contains(Zumbo));
  EXPECT_EQ(OpenCategories{}.count(), 0);
  // Every category must have a place of its own in the set; two sharing one would make this count
  // too small.
  EXPECT_EQ(AllBut({}).count(), kCategoriesPerPlayer);
}

// A row for earlyEntry(). Most rows add a second open category, often Chance, because the last
// open category is never entered early and would give no entry whatever the dice show. Chance
// itself is never entered early either, so it does not disturb the row.
struct EarlyCase {
  const char* name;
  Faces faces;
  OpenCategories open;
  std::optional<Category> entered;  // none: the player goes on throwing
};

TEST(ClassicPlayerTest, EntersAtOnceTheFirstRowOfTheTableThatPasses) {
  // Rows for a limit come in pairs, one on each side of it. Tower is entered with 4 4 4 4 5 5,
  // worth 26, but not with 3 3 3 3 6 6, worth 24. House is entered with 6 6 6 2 2, worth 22, and
  // not with 5 5 5 3 3, worth 21. For the kinds the face decides: five fives are entered, five
  // fours are not. Rows with two fitting categories fix the order, such as Tower before Sixes for
  // 6 6 6 6 5 5.
  const std::vector<EarlyCase> cases{
      {"Zumbo before Sixes", {6, 6, 6, 6, 6, 6}, {Sixes, Zumbo}, Zumbo},
      {"Tower before Sixes", {6, 6, 6, 6, 5, 5}, {Sixes, Tower}, Tower},
      {"Tower worth 26", {4, 4, 4, 4, 5, 5}, {Tower, Chance}, Tower},
      {"Tower worth 24", {3, 3, 3, 3, 6, 6}, {Tower, Chance}, std::nullopt},
      {"Cottage worth 27", {6, 3, 6, 3, 6, 3}, {Cottage, Chance}, Cottage},
      {"Cottage worth 24", {5, 3, 5, 3, 5, 3}, {Cottage, Chance}, std::nullopt},
      {"Full before Medium and Small", {1, 2, 3, 4, 5, 6}, {Small, Medium, Full}, Full},
      {"Medium before Small", {2, 3, 4, 5, 6, 5}, {Small, Medium}, Medium},
      {"Small", {1, 2, 3, 4, 5, 5}, {Small, Chance}, Small},
      {"House worth 22", {6, 6, 6, 2, 2, 1}, {House, Chance}, House},
      {"House worth 21", {5, 5, 5, 3, 3, 1}, {House, Chance}, std::nullopt},
      {"four sixes", {6, 6, 6, 6, 1, 2}, {Sixes, Chance}, Sixes},
      {"three sixes", {6, 6, 6, 1, 2, 3}, {Sixes, Chance}, std::nullopt},
      {"four ones", {1, 1, 1, 1, 2, 3}, {Ones, Chance}, Ones},
      {"Sixes before 5 of a kind", {6, 6, 6, 6, 6, 1}, {FiveOfAKind, Sixes}, Sixes},
      {"five fives", {5, 5, 5, 5, 5, 2}, {FiveOfAKind, Chance}, FiveOfAKind},
      {"five fours", {4, 4, 4, 4, 4, 1}, {FiveOfAKind, Chance}, std::nullopt},
      {"four fives", {5, 5, 5, 5, 1, 2}, {FourOfAKind, Chance}, FourOfAKind},
      {"four fours", {4, 4, 4, 4, 1, 2}, {FourOfAKind, Chance}, std::nullopt},
      {"four sixes with Sixes used", {6, 6, 6, 6, 2, 3}, AllBut({Sixes}), FourOfAKind},
      {"3 Pairs", {1, 1, 2, 2, 3, 3}, {ThreePairs, Chance}, ThreePairs},
      {"three fives", {5, 5, 5, 1, 2, 3}, {ThreeOfAKind, Chance}, ThreeOfAKind},
      {"three fours", {4, 4, 4, 1, 2, 3}, {ThreeOfAKind, Chance}, std::nullopt},
      {"2 Pairs worth 18", {5, 5, 4, 4, 1, 2}, {TwoPairs, Chance}, TwoPairs},
      {"2 Pairs worth 16", {5, 5, 3, 3, 1, 2}, {TwoPairs, Chance}, std::nullopt},
      {"two fives", {5, 5, 1, 2, 3, 6}, {OnePair, Chance}, OnePair},
      {"two fours", {4, 4, 1, 2, 3, 6}, {OnePair, Chance}, std::nullopt},
      {"Chance is never entered early", {6, 6, 6, 6, 6, 5}, {Chance, Small}, std::nullopt},
      {"a passing row whose category is used", {1, 2, 3, 4, 5, 6}, AllBut({Full}), Medium},
      {"the last category is never entered early", {6, 6, 6, 6, 6, 6}, {Zumbo}, std::nullopt},
      {"nor is a perfect last Sixes", {6, 6, 6, 6, 6, 6}, {Sixes}, std::nullopt},
  };
  for (const EarlyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(kPlayer.earlyEntry(Situation(c.faces, c.open)), c.entered);
  }
}

// A row for holds() with more than one category open. The flags stand in the order of the faces,
// and an empty expectation means that no die is kept and all six are thrown again.
struct HoldsCase {
  const char* name;
  Faces faces;
  OpenCategories open;
  Flags expected;
};

TEST(ClassicPlayerTest, HoldsTheFaceOfTheFirstRuleThatAppliesWhileSeveralAreOpen) {
  // The first rule that fits settles the face, and the dice showing it are held. With three of a
  // face the lowest face wins, so 6 6 6 1 1 1 with Ones and Sixes open keeps the ones; with two of
  // a face the highest wins, so 6 6 5 5 2 1 with Sixes and Fives open keeps the sixes. A face is
  // kept only for a category that its number of dice serves: four sixes are held for 5 of a kind
  // but not for House.
  const std::vector<HoldsCase> cases{
      {"three of a face, lowest face first", {6, 6, 6, 1, 1, 1}, {Ones, Sixes}, {0, 0, 0, 1, 1, 1}},
      {"three of a face before a pair of a higher one",
       {2, 6, 2, 6, 2, 1},
       {Twos, Sixes},
       {1, 0, 1, 0, 1, 0}},
      {"two of a face, highest face first", {6, 6, 5, 5, 2, 1}, {Sixes, Fives}, {1, 1, 0, 0, 0, 0}},
      {"three alike for 4 of a kind",
       {4, 4, 4, 2, 5, 1},
       {FourOfAKind, Chance},
       {1, 1, 1, 0, 0, 0}},
      {"single upper die when no combination is served",
       {4, 4, 4, 2, 5, 1},
       {OnePair, Twos},
       {0, 0, 0, 1, 0, 0}},
      {"five alike before a single upper die",
       {2, 2, 6, 2, 2, 2},
       {Sixes, FiveOfAKind},
       {1, 1, 0, 1, 1, 1}},
      {"five alike for Zumbo", {3, 3, 3, 3, 3, 1}, {Zumbo, Chance}, {1, 1, 1, 1, 1, 0}},
      {"five alike is not kept for 4 of a kind", {3, 3, 3, 3, 3, 1}, {FourOfAKind, Chance}, {}},
      {"four alike for 5 of a kind", {1, 6, 6, 6, 6, 2}, {FiveOfAKind, Chance}, {0, 1, 1, 1, 1, 0}},
      {"four alike is not kept for House", {1, 6, 6, 6, 6, 2}, {House, Chance}, {}},
      {"three alike for Tower", {5, 5, 5, 1, 2, 3}, {Tower, Chance}, {1, 1, 1, 0, 0, 0}},
      {"three alike is not kept for 3 of a kind", {4, 4, 4, 1, 2, 6}, {ThreeOfAKind, Chance}, {}},
      {"the higher of two threes alike", {2, 2, 2, 5, 5, 5}, {Cottage, Chance}, {0, 0, 0, 1, 1, 1}},
      {"single upper die before a pair for a combination",
       {3, 3, 1, 2, 4, 5},
       {Fives, ThreeOfAKind},
       {0, 0, 0, 0, 0, 1}},
      {"single upper die, highest face first",
       {3, 3, 1, 2, 4, 5},
       {Ones, Fours},
       {0, 0, 0, 0, 1, 0}},
      {"pair for 4 of a kind", {3, 3, 1, 2, 4, 6}, {FourOfAKind, Chance}, {1, 1, 0, 0, 0, 0}},
      {"pair for Cottage", {3, 3, 1, 2, 4, 6}, {Cottage, Chance}, {1, 1, 0, 0, 0, 0}},
      {"pair tie goes to the higher face",
       {3, 3, 5, 5, 1, 2},
       {ThreeOfAKind, Chance},
       {0, 0, 1, 1, 0, 0}},
      {"six alike has no rule", {5, 5, 5, 5, 5, 5}, {Zumbo, FiveOfAKind, FourOfAKind}, {}},
      {"pairs, straights and Chance hold nothing",
       {2, 2, 3, 3, 5, 5},
       {OnePair, TwoPairs, ThreePairs, Small, Medium, Full, Chance},
       {}},
      {"pairs, straights and Chance hold nothing (four alike)",
       {6, 6, 6, 6, 1, 2},
       {OnePair, TwoPairs, ThreePairs, Small, Medium, Full, Chance},
       {}},
  };
  for (const HoldsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The holds of an earlier throw never survive.
    EXPECT_EQ(kPlayer.holds(Situation(c.faces, c.open, {1, 1, 1, 1, 1, 1})), AsHolds(c.expected));
    // Asked again with nothing held, the player must give the same answer, so the faces and the
    // open categories alone decide.
    EXPECT_EQ(kPlayer.holds(Situation(c.faces, c.open)), AsHolds(c.expected));
  }
}

// A row for holds() when a single category is left. It carries the holds in force before the call,
// because here they can change the answer.
struct LastCategoryCase {
  const char* name;
  Category category;
  Faces faces;
  Flags before;
  Flags expected;
};

TEST(ClassicPlayerTest, HoldsForTheLastCategoryAddToTheHoldsInForce) {
  // Most categories add to the earlier holds: for Twos, 5 2 1 1 1 1 with the first die held keeps
  // that 5 and adds the 2. Small and Medium choose afresh, one die per face they need. For Small,
  // 2 2 3 5 6 6 with dice 2, 5 and 6 held ends with dice 1, 3 and 4: both sixes are released and
  // the first 2 replaces the second. Chance, House, Zumbo, 1 Pair and 3 Pairs leave the holds
  // untouched.
  const std::vector<LastCategoryCase> cases{
      {"upper face", Fives, {5, 1, 5, 2, 3, 5}, {}, {1, 0, 1, 0, 0, 1}},
      {"upper face keeps earlier holds",
       Twos,
       {5, 2, 1, 1, 1, 1},
       {1, 0, 0, 0, 0, 0},
       {1, 1, 0, 0, 0, 0}},
      {"upper face, one of each face held",
       Sixes,
       {6, 2, 3, 2, 1, 6},
       {0, 0, 1, 0, 0, 0},
       {1, 0, 1, 0, 0, 1}},
      {"5 of a kind collects a pair of fives",
       FiveOfAKind,
       {5, 5, 2, 2, 1, 3},
       {},
       {1, 1, 0, 0, 0, 0}},
      {"then three sixes join the held fives",
       FiveOfAKind,
       {5, 5, 6, 6, 6, 1},
       {1, 1, 0, 0, 0, 0},
       {1, 1, 1, 1, 1, 0}},
      {"4 of a kind takes the highest face on two dice",
       FourOfAKind,
       {6, 5, 5, 4, 4, 3},
       {},
       {0, 1, 1, 0, 0, 0}},
      {"3 of a kind: pairs of ones and twos do not count",
       ThreeOfAKind,
       {1, 1, 2, 2, 3, 6},
       {},
       {0, 0, 0, 0, 0, 1}},
      {"3 of a kind without a six holds nothing", ThreeOfAKind, {1, 1, 2, 2, 3, 4}, {}, {}},
      {"Tower with four sixes adds nothing", Tower, {6, 6, 6, 6, 5, 1}, {}, {}},
      {"Cottage: sixes and fives", Cottage, {6, 6, 5, 5, 5, 3}, {}, {1, 1, 1, 1, 1, 0}},
      {"Cottage: three pairs of 6, 4, 3", Cottage, {6, 6, 4, 4, 3, 3}, {}, {1, 1, 1, 1, 1, 1}},
      {"Cottage: pairs of 6 and 4 beside a pair of twos",
       Cottage,
       {2, 6, 2, 4, 6, 4},
       {},
       {0, 1, 0, 1, 1, 1}},
      {"Tower: fives and threes", Tower, {5, 3, 5, 3, 1, 2}, {}, {1, 1, 1, 1, 0, 0}},
      {"Tower: no high pairs yet, sixes and fives",
       Tower,
       {2, 2, 2, 1, 5, 6},
       {},
       {0, 0, 0, 0, 1, 1}},
      {"Tower: no high pairs yet keeps earlier holds",
       Tower,
       {2, 2, 1, 3, 4, 6},
       {1, 0, 0, 0, 0, 0},
       {1, 0, 0, 0, 0, 1}},
      {"Cottage: a high pair alone adds nothing", Cottage, {4, 4, 1, 1, 2, 6}, {}, {}},
      {"Cottage: a high pair beside four alike adds nothing", Cottage, {5, 5, 6, 6, 6, 6}, {}, {}},
      {"Small releases and keeps one die per face",
       Small,
       {2, 2, 3, 5, 6, 6},
       {0, 1, 0, 0, 1, 1},
       {1, 0, 1, 1, 0, 0}},
      {"Small with every face", Small, {5, 4, 3, 2, 1, 1}, {}, {1, 1, 1, 1, 1, 0}},
      {"Medium releases and keeps one die per face",
       Medium,
       {6, 6, 5, 2, 2, 4},
       {1, 1, 1, 1, 1, 1},
       {1, 0, 1, 1, 0, 1}},
      {"Medium with no face of it releases all",
       Medium,
       {1, 1, 1, 1, 1, 1},
       {1, 0, 0, 0, 0, 0},
       {}},
      {"Full", Full, {1, 1, 3, 4, 6, 6}, {}, {1, 0, 1, 1, 1, 0}},
      {"Chance keeps the holds as they are",
       Chance,
       {6, 6, 6, 6, 6, 6},
       {1, 0, 0, 0, 0, 0},
       {1, 0, 0, 0, 0, 0}},
      {"House keeps the holds as they are", House, {6, 6, 6, 5, 5, 1}, {}, {}},
      {"Zumbo keeps the holds as they are", Zumbo, {6, 6, 6, 6, 6, 1}, {}, {}},
      {"1 Pair keeps the holds as they are", OnePair, {6, 6, 1, 2, 3, 4}, {}, {}},
      {"3 Pairs keeps the holds as they are",
       ThreePairs,
       {6, 6, 1, 1, 3, 4},
       {0, 0, 1, 1, 0, 0},
       {0, 0, 1, 1, 0, 0}},
  };
  for (const LastCategoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The braces make a set of exactly one open category, which is what brings the rules for the
    // last category into play.
    EXPECT_EQ(kPlayer.holds(Situation(c.faces, {c.category}, c.before)), AsHolds(c.expected));
  }
}

// A row for finalCategory(). The answer is a plain category and not an optional one, since a turn
// that is over must be entered somewhere, even for no points.
struct FinalCase {
  const char* name;
  Faces faces;
  OpenCategories open;
  Category entered;
};

TEST(ClassicPlayerTest, FinalEntryIsTheBestScoringCombinationElseTheFirstSacrifice) {
  // The combinations are tried in a fixed order and the first that scores is taken, so points do
  // not decide between them: 2 2 2 1 1 4 goes to 3 of a kind although Chance would count 12. Pairs
  // and upper faces are not among these combinations. With 1 2 3 3 5 6 the two threes would score
  // in 1 Pair, yet Chance is entered. When none scores, the order of giving up decides, whatever
  // order the row lists its categories in.
  const std::vector<FinalCase> cases{
      {"a scoring 3 of a kind beats a bigger Chance",
       {2, 2, 2, 1, 1, 4},
       {ThreeOfAKind, Chance},
       ThreeOfAKind},
      {"Chance before a scoring pair or upper face",
       {1, 2, 3, 3, 5, 6},
       {Chance, OnePair, Threes},
       Chance},
      {"Full is the first sacrifice after Chance",
       {1, 2, 3, 3, 5, 6},
       {Full, OnePair, Threes},
       Full},
      {"2 Pairs is sacrificed before 1 Pair",
       {1, 2, 3, 3, 5, 6},
       {TwoPairs, OnePair, Threes},
       TwoPairs},
      {"Zumbo is sacrificed before Small", {1, 2, 3, 3, 5, 6}, {Small, Zumbo}, Zumbo},
      {"Ones are sacrificed before Sixes", {1, 2, 3, 3, 5, 6}, {Sixes, Ones}, Ones},
      {"a 3 of a kind of ones is enough",
       {1, 1, 1, 2, 4, 6},
       {FiveOfAKind, Tower, Cottage, ThreePairs, House, FourOfAKind, ThreeOfAKind, Chance},
       ThreeOfAKind},
      {"Tower before House and 4 of a kind",
       {6, 6, 6, 6, 5, 5},
       {House, FourOfAKind, Tower, Chance},
       Tower},
      {"House before 4 of a kind", {6, 6, 6, 6, 5, 5}, {FourOfAKind, House, Chance}, House},
      {"5 of a kind first", {4, 4, 4, 4, 4, 4}, {ThreeOfAKind, FiveOfAKind, Zumbo}, FiveOfAKind},
      {"3 Pairs before House", {6, 6, 5, 5, 4, 4}, {House, ThreePairs, Chance}, ThreePairs},
      {"Cottage before 3 Pairs and House",
       {5, 5, 5, 2, 2, 2},
       {House, ThreePairs, Cottage},
       Cottage},
      {"the last open category, scoring", {5, 5, 5, 3, 3, 1}, {House}, House},
      {"the last open category, sacrificed", {1, 2, 3, 4, 5, 5}, {Sixes}, Sixes},
      {"Zumbo as the last category is entered", {2, 2, 2, 2, 2, 2}, {Zumbo}, Zumbo},
  };
  for (const FinalCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(kPlayer.finalCategory(Situation(c.faces, c.open)), c.entered);
  }
}

// Faces that no combination of the first list scores with: every category is given up in turn,
// in the order the computer gives them up, until the sheet is full.
TEST(ClassicPlayerTest, FinalEntryGivesCategoriesUpInOrderWhenNoCombinationScores) {
  const std::vector<Category> expected{
      Chance, Full,   FiveOfAKind, Tower,       Cottage,      ThreePairs, Zumbo,
      Small,  Medium, House,       FourOfAKind, ThreeOfAKind, TwoPairs,   OnePair,
      Ones,   Twos,   Threes,      Fours,       Fives,        Sixes,
  };
  // The sheet starts with everything open and loses one category per pass, so the answers written
  // down in turn spell out the whole order of giving up.
  OpenCategories open = AllBut({});
  std::vector<Category> entered;
  while (open.count() > 0) {
    // These dice have one pair, no three alike and no 4, which every straight needs. They would
    // still score in 1 Pair and in most upper faces, which does not move those forward in the
    // order.
    const Category category = kPlayer.finalCategory(Situation({1, 2, 3, 3, 5, 6}, open));
    // Stops the test if a used category is named. Closing it again would leave the count as it
    // was, and the loop would not come to an end.
    ASSERT_TRUE(open.contains(category));
    entered.push_back(category);
    open.set(category, false);
  }
  EXPECT_EQ(entered, expected);
}

}  // namespace
}  // namespace ruvello
