#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace ruvello::bench {

// One figure of the performance targets: a benchmark whose median time is held to a bound.
struct Figure {
  std::string name;     // benchmark name
  std::string what;     // what one iteration is, as the summary shows it
  double targetNs = 0;  // the median must not exceed this
  benchmark::TimeUnit unit = benchmark::kNanosecond;  // for printing
};

// Registers `run` as the benchmark of `figure` (repeated, medians reported).
benchmark::internal::Benchmark* AddFigure(const Figure& figure, void (*run)(benchmark::State&));

const std::vector<Figure>& Figures();

}  // namespace ruvello::bench
