#include "game/scoring.h"

#include <cassert>
#include <cstddef>
#include <vector>

namespace ruvello {

namespace {

// The rules speak of how many dice show each face; nothing depends on the order of the dice.
// What several categories ask of the counts is worked out once for the throw.
struct FaceCounts {
  FaceTally of{};                                 // dice by face 1..6
  std::array<int, kDiceCount + 1> groupsOf{};     // faces by how many dice show them
  std::array<int, kDiceCount + 1> highestWith{};  // highest face on at least n dice; 0 for none
  int sum = 0;
  int secondPair = 0;        // highest face on two or more dice, other than highestWith[2]
  int pairBesideTriple = 0;  // highest face on two or more dice, other than highestWith[3]

  explicit FaceCounts(const FaceTally& tally) : of(tally) {
    for (int face = 1; face <= kFaces; ++face) sum += face * of[face];
    for (int face = kFaces; face >= 1; --face) {
      ++groupsOf[of[face]];
      for (int dice = 1; dice <= of[face]; ++dice) {
        if (highestWith[dice] == 0) highestWith[dice] = face;
      }
    }
    for (int face = kFaces; face >= 1; --face) {
      if (of[face] < 2) continue;
      if (secondPair == 0 && face != highestWith[2]) secondPair = face;
      if (pairBesideTriple == 0 && face != highestWith[3]) pairBesideTriple = face;
    }
  }

  bool allOf(int lowest, int highest) const {
    for (int face = lowest; face <= highest; ++face) {
      if (of[face] == 0) return false;
    }
    return true;
  }
};

int ScoreOf(Category category, const FaceCounts& n) {
  switch (category) {
    case Category::Ones:
    case Category::Twos:
    case Category::Threes:
    case Category::Fours:
    case Category::Fives:
    case Category::Sixes: {
      const int face = static_cast<int>(category) + 1;
      return face * n.of[face];
    }
    case Category::OnePair:
      return 2 * n.highestWith[2];
    case Category::TwoPairs:
      return n.secondPair != 0 ? 2 * (n.highestWith[2] + n.secondPair) : 0;
    case Category::ThreePairs:
      return n.groupsOf[2] == 3 ? n.sum : 0;
    case Category::ThreeOfAKind:
      return 3 * n.highestWith[3];
    case Category::FourOfAKind:
      return 4 * n.highestWith[4];
    case Category::FiveOfAKind:
      return 5 * n.highestWith[5];
    case Category::Small:
      return n.allOf(1, 5) ? kSmallScore : 0;
    case Category::Medium:
      return n.allOf(2, 6) ? kMediumScore : 0;
    case Category::Full:
      return n.allOf(1, 6) ? kFullScore : 0;
    case Category::House: {
      // Three of the highest face that shows three times, two of the highest other pair.
      const int triple = n.highestWith[3];
      return triple != 0 && n.pairBesideTriple != 0 ? 3 * triple + 2 * n.pairBesideTriple : 0;
    }
    case Category::Cottage:
      return n.groupsOf[3] == 2 ? n.sum : 0;
    case Category::Tower:
      return n.groupsOf[4] == 1 && n.groupsOf[2] == 1 ? n.sum : 0;
    case Category::Chance:
      return n.sum;
    case Category::Zumbo:
      return n.groupsOf[kDiceCount] == 1 ? kZumboScore : 0;
  }
  assert(false && "a category of the table");
  return 0;
}

}  // namespace

namespace {

CategoryScores AllScores(const FaceCounts& counts) {
  CategoryScores scores{};
  for (const CategoryInfo& category : kCategories) {
    scores[category.id] = ScoreOf(category.id, counts);
  }
  return scores;
}

}  // namespace

ScoresByKind::ScoresByKind() {
  const DiceKinds& kinds = DiceKinds::Get();
  sixDice_ = kinds.first(kDiceCount);
  for (int kind = sixDice_; kind < kinds.count(); ++kind) {
    scores_.push_back(AllScores(FaceCounts(kinds.tally(kind))));
  }
}

const ScoresByKind& ScoresByKind::Get() {
  static const ScoresByKind table;
  return table;
}

CategoryScores ScoresOf(const Faces& faces) {
  static const DiceKinds& kinds = DiceKinds::Get();
  return ScoresByKind::Get().of(kinds.kindOf(TallyOf(faces)));
}

std::optional<Faces> ThrownFaces(const DiceFaces& dice) {
  Faces faces{};
  for (int die = 1; die <= kDiceCount; ++die) {
    if (dice[die] < 1 || dice[die] > kFaces) return std::nullopt;
    faces[static_cast<std::size_t>(die - 1)] = dice[die];
  }
  return faces;
}

int Score(Category category, const Faces& faces) {
  return ScoresOf(faces)[category];
}

}  // namespace ruvello
