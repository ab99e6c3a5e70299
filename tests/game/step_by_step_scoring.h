#pragma once

#include "game/categories.h"
#include "game/scoring.h"

namespace ruvello::testing {

// The rules written step by step as a player reads them: sort the dice, clear the dice of
// groups of the wrong size, sort again, add up. It shares nothing with the face counts of the
// game's scoring, so the two agreeing on every throw says both read the rules alike.
int StepByStepScore(Category category, const Faces& faces);

}  // namespace ruvello::testing
