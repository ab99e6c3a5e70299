// Runs the core benchmarks several times and prints each figure's median per run, the worst of
// them and the target beside it. Options: --runs=N (default 3) and Google Benchmark's own.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/figures.h"

namespace {

using ruvello::bench::Figure;

double NanosecondsPer(benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond:
      return 1;
    case benchmark::kMicrosecond:
      return 1e3;
    case benchmark::kMillisecond:
      return 1e6;
    case benchmark::kSecond:
      return 1e9;
  }
  return 1;
}

const char* UnitName(benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond:
      return "ns";
    case benchmark::kMicrosecond:
      return "us";
    case benchmark::kMillisecond:
      return "ms";
    case benchmark::kSecond:
      return "s";
  }
  return "ns";
}

// The console report as usual, and the medians kept by benchmark name.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  MedianReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With five repetitions the library also reports aggregates such as mean and standard
      // deviation; only the median is held to a target.
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      // The function name is the bare registered name, without suffixes such as the one for manual
      // time, so it equals Figure::name and main can look it up. The time comes in the run's own
      // unit: 2.5 us is stored as 2500.
      medians_[run.run_name.function_name] =
          run.GetAdjustedRealTime() * NanosecondsPer(run.time_unit);
    }
  }

  // Takes the medians of the run just finished.
  std::map<std::string, double> TakeMedians() { return std::exchange(medians_, {}); }

 private:
  // In nanoseconds, like Figure::targetNs. TakeMedians leaves it empty, so no run inherits a
  // median from the one before.
  std::map<std::string, double> medians_;
};

// Three significant digits in the unit that keeps the number between 1 and 1000.
std::string Format(double nanoseconds) {
  benchmark::TimeUnit unit = benchmark::kNanosecond;
  for (const benchmark::TimeUnit larger :
       {benchmark::kMicrosecond, benchmark::kMillisecond, benchmark::kSecond}) {
    // The units ascend, so the last one that fits wins: 2,500,000 ns passes us and ms but not s
    // and prints as "2.5 ms". Anything below 1000 ns stays in ns.
    if (nanoseconds >= NanosecondsPer(larger)) unit = larger;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3g %s", nanoseconds / NanosecondsPer(unit), UnitName(unit));
  return text;
}

// Takes --runs=N out of the arguments; 0 when it is malformed.
int TakeRuns(int& argc, char** argv) {
  int runs = 3;
  // Slot 0, the program name, stays. The kept arguments are moved down over the removed ones;
  // `kept` never passes `i`, so no unread argument is overwritten.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    constexpr std::string_view kFlag = "--runs=";
    if (argument.substr(0, kFlag.size()) == kFlag) {
      const std::string_view value = argument.substr(kFlag.size());
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), runs);
      // from_chars stops at the first character that is not part of the number, so "3x" is caught
      // by the end check and an empty value by the error; "0" and "-2" parse but fall below 1.
      if (error != std::errc() || end != value.data() + value.size() || runs < 1) return 0;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return runs;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the library sees the arguments, since ReportUnrecognizedArguments would
  // reject --runs. Exit status 2 means bad arguments, 1 a missed target.
  const int runs = TakeRuns(argc, argv);
  if (runs == 0) {
    std::fprintf(stderr, "ruvello-bench: --runs takes a whole number of at least 1\n");
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  MedianReporter reporter;
  std::vector<std::map<std::string, double>> medians;
  for (int run = 1; run <= runs; ++run) {
    std::printf("\n== run %d of %d ==\n", run, runs);
    // Brings the heading out before the benchmarks start, even where stdout is buffered.
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    medians.push_back(reporter.TakeMedians());
  }

  std::printf("\n%-12s %-46s %12s", "figure", "what", "target");
  for (int run = 1; run <= runs; ++run) std::printf("   run %-6d", run);
  std::printf(" %12s  verdict\n", "worst");
  bool allMet = true;
  for (const Figure& figure : ruvello::bench::Figures()) {
    double worst = 0;
    bool measured = true;
    std::string perRun;
    for (const auto& run : medians) {
      const auto it = run.find(figure.name);
      // A figure without a median in some run gets no row and does not affect the exit status.
      if (it == run.end()) {
        measured = false;
        break;
      }
      // The verdict rests on the slowest run: medians of 80, 95 and 90 us against a target of 100
      // us give 95, which is met.
      worst = std::max(worst, it->second);
      char cell[32];
      // Two spaces and eleven characters make 13, the width of a "run" column in the heading;
      // change both together.
      std::snprintf(cell, sizeof cell, "  %11s", Format(it->second).c_str());
      perRun += cell;
    }
    if (!measured) continue;  // filtered out by --benchmark_filter
    const bool met = worst <= figure.targetNs;
    allMet = allMet && met;
    std::printf("%-12s %-46s %12s%s %12s  %s\n", figure.name.c_str(), figure.what.c_str(),
                ("<= " + Format(figure.targetNs)).c_str(), perRun.c_str(), Format(worst).c_str(),
                met ? "met" : "MISSED");
  }
  benchmark::Shutdown();
  return allMet ? 0 : 1;
}
