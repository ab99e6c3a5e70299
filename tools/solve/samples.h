#pragma once

#include <cstdint>

#include "computer/exact_values.h"
#include "computer/player.h"

namespace ruvello::solve {

// A position met in games played by the exact values, and how far the strong estimate is from
// its exact value.
struct Sample {
  CategoryBits open = 0;
  std::int16_t upperSum = 0;  // more than the bonus needs counts as 84
  std::int16_t stock = 0;
  float error = 0;         // exact less the strong estimate
  bool turnStart = false;  // reached by best play, not one of the positions a turn weighs
};

inline OpenCategories OpenOf(CategoryBits bits) {
  OpenCategories open;
  for (const CategoryInfo& category : kCategories) {
    open.set(category.id, ((bits >> static_cast<int>(category.id)) & 1) != 0);
  }
  return open;
}

}  // namespace ruvello::solve
