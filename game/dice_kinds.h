#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/constants.h"

namespace ruvello {

// The faces of six thrown dice, each 1..6, in any order.
using Faces = std::array<int, kDiceCount>;

// How many dice show each face 1..6 (slot 0 unused): all a throw's worth depends on.
using FaceTally = std::array<int, kFaces + 1>;

// Inline: the scores of every throw start here.
inline FaceTally TallyOf(const Faces& faces) {
  FaceTally tally{};
  for (const int face : faces) {
    assert(face >= 1 && face <= kFaces);
    ++tally[static_cast<std::size_t>(face)];
  }
  return tally;
}

// Every set of 0..6 dice counted by face (its kind), numbered once: 924 kinds in all, 462 of
// them six dice. The scores are kept by kind (scoring.h); the computer weighs a turn kind by
// kind, and adding or taking away one die moves from kind to kind by table.
class DiceKinds {
 public:
  static const DiceKinds& Get();

  int count() const { return static_cast<int>(kinds_.size()); }
  // The kinds of n dice are numbered first(n) .. first(n + 1) - 1; first(0) is the empty one.
  // Within a number of dice they come in the order of their tallies.
  int first(int dice) const { return first_[static_cast<std::size_t>(dice)]; }
  int diceOf(int kind) const { return kinds_[Index(kind)].dice; }
  const FaceTally& tally(int kind) const { return kinds_[Index(kind)].tally; }
  // The kind with one die of `face` more; the kind must have fewer than six dice.
  int withDie(int kind, int face) const;
  // The kind with one die of `face` fewer, or -1 when no die of the kind shows it.
  int withoutDie(int kind, int face) const { return kinds_[Index(kind)].without[Face(face)]; }
  // A tally of at most six dice. A look-up by the counts, as it comes after every throw.
  int kindOf(const FaceTally& tally) const {
    assert(tally[0] == 0);
    const std::uint16_t kind = kindOfKey_[KeyOf(tally)];
    assert(kind != kNoKind);
    return kind;
  }

 private:
  DiceKinds();
  static std::size_t Index(int kind) { return static_cast<std::size_t>(kind); }
  static std::size_t Face(int face) { return static_cast<std::size_t>(face); }
  // The counts as one number: each count 0..6 is a digit in base 7.
  static constexpr std::size_t kKeys = std::size_t{7} * 7 * 7 * 7 * 7 * 7;
  static std::size_t KeyOf(const FaceTally& tally) {
    std::size_t key = 0;
    for (int face = kFaces; face >= 1; --face) {
      assert(tally[Face(face)] >= 0 && tally[Face(face)] <= kDiceCount);
      key = key * 7 + static_cast<std::size_t>(tally[Face(face)]);
    }
    return key;
  }
  static constexpr std::uint16_t kNoKind = 0xFFFF;

  struct Kind {
    FaceTally tally{};
    int dice = 0;
    std::array<int, kFaces + 1> with{};
    std::array<int, kFaces + 1> without{};
  };
  std::vector<Kind> kinds_;
  std::array<int, kDiceCount + 2> first_{};
  std::vector<std::uint16_t> kindOfKey_;  // by KeyOf, kNoKind for more than six dice
};

}  // namespace ruvello
