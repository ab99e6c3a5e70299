#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <vector>

#include "game/categories.h"
#include "game/constants.h"
#include "game/dice_kinds.h"
#include "game/numbered.h"

namespace ruvello {

// What the faces score in the category. No side effects: the entry in a sheet is its own
// operation (RecordScore).
int Score(Category category, const Faces& faces);

// All twenty at once, for the callers that weigh every category of a throw.
using CategoryScores = ByCategory<int>;
CategoryScores ScoresOf(const Faces& faces);

// The twenty scores of each kind of six dice (dice_kinds.h). The marks and the computer weigh
// every category after every throw, the computer kind by kind, and what a throw scores depends
// only on its kind: the scores are worked out once, by the rules, and read by kind.
class ScoresByKind {
 public:
  static const ScoresByKind& Get();

  const CategoryScores& of(int kind) const {
    assert(kind >= sixDice_ && kind - sixDice_ < static_cast<int>(scores_.size()));
    return scores_[static_cast<std::size_t>(kind - sixDice_)];
  }

 private:
  ScoresByKind();

  int sixDice_ = 0;  // the first kind of six dice
  std::vector<CategoryScores> scores_;
};

// The faces of the dice on the table, while all six show one (after the turn's first throw).
std::optional<Faces> ThrownFaces(const DiceFaces& dice);

}  // namespace ruvello
