#include "computer/classic_player.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <optional>

#include "game/categories.h"
#include "game/constants.h"
#include "game/dice_kinds.h"
#include "game/scoring.h"

namespace ruvello {

namespace {

using enum Category;

// The upper-section category that counts the face 1..6.
Category UpperCategory(int face) {
  constexpr std::array<Category, kFaces> kUpper{Ones, Twos, Threes, Fours, Fives, Sixes};
  return kUpper[face - 1];
}

bool AnyOpen(const OpenCategories& open, std::initializer_list<Category> categories) {
  return std::ranges::any_of(categories,
                             [&open](Category category) { return open.contains(category); });
}

// A result good enough to enter at once: the category and the lowest score that passes.
struct EarlyEntryRow {
  Category category;
  int minimumScore;
};

// By priority: the first row that passes and whose category is open is entered. "Chance" is
// kept for the end of a turn and never taken early.
constexpr std::array<EarlyEntryRow, 19> kEarlyEntries{{
    {Zumbo, 1},          // six alike
    {Tower, 26},         // four alike and a pair, worth 26 or more
    {Cottage, 27},       // two threes alike, worth 27 or more
    {Full, 1},           // 1 to 6
    {Medium, 1},         // 2 to 6
    {Small, 1},          // 1 to 5
    {House, 22},         // worth 22 or more
    {Sixes, 24},         // four or more sixes
    {Fives, 20},         // four or more fives
    {Fours, 16},         // four or more fours
    {Threes, 12},        // four or more threes
    {Twos, 8},           // four or more twos
    {Ones, 4},           // four or more ones
    {FiveOfAKind, 21},   // five fives or five sixes
    {FourOfAKind, 20},   // four fives or four sixes
    {ThreePairs, 1},     // any three pairs
    {ThreeOfAKind, 15},  // three fives or three sixes
    {TwoPairs, 18},      // worth 18 or more
    {OnePair, 10},       // two fives or two sixes
}};

// The face whose dice are worth keeping, by the first rule that applies; none when no rule does.
std::optional<int> FaceToKeep(const FaceTally& counts, const OpenCategories& open) {
  // The upper section first: three of a face (the lowest such face), then two (the highest).
  for (int face = 1; face <= kFaces; ++face) {
    if (counts[face] == 3 && open.contains(UpperCategory(face))) return face;
  }
  for (int face = kFaces; face >= 1; --face) {
    if (counts[face] == 2 && open.contains(UpperCategory(face))) return face;
  }
  // The face on the most dice; a tie goes to the higher face.
  int top = 1;
  for (int face = 2; face <= kFaces; ++face) {
    if (counts[face] >= counts[top]) top = face;
  }
  // Three, four or five alike, kept for the combinations that more of the face would fill.
  // Six alike has no rule: nothing is kept and all six are thrown again.
  const int alike = counts[top];
  if (alike == 5 && AnyOpen(open, {Zumbo, FiveOfAKind})) return top;
  if (alike == 4 && AnyOpen(open, {FiveOfAKind, FourOfAKind})) return top;
  if (alike == 3 && AnyOpen(open, {FiveOfAKind, FourOfAKind, House, Cottage, Tower})) return top;
  // A single die for its upper category, the highest face first.
  for (int face = kFaces; face >= 1; --face) {
    if (counts[face] == 1 && open.contains(UpperCategory(face))) return face;
  }
  // Last, a pair for anything that grows from it.
  if (alike == 2 &&
      AnyOpen(open, {Zumbo, FiveOfAKind, FourOfAKind, House, Cottage, Tower, ThreeOfAKind})) {
    return top;
  }
  return std::nullopt;
}

// The holds with every die showing the face held as well.
Holds AlsoHolding(Holds held, const Faces& faces, int face) {
  for (std::size_t die = 0; die < faces.size(); ++die) held[die] = held[die] || faces[die] == face;
  return held;
}

// One die of each face lowest..highest (the first die showing it), and no other.
Holds StraightHolds(const Faces& faces, int lowest, int highest) {
  Holds held{};
  for (int face = lowest; face <= highest; ++face) {
    for (std::size_t die = 0; die < faces.size(); ++die) {
      if (faces[die] == face) {
        held[die] = true;
        break;
      }
    }
  }
  return held;
}

// The face to collect for "3/4/5 of a kind": the highest of 6..3 already on two dice, else 6.
int KindTarget(const FaceTally& counts) {
  for (const int face : {6, 5, 4, 3}) {
    if (counts[face] >= 2) return face;
  }
  return 6;
}

// For "Cottage" and "Tower": the high faces 3..6 showing on two or three dice are kept when at
// least two of them do; with no high face on two dice yet, the sixes and fives are.
Holds TwinHolds(Holds held, const Faces& faces, const FaceTally& counts) {
  constexpr std::array<int, 4> kHighFaces{6, 5, 4, 3};
  int highPairs = 0;     // high faces on two or more dice
  int twosOrThrees = 0;  // high faces on two or three dice
  for (const int face : kHighFaces) {
    if (counts[face] >= 2) ++highPairs;
    if (counts[face] == 2 || counts[face] == 3) ++twosOrThrees;
  }
  if (highPairs == 0) return AlsoHolding(AlsoHolding(held, faces, 6), faces, 5);
  if (twosOrThrees < 2) return held;
  for (const int face : kHighFaces) {
    if (counts[face] == 2 || counts[face] == 3) held = AlsoHolding(held, faces, face);
  }
  return held;
}

Holds LastCategoryHolds(Category last, const TurnSituation& situation, const FaceTally& counts) {
  const Faces& faces = situation.faces;
  switch (last) {
    case Ones:
    case Twos:
    case Threes:
    case Fours:
    case Fives:
    case Sixes:  // the face of the category
      return AlsoHolding(situation.held, faces, static_cast<int>(last) + 1);
    case ThreeOfAKind:
    case FourOfAKind:
    case FiveOfAKind:
      return AlsoHolding(situation.held, faces, KindTarget(counts));
    case Cottage:
    case Tower:
      return TwinHolds(situation.held, faces, counts);
    case Small:
      return StraightHolds(faces, 1, 5);
    case Medium:
      return StraightHolds(faces, 2, 6);
    case Full:
      return StraightHolds(faces, 1, 6);
    case OnePair:
    case TwoPairs:
    case ThreePairs:
    case House:
    case Chance:
    case Zumbo:
      return situation.held;  // nothing to aim at: the holds stay as they are
  }
  assert(false && "a category of the table");
  return situation.held;
}

// The one open category, when only one is; none otherwise.
std::optional<Category> OnlyOpenCategory(const OpenCategories& open) {
  if (open.count() != 1) return std::nullopt;
  for (const CategoryInfo& category : kCategories) {
    if (open.contains(category.id)) return category.id;
  }
  return std::nullopt;
}

// Combinations that take the final dice whenever they score at all, best first.
constexpr std::array<Category, 7> kScoringCombinations{
    FiveOfAKind, Tower, Cottage, ThreePairs, House, FourOfAKind, ThreeOfAKind,
};

// What to give up when nothing above scores: "Chance" first, the upper section last.
constexpr std::array<Category, kCategoriesPerPlayer> kSacrificeOrder{
    Chance, Full,   FiveOfAKind, Tower,       Cottage,      ThreePairs, Zumbo,
    Small,  Medium, House,       FourOfAKind, ThreeOfAKind, TwoPairs,   OnePair,
    Ones,   Twos,   Threes,      Fours,       Fives,        Sixes,
};

constexpr bool CoversEveryCategory(const std::array<Category, kCategoriesPerPlayer>& order) {
  return std::ranges::all_of(kCategories, [&order](const CategoryInfo& category) {
    return std::ranges::find(order, category.id) != order.end();
  });
}
// Every open category must be reachable, or a turn could end without an entry.
static_assert(CoversEveryCategory(kSacrificeOrder));

}  // namespace

std::optional<Category> ClassicPlayer::earlyEntry(const TurnSituation& situation) const {
  // The last category gets every throw the player has.
  if (OnlyOpenCategory(situation.open)) return std::nullopt;
  const CategoryScores scores = ScoresOf(situation.faces);
  for (const EarlyEntryRow& row : kEarlyEntries) {
    if (scores[row.category] >= row.minimumScore && situation.open.contains(row.category)) {
      return row.category;
    }
  }
  return std::nullopt;
}

Holds ClassicPlayer::holds(const TurnSituation& situation) const {
  const FaceTally counts = TallyOf(situation.faces);
  if (const std::optional<Category> last = OnlyOpenCategory(situation.open)) {
    return LastCategoryHolds(*last, situation, counts);
  }
  const std::optional<int> face = FaceToKeep(counts, situation.open);
  return face ? AlsoHolding(Holds{}, situation.faces, *face) : Holds{};
}

Category ClassicPlayer::finalCategory(const TurnSituation& situation) const {
  for (const Category category : kScoringCombinations) {
    if (situation.open.contains(category) && Score(category, situation.faces) != 0) {
      return category;
    }
  }
  for (const Category category : kSacrificeOrder) {
    if (situation.open.contains(category)) return category;
  }
  assert(false && "a turn with an open category");
  return kSacrificeOrder.front();
}

}  // namespace ruvello
