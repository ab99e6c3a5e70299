#include "tests/game/step_by_step_scoring.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace ruvello::testing {

namespace {

// The six dice in descending order, as worked on by the steps below (0 = a cleared die).
class SortedDice {
 public:
  explicit SortedDice(const Faces& faces) : dice_(faces) { resort(); }

  void resort() { std::sort(dice_.begin(), dice_.end(), std::greater<>()); }
  int at(int position) const { return dice_[static_cast<std::size_t>(position)]; }
  void clear(int position) { dice_[static_cast<std::size_t>(position)] = 0; }
  int sum(int count = kDiceCount) const {
    int total = 0;
    for (int i = 0; i < count; ++i) total += at(i);
    return total;
  }
  int nonZero(int count = kDiceCount) const {
    int dice = 0;
    for (int i = 0; i < count; ++i) dice += at(i) != 0 ? 1 : 0;
    return dice;
  }
  // Positions from `from` on whose die equals the one at `position`.
  int countEqual(int position, int from) const {
    int count = 0;
    for (int j = from; j < kDiceCount; ++j) count += at(j) == at(position) ? 1 : 0;
    return count;
  }
  bool startsWith(std::initializer_list<int> faces) const {
    int position = 0;
    for (const int face : faces) {
      if (at(position++) != face) return false;
    }
    return true;
  }

 private:
  Faces dice_;
};

// A die with more than `threshold` equal dice at or after it scores `factor` times its face;
// the dice being sorted, the first hit is the highest face.
int RunOfAKind(const Faces& faces, int threshold, int factor) {
  const SortedDice sorted(faces);
  for (int i = 0; i < kDiceCount; ++i) {
    if (sorted.countEqual(i, i) > threshold) return factor * sorted.at(i);
  }
  return 0;
}

// Clears, die by die, every die whose group (as it stands by then: four of a face shrink to two)
// is not of one of the allowed sizes; `onCount` sees each count.
SortedDice ReduceGroups(
    const Faces& faces, std::initializer_list<int> allowedSizes,
    const std::function<void(int)>& onCount = [](int) {}) {
  SortedDice sorted(faces);
  for (int i = 0; i < kDiceCount; ++i) {
    const int count = sorted.countEqual(i, 0);
    onCount(count);
    if (std::find(allowedSizes.begin(), allowedSizes.end(), count) == allowedSizes.end()) {
      sorted.clear(i);
    }
  }
  return sorted;
}

// Leaves one die of every face.
SortedDice ReduceToSingles(const Faces& faces) {
  SortedDice sorted(faces);
  for (int i = 1; i < kDiceCount; ++i) {
    if (sorted.at(i) == sorted.at(i - 1)) sorted.clear(i);
  }
  sorted.resort();
  return sorted;
}

int FaceTotal(const Faces& faces, int face) {
  int total = 0;
  for (const int die : faces) total += die == face ? face : 0;
  return total;
}

}  // namespace

int StepByStepScore(Category category, const Faces& faces) {
  switch (category) {
    case Category::Ones:
      return FaceTotal(faces, 1);
    case Category::Twos:
      return FaceTotal(faces, 2);
    case Category::Threes:
      return FaceTotal(faces, 3);
    case Category::Fours:
      return FaceTotal(faces, 4);
    case Category::Fives:
      return FaceTotal(faces, 5);
    case Category::Sixes:
      return FaceTotal(faces, 6);
    case Category::OnePair:
      return RunOfAKind(faces, 1, 2);
    case Category::ThreeOfAKind:
      return RunOfAKind(faces, 2, 3);
    case Category::FourOfAKind:
      return RunOfAKind(faces, 3, 4);
    case Category::FiveOfAKind:
      return RunOfAKind(faces, 4, 5);
    case Category::Zumbo:
      return RunOfAKind(faces, 5, 1) > 0 ? kZumboScore : 0;
    case Category::TwoPairs: {
      SortedDice pairs = ReduceGroups(faces, {2});
      pairs.resort();
      return pairs.sum(4) > 0 && pairs.nonZero(4) > 3 ? pairs.sum(4) : 0;
    }
    case Category::ThreePairs: {
      const SortedDice pairs = ReduceGroups(faces, {2});
      return pairs.nonZero() == kDiceCount ? pairs.sum() : 0;
    }
    case Category::House: {
      bool triple = false;
      SortedDice groups =
          ReduceGroups(faces, {2, 3}, [&triple](int count) { triple = triple || count >= 3; });
      groups.resort();
      return groups.nonZero(5) > 4 && triple ? groups.sum(5) : 0;
    }
    case Category::Cottage: {
      const SortedDice triples = ReduceGroups(faces, {3});
      return triples.nonZero() == kDiceCount ? triples.sum() : 0;
    }
    case Category::Tower: {
      bool four = false;
      bool two = false;
      const SortedDice groups = ReduceGroups(faces, {2, 4}, [&four, &two](int count) {
        four = four || count == 4;
        two = two || count == 2;
      });
      return groups.nonZero() == kDiceCount && four && two ? groups.sum() : 0;
    }
    case Category::Small: {
      SortedDice singles = ReduceToSingles(faces);
      for (int i = 0; i < kDiceCount; ++i) {
        if (singles.at(i) == 6) singles.clear(i);
      }
      singles.resort();
      return singles.startsWith({5, 4, 3, 2, 1}) ? kSmallScore : 0;
    }
    case Category::Medium:
      return ReduceToSingles(faces).startsWith({6, 5, 4, 3, 2}) ? kMediumScore : 0;
    case Category::Full:
      return SortedDice(faces).startsWith({6, 5, 4, 3, 2, 1}) ? kFullScore : 0;
    case Category::Chance:
      return SortedDice(faces).sum();
  }
  return -1;
}

}  // namespace ruvello::testing
