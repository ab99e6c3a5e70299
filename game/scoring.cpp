#include "game/scoring.h"

#include <cassert>

namespace ruvello {

namespace {

// The rules speak of how many dice show each face; nothing depends on the order of the dice.
struct FaceCounts {
  std::array<int, kFaces + 1> of{};  // by face 1..6
  int sum = 0;

  explicit FaceCounts(const Faces& faces) {
    for (const int face : faces) {
      assert(face >= 1 && face <= kFaces);
      ++of[face];
      sum += face;
    }
  }

  // The highest face on at least `dice` dice, other than `except`; 0 for none.
  int highestWith(int dice, int except = 0) const {
    for (int face = kFaces; face >= 1; --face) {
      if (face != except && of[face] >= dice) return face;
    }
    return 0;
  }

  // How many faces show on exactly `dice` dice.
  int groupsOf(int dice) const {
    int groups = 0;
    for (int face = 1; face <= kFaces; ++face) groups += of[face] == dice ? 1 : 0;
    return groups;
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
      return 2 * n.highestWith(2);
    case Category::TwoPairs: {
      const int pair = n.highestWith(2);
      const int secondPair = pair != 0 ? n.highestWith(2, pair) : 0;
      return secondPair != 0 ? 2 * (pair + secondPair) : 0;
    }
    case Category::ThreePairs:
      return n.groupsOf(2) == 3 ? n.sum : 0;
    case Category::ThreeOfAKind:
      return 3 * n.highestWith(3);
    case Category::FourOfAKind:
      return 4 * n.highestWith(4);
    case Category::FiveOfAKind:
      return 5 * n.highestWith(5);
    case Category::Small:
      return n.allOf(1, 5) ? kSmallScore : 0;
    case Category::Medium:
      return n.allOf(2, 6) ? kMediumScore : 0;
    case Category::Full:
      return n.allOf(1, 6) ? kFullScore : 0;
    case Category::House: {
      // Three of the highest face that shows three times, two of the highest other pair.
      const int triple = n.highestWith(3);
      const int pair = triple != 0 ? n.highestWith(2, triple) : 0;
      return pair != 0 ? 3 * triple + 2 * pair : 0;
    }
    case Category::Cottage:
      return n.groupsOf(3) == 2 ? n.sum : 0;
    case Category::Tower:
      return n.groupsOf(4) == 1 && n.groupsOf(2) == 1 ? n.sum : 0;
    case Category::Chance:
      return n.sum;
    case Category::Zumbo:
      return n.groupsOf(kDiceCount) == 1 ? kZumboScore : 0;
  }
  assert(false && "a category of the table");
  return 0;
}

}  // namespace

int Score(Category category, const Faces& faces) {
  return ScoreOf(category, FaceCounts(faces));
}

CategoryScores ScoresOf(const Faces& faces) {
  const FaceCounts counts(faces);
  CategoryScores scores{};
  for (const CategoryInfo& category : kCategories) {
    scores[static_cast<std::size_t>(category.button)] = ScoreOf(category.id, counts);
  }
  return scores;
}

std::optional<Faces> ThrownFaces(const DiceArray& dice) {
  Faces faces{};
  for (int die = 1; die <= kDiceCount; ++die) {
    if (dice[die] < 1 || dice[die] > kFaces) return std::nullopt;
    faces[static_cast<std::size_t>(die - 1)] = dice[die];
  }
  return faces;
}

}  // namespace ruvello
