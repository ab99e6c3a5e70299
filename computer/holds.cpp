#include "computer/holds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "game/categories.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/sheet.h"

namespace ruvello {

namespace {

// A set of category numbers, for the rule tables below.
class CategorySet {
 public:
  constexpr CategorySet(std::initializer_list<int> numbers) {
    for (const int number : numbers) bits_ |= std::uint32_t{1} << number;
  }

  bool AnyOpen(std::uint32_t open) const { return (bits_ & open) != 0; }

 private:
  std::uint32_t bits_ = 0;
};

// Keep the dice of the top face when the top count is this and one of the aims is open.
struct TopFaceRule {
  int topCount;
  CategorySet aims;
};

// Three, four or five alike, kept for the combinations that more of the face would fill.
// Six alike has no rule: nothing is kept and all six are thrown again.
constexpr std::array<TopFaceRule, 3> kSeveralAlike{{
    {5, {kZumbo, kFiveOfAKind}},
    {4, {kFiveOfAKind, kFourOfAKind}},
    {3, {kFiveOfAKind, kFourOfAKind, kHouse, kCottage, kTower}},
}};

// A pair, kept for anything that grows from it; tried only after the single upper dice.
constexpr TopFaceRule kPairRule{
    2, {kZumbo, kFiveOfAKind, kFourOfAKind, kHouse, kCottage, kTower, kThreeOfAKind}};

// For the last category "Cottage" or "Tower": every rule that applies adds its two faces.
enum class TwinCondition {
  BothTwoOrThree,  // the two faces each show on two or three dice
  NoHighPairsYet,  // none of the faces 3..6 shows on two or more dice
};

struct TwinRule {
  TwinCondition condition;
  int first;
  int second;
};

constexpr std::array<TwinRule, 7> kTwinRules{{
    {TwinCondition::BothTwoOrThree, 6, 5},
    {TwinCondition::BothTwoOrThree, 6, 4},
    {TwinCondition::BothTwoOrThree, 6, 3},
    {TwinCondition::BothTwoOrThree, 5, 3},
    {TwinCondition::BothTwoOrThree, 5, 4},
    {TwinCondition::BothTwoOrThree, 4, 3},
    {TwinCondition::NoHighPairsYet, 6, 5},
}};

void Hold(Game& game, int die) {
  game.state.held[die] = 1;
  ShowDie(game, die);
}

void ReleaseAll(Game& game) {
  for (int die = 1; die <= kDiceCount; ++die) {
    game.state.held[die] = 0;
    ShowDie(game, die);
  }
}

void HoldStraight(Game& game, int lowestFace, int highestFace) {
  ReleaseAll(game);
  for (int face = lowestFace; face <= highestFace; ++face) {
    for (int die = 1; die <= kDiceCount; ++die) {
      if (game.state.dice[die] == face) {
        Hold(game, die);
        break;
      }
    }
  }
}

// The lowest and highest member of a non-empty set of faces or category numbers.
int LowestMember(std::uint32_t members) {
  return std::countr_zero(members);
}
int HighestMember(std::uint32_t members) {
  return static_cast<int>(std::bit_width(members)) - 1;
}

// The number of dice showing each face, four bits a face (face f in bits 4f..4f+3), tallied in
// a register: counts added up in memory one die at a time, then read back as a whole, stall the
// processor on every reading.
class FaceCounts {
 public:
  explicit FaceCounts(const DiceArray& dice) {
    for (int die = 1; die <= kDiceCount; ++die) {
      const int face = dice[die];
      const bool shown = face >= 1 && face <= kFaces;  // anything else counts nowhere
      packed_ += static_cast<std::uint32_t>(shown) << (kBitsPerFace * (shown ? face : 0));
    }
  }

  int of(int face) const { return static_cast<int>((packed_ >> (kBitsPerFace * face)) & 0xFU); }

  DiceArray byFace() const {
    DiceArray counts{};
    for (int face = 1; face <= kFaces; ++face) counts[face] = static_cast<std::int16_t>(of(face));
    return counts;
  }

  // The faces (as bits by face) that show on exactly `count` dice.
  std::uint32_t facesShowing(int count) const {
    std::uint32_t faces = 0;
    for (int face = 1; face <= kFaces; ++face) {
      faces |= static_cast<std::uint32_t>(of(face) == count) << face;
    }
    return faces;
  }

