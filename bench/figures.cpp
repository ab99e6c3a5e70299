/*
 * Keeps one list of figures, to which AddFigure appends as it registers each benchmark, so that
 * readers of Figures() can match results to targets by name.
 */
#include "bench/figures.h"

namespace ruvello::bench {

namespace {

std::vector<Figure>& Registry() {
  // Built on first use, because AddFigure is called from static initialisers in other files, whose
  // order is not fixed.
  static std::vector<Figure> figures;
  return figures;
}

}  // namespace

benchmark::internal::Benchmark* AddFigure(const Figure& figure, void (*run)(benchmark::State&)) {
  Registry().push_back(figure);
  return benchmark::RegisterBenchmark(figure.name.c_str(), run)
      ->Unit(figure.unit)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

const std::vector<Figure>& Figures() {
  return Registry();
}

}  // namespace ruvello::bench
