#pragma once

#include <string>
#include <vector>

#include "computer/exact_values.h"
#include "tools/solve/samples.h"

namespace ruvello::solve {

// Fits the set corrections (computer/set_corrections.h) to what the built-in calibration still
// misses of the exact values, and writes their file; prints how close the estimate comes with
// them. The samples give how often play reaches each stock and upper sum.
bool FitSets(const ExactValues& values, const std::vector<std::vector<Sample>>& samples,
             int threads, const std::string& file);

}  // namespace ruvello::solve
