/*
 * Numbers every set of up to six dice and links it to the sets one die away. AllTallies lists the
 * sets in their final order, and the constructor takes each position as the kind's number. The key
 * table must be complete before the links are made, since kindOf reads it.
 */
#include "game/dice_kinds.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace ruvello {

namespace {

// The tallies of at most six dice, fewest dice first, then by their faces' counts.
std::vector<FaceTally> AllTallies() {
  std::vector<FaceTally> tallies;
  FaceTally tally{};
  // Counts face by face, each as high as the dice left allow.
  auto fill = [&tallies, &tally](auto& self, int face, int diceLeft) -> void {
    if (face > kFaces) {
      // Dice still left over stay out of the set, which gives the sets of fewer than six.
      tallies.push_back(tally);
      return;
    }
    for (int count = 0; count <= diceLeft; ++count) {
      tally[static_cast<std::size_t>(face)] = count;
      self(self, face + 1, diceLeft - count);
    }
    tally[static_cast<std::size_t>(face)] = 0;
  };
  fill(fill, 1, kDiceCount);
  auto dice = [](const FaceTally& t) {
    int sum = 0;
    for (const int count : t) sum += count;
    return sum;
  };
  // Stable, so sets of equal size keep the recursion's order.
  std::ranges::stable_sort(
      tallies, [&dice](const FaceTally& a, const FaceTally& b) { return dice(a) < dice(b); });
  return tallies;
}

}  // namespace

const DiceKinds& DiceKinds::Get() {
  static const DiceKinds kinds;
  return kinds;
}

DiceKinds::DiceKinds() : kindOfKey_(kKeys, kNoKind) {
  const std::vector<FaceTally> tallies = AllTallies();
  kinds_.resize(tallies.size());
  for (std::size_t index = 0; index < tallies.size(); ++index) {
    Kind& kind = kinds_[index];
    kind.tally = tallies[index];
    for (const int onFace : kind.tally) kind.dice += onFace;
    kindOfKey_[KeyOf(kind.tally)] = static_cast<std::uint16_t>(index);
  }
  // Slot 7 keeps this value as the end of the six-dice kinds; the downward loop leaves each size's
  // lowest number in the others.
  first_.fill(count());
  for (int kind = count() - 1; kind >= 0; --kind) first_[Face(diceOf(kind))] = kind;
  for (Kind& kind : kinds_) {
    for (int face = 1; face <= kFaces; ++face) {
      FaceTally other = kind.tally;
      ++other[Face(face)];
      kind.with[Face(face)] = kind.dice < kDiceCount ? kindOf(other) : -1;
      // From one more to one fewer: a count of 2 went to 3 and is now 1, while 0 ends at -1 and
      // gets no kind.
      other[Face(face)] -= 2;
      kind.without[Face(face)] = other[Face(face)] >= 0 ? kindOf(other) : -1;
    }
  }
}

int DiceKinds::withDie(int kind, int face) const {
  assert(diceOf(kind) < kDiceCount);
  return kinds_[Index(kind)].with[Face(face)];
}

}  // namespace ruvello