 private:
  static constexpr int kBitsPerFace = 4;  // up to six dice a face
  std::uint32_t packed_ = 0;
};

DiceArray CountFaces(const Game& game) {
  return FaceCounts(game.state.dice).byFace();
}

struct TopCount {
  int count = 0;
  int face = 0;
};

// The largest count and its face; ties go to the higher face. Worked out without a branch on
// the counts, which are the throw's to decide.
TopCount FindTopCount(const FaceCounts& counts) {
  int count = 0;
  for (int face = 1; face <= kFaces; ++face) count = std::max(count, counts.of(face));
  const std::uint32_t faces = counts.facesShowing(count);
  return {count, count > 0 ? HighestMember(faces) : 0};
}

// The open categories of the player whose buttons are shown, as bits by category number.
std::uint32_t OpenCategories(const Game& game) {
  return CategoryBitsOfButtons(ShownCategoryButtons(game.windows.mainWindow));
}

bool TopFaceRuleApplies(const TopCount& top, const TopFaceRule& rule, std::uint32_t open) {
  return top.count == rule.topCount && rule.aims.AnyOpen(open);
}

// The open category, when only one is: the last available button (0 when none is).
int LastOpenCategory(const Game& game) {
  const std::uint32_t open = OpenCategories(game);
  return open == 0 ? 0 : HighestMember(open);
}

// The face to collect for "3/4/5 of a kind": the highest of 6..3 already on two dice, else 6.
int KindTarget(const DiceArray& counts) {
  for (const int face : {6, 5, 4, 3}) {
    if (counts[face] >= 2) return face;
  }
  return 6;
}

bool TwoOrThree(int count) {
  return count == 2 || count == 3;
}

bool Applies(const TwinRule& rule, const DiceArray& counts) {
  switch (rule.condition) {
    case TwinCondition::BothTwoOrThree:
      return TwoOrThree(counts[rule.first]) && TwoOrThree(counts[rule.second]);
    case TwinCondition::NoHighPairsYet:
      return counts[6] < 2 && counts[5] < 2 && counts[4] < 2 && counts[3] < 2;
  }
  return false;
}

}  // namespace

void HoldFaces(Game& game, int a, int b, int c) {
  // Every die is looked at without a branch on its face, which is the throw's to decide.
  for (int die = 1; die <= kDiceCount; ++die) {
    const int face = game.state.dice[die];
    // Worked out by arithmetic: a compiler keeps branches for plain choices and short cuts.
    const int match =
        static_cast<int>(face != 0) &
        (static_cast<int>(face == a) | static_cast<int>(face == b) | static_cast<int>(face == c));
    std::int16_t& held = game.state.held[die];
    int& cell = game.windows.mainWindow.dice[die].cell;
    held = static_cast<std::int16_t>(held + (1 - held) * match);
    cell += (DieCell(face, kHeldVariant) - cell) * match;
  }
}

void HoldSmallStraight(Game& game) {
  HoldStraight(game, 1, 5);
}
void HoldMediumStraight(Game& game) {
  HoldStraight(game, 2, 6);
}
void HoldFullStraight(Game& game) {
  HoldStraight(game, 1, 6);
}

void ChooseHolds(Game& game) {
  ChooseHolds(game, ShownCategoryButtons(game.windows.mainWindow));
}

void ChooseHolds(Game& game, std::uint32_t shownButtons) {
  ReleaseAll(game);
  const FaceCounts counts(game.state.dice);
  const TopCount top = FindTopCount(counts);
  const std::uint32_t open = CategoryBitsOfButtons(shownButtons);
  // The upper section first: three of a face (the lowest), then two (the highest), before any
  // combination; then a single upper die (the highest), and last a pair for what grows from it.
  // Faces are bits 1..6, as their upper categories are: the open faces are one mask away.
  static_assert(kOnes == 1 && kSixes == kFaces);
  const std::uint32_t threes = counts.facesShowing(3) & open;
  const std::uint32_t twos = counts.facesShowing(2) & open;
  const std::uint32_t ones = counts.facesShowing(1) & open;
  int face = 0;
  // The pair rule holds the top face as the "several alike" rules do, but only after the single
  // upper dice: the order of the branches is the priority.
  // NOLINTBEGIN(bugprone-branch-clone)
  if (threes != 0) {
    face = LowestMember(threes);
  } else if (twos != 0) {
    face = HighestMember(twos);
  } else if (TopFaceRuleApplies(top, kSeveralAlike[0], open) ||
             TopFaceRuleApplies(top, kSeveralAlike[1], open) ||
             TopFaceRuleApplies(top, kSeveralAlike[2], open)) {
    face = top.face;
  } else if (ones != 0) {
    face = HighestMember(ones);
  } else if (TopFaceRuleApplies(top, kPairRule, open)) {
    face = top.face;
  }
  // NOLINTEND(bugprone-branch-clone)
  if (face != 0) HoldFaces(game, face, 0, 0);
}

void ChooseHoldsForLastCategory(Game& game) {
  const int category = LastOpenCategory(game);
  const DiceArray counts = CountFaces(game);
  switch (category) {
    case kOnes:
    case kTwos:
    case kThrees:
    case kFours:
    case kFives:
    case kSixes:
      HoldFaces(game, category, 0, 0);
      break;
    case kThreeOfAKind:
    case kFourOfAKind:
    case kFiveOfAKind:
      HoldFaces(game, KindTarget(counts), 0, 0);
      break;
    case kCottage:
    case kTower:
      for (const TwinRule& rule : kTwinRules) {
        if (Applies(rule, counts)) HoldFaces(game, rule.first, rule.second, 0);
      }
      break;
    case kSmall:
      HoldSmallStraight(game);
      break;
    case kMedium:
      HoldMediumStraight(game);
      break;
    case kFull:
      HoldFullStraight(game);
      break;
    default:
      break;  // pairs, "House", "Chance" and "Zumbo" keep the holds as they are
  }
}

}  // namespace ruvello
