#pragma once

#include <array>
#include <vector>

#include "game/constants.h"
#include "game/scoring.h"

namespace ruvello {

// How many dice show each face 1..6 (slot 0 unused): all a throw's worth depends on.
using FaceTally = std::array<int, kFaces + 1>;

FaceTally TallyOf(const Faces& faces);

// Every set of 0..6 dice counted by face (its kind), numbered once: 924 kinds in all, 462 of
// them six dice. The computer weighs a turn kind by kind; adding or taking away one die moves
// from kind to kind by table.
class DiceKinds {
 public:
  static const DiceKinds& Get();

  int count() const { return static_cast<int>(kinds_.size()); }
  // The kinds of n dice are numbered first(n) .. first(n + 1) - 1; first(0) is the empty one.
  int first(int dice) const { return first_[static_cast<std::size_t>(dice)]; }
  int diceOf(int kind) const { return kinds_[Index(kind)].dice; }
  const FaceTally& tally(int kind) const { return kinds_[Index(kind)].tally; }
  // The kind with one die of `face` more; the kind must have fewer than six dice.
  int withDie(int kind, int face) const;
  // The kind with one die of `face` fewer, or -1 when no die of the kind shows it.
  int withoutDie(int kind, int face) const { return kinds_[Index(kind)].without[Face(face)]; }
  int kindOf(const FaceTally& tally) const;
  // The twenty scores of a kind of six dice.
  const CategoryScores& scores(int kind) const;

 private:
  DiceKinds();
  static std::size_t Index(int kind) { return static_cast<std::size_t>(kind); }
  static std::size_t Face(int face) { return static_cast<std::size_t>(face); }

  struct Kind {
    FaceTally tally{};
    int dice = 0;
    std::array<int, kFaces + 1> with{};
    std::array<int, kFaces + 1> without{};
    CategoryScores scores{};
  };
  std::vector<Kind> kinds_;
  std::array<int, kDiceCount + 2> first_{};
};

}  // namespace ruvello
