#pragma once

#include <array>
#include <optional>

#include "game/categories.h"
#include "game/constants.h"
#include "game/dice_kinds.h"
#include "game/numbered.h"

namespace ruvello {

// What the faces score in the category. No side effects: the entry in a sheet is its own
// operation (RecordScore).
int Score(Category category, const Faces& faces);

// All twenty at once, by button index, for the callers that weigh every category of a throw.
using CategoryScores = std::array<int, kCategoriesPerPlayer>;
CategoryScores ScoresOf(const Faces& faces);
// The same for a kind of six dice (dice_kinds.h), as the computer weighs them kind by kind.
const CategoryScores& ScoresOfKind(int kind);

// The faces of the dice on the table, while all six show one (after the turn's first throw).
std::optional<Faces> ThrownFaces(const DiceFaces& dice);

}  // namespace ruvello
