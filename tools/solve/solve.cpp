/*
 * Solves the one-seat game exactly, prints its value at the start and, if asked, fits corrections
 * that bring the strong estimate closer to the exact values. The solved values are built first,
 * since both the sample games and the fits read them. Worker threads then play games by those
 * values and collect samples, each holding a position and the gap between its exact and estimated
 * value. The same samples serve the least-squares fit here, which writes C++ source, and the fit
 * by sets, which FitSets does. An option mistake ends the run with code 2, a failed fit with 1.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "computer/best_play.h"
#include "computer/calibrated_estimate.h"
#include "computer/exact_values.h"
#include "computer/expert_player.h"
#include "computer/turn_solver.h"
#include "game/categories.h"
#include "game/dice_kinds.h"
#include "game/scoring.h"
#include "tools/common/options.h"
#include "tools/solve/normal_equations.h"
#include "tools/solve/samples.h"
#include "tools/solve/set_fit.h"

namespace {

using namespace ruvello;
using solve::OpenOf;
using solve::Sample;

constexpr const char* kUsage =
    "usage: ruvello-solve [--threads N] [--fit FILE] [--sets FILE] [--games G]\n"
    "Solves the one-seat game exactly and prints the expected Total sum at its start.\n"
    "--fit plays G games (default 20000) by the exact values and writes to FILE the table\n"
    "of corrections that brings the strong estimate closest to them (least squares).\n"
    "--sets fits what the built-in calibration still misses, set of open categories by set,\n"
    "and writes the binary table to FILE (computer/set_corrections.dat).\n";

// The counts of open categories the correction is fitted for: the positions after the turns
// played before the end game is solved.
constexpr int kFittedFrom = 8;
constexpr int kFittedTo = 19;
// Both ends count, so 8 to 19 gives 12 rows; row 0 stands for 8 open categories and row 11 for 19.
constexpr int kRows = kFittedTo - kFittedFrom + 1;
constexpr std::size_t kWidth = kCalibrationFeatures;

double StrongOf(const OpenCategories& open, int upperSum, int stock) {
  return StrongEstimate().valueOf(open, upperSum, stock);
}

// Stores exact minus strong as the error, so a positive error means the estimate is too low and a
// correction is added to it. Both values are taken at the full upper sum; only the stored sum is
// capped, one above the bonus threshold.
void AddSample(const ExactValues& values, const OpenCategories& open, int upperSum, int stock,
               bool turnStart, std::vector<Sample>& samples) {
  // Fit turns the count of open categories into a row index without checking it, so this test
  // keeps that index in range. A turn starting with 8 open gives its start as a sample, but its
  // entries leave 7 and are dropped.
  if (open.count() < kFittedFrom || open.count() > kFittedTo) return;
  const CategoryBits bits = BitsOf(open);
  const double exact = values.at(bits, upperSum, stock);
  samples.push_back({bits, static_cast<std::int16_t>(std::min(upperSum, kBonusThreshold + 1)),
                     static_cast<std::int16_t>(stock),
                     static_cast<float>(exact - StrongOf(open, upperSum, stock)), turnStart});
}

// One game played by the exact values. Its samples: every turn's start with 8 to 19 open, and
// what the turn weighs: after its first throw, each entry with three stocks it may keep.
int PlayExactGame(const ExactValues& values, std::uint64_t seed, std::vector<Sample>& samples) {
  // Seeded from the game's own seed, so a game draws the same stocks whichever thread plays it.
  std::mt19937_64 random(seed ^ 0x9E3779B97F4A7C15ULL);
  return PlayOneSeat(
      ExactRest(values), seed, [&](const SeatPosition& start, const SeatPosition& thrown) {
        const OpenCategories open = OpenOn(start.sheet);
        const int upperSum = start.sheet.upperSum();
        AddSample(values, open, upperSum, start.stock, true, samples);
        const FaceTally tally = TallyOf(thrown.faces);
        for (const CategoryInfo& category : kCategories) {
          if (!open.contains(category.id)) continue;
          OpenCategories rest = open;
          rest.set(category.id, false);
          const int face = static_cast<int>(category.id) + 1;
          // Relies on the categories that are not combinations having ids in the order of their
          // faces: id 3 is face 4, and three fours raise the upper sum by 3 * 4 = 12. For a
          // combination the face is not used.
          const int after = IsCombination(category.id)
                                ? upperSum
                                : upperSum + face * tally[static_cast<std::size_t>(face)];
          for (int n = 0; n < 3; ++n) {
            // The modulus is one more than the stock, so the draw runs from 0 to the whole stock,
            // and a stock of 0 gives 0 rather than a division by zero. The three draws may
            // coincide.
            const int kept =
                static_cast<int>(random() % static_cast<std::uint64_t>(thrown.stock + 1));
            AddSample(values, rest, after, kept, false, samples);
          }
        }
      });
}

// Pulls the weights of rare features towards no correction.
constexpr double kRidge = 10;

// The samples of `games` games played by the exact values, one list a thread.
std::vector<std::vector<Sample>> PlaySamples(const ExactValues& values, int games, int threads) {
  // Each worker appends only to its own list, so the samples need no lock.
  std::vector<std::vector<Sample>> samples(static_cast<std::size_t>(threads));
  std::vector<double> totals(static_cast<std::size_t>(games));
  std::atomic<int> next{0};
  {
    // Declared after the lists, the totals and the counter, which the workers use by reference.
    // The end of this block joins them all, so the totals are complete before they are summed.
    std::vector<std::jthread> workers;
    workers.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) {
      // The thread number is copied because the loop goes on changing it while the worker runs.
      workers.emplace_back([&, t] {
        // Each fetch hands out a game number once, so quick threads simply take more games. A
        // worker stops at the first number past the end.
        for (int game = next++; game < games; game = next++) {
          totals[static_cast<std::size_t>(game)] = PlayExactGame(
              values, static_cast<std::uint64_t>(game) + 1, samples[static_cast<std::size_t>(t)]);
        }
      });
    }
  }
  // Added up in the order of the games, so the mean does not depend on how the threads shared
  // them.
  double mean = 0;
  for (const double total : totals) mean += total;
  mean /= games;
  std::printf("exact play: %d games, mean %.2f\n", games, mean);
  return samples;
}

// Fits one linear model for each count of open categories: sums up its normal equations, solves
// them, prints the mean error before and after, and writes the weights as a C++ table. The errors
// after are measured on the very samples the weights were fitted to.
bool Fit(const std::vector<std::vector<Sample>>& samples, int games, const std::string& file) {
  std::array<std::vector<double>, kRows> normal;
  std::array<std::vector<double>, kRows> right;
  for (int row = 0; row < kRows; ++row) {
    // A square matrix kept flat, row after row: cell (i, j) is at i * kWidth + j.
    normal[static_cast<std::size_t>(row)].assign(kWidth * kWidth, 0);
    right[static_cast<std::size_t>(row)].assign(kWidth, 0);
  }
  for (const std::vector<Sample>& some : samples) {
    for (const Sample& sample : some) {
      const OpenCategories open = OpenOf(sample.open);
      const std::size_t row = static_cast<std::size_t>(open.count() - kFittedFrom);
      const std::vector<CalibrationFeature> features =
          CalibrationFeatures(open, sample.upperSum, sample.stock);
      for (const CalibrationFeature& i : features) {
        right[row][static_cast<std::size_t>(i.index)] += i.value * sample.error;
        // Only pairs of features listed for the sample are touched. Values 1 at index 2 and 0.5 at
        // index 5 add 0.5 to cells (2, 5) and (5, 2), 1 to (2, 2) and 0.25 to (5, 5).
        for (const CalibrationFeature& j : features) {
          normal[row][static_cast<std::size_t>(i.index) * kWidth +
                      static_cast<std::size_t>(j.index)] += i.value * j.value;
        }
      }
    }
  }
  std::array<std::vector<double>, kRows> weights;
  for (std::size_t row = 0; row < kRows; ++row)
    weights[row] = SolveNormalEquations(normal[row], right[row], kWidth, kRidge);

  // How far the estimate is from the exact values before and after, by open categories: at the
  // turns' starts, and over all the samples.
  std::printf(
      "open  turn starts  mean |exact - strong|  calibrated  all samples  strong  calibrated\n");
  for (std::size_t row = 0; row < kRows; ++row) {
    // Index 0 gathers the turns' starts, index 1 all the samples; a turn's start counts in both.
    std::array<double, 2> before{};
    std::array<double, 2> after{};
    std::array<long long, 2> count{};
    for (const std::vector<Sample>& some : samples) {
      for (const Sample& sample : some) {
        const OpenCategories open = OpenOf(sample.open);
        if (static_cast<std::size_t>(open.count() - kFittedFrom) != row) continue;
        double correction = 0;
        for (const CalibrationFeature& i :
             CalibrationFeatures(open, sample.upperSum, sample.stock)) {
          correction += weights[row][static_cast<std::size_t>(i.index)] * i.value;
        }
        for (std::size_t kind = 0; kind < 2; ++kind) {
          if (kind == 0 && !sample.turnStart) continue;
          before[kind] += std::abs(sample.error);
          // An error of 3 with a correction of 2.5 adds 3 to the sum before and 0.5 to the sum
          // after.
          after[kind] += std::abs(sample.error - correction);
          ++count[kind];
        }
      }
    }
    std::printf("%4zu  %11lld  %20.3f  %10.3f  %11lld  %6.3f  %10.3f\n", row + kFittedFrom,
                count[0], before[0] / static_cast<double>(count[0]),
                after[0] / static_cast<double>(count[0]), count[1],
                before[1] / static_cast<double>(count[1]),
                after[1] / static_cast<double>(count[1]));
  }

  std::ofstream out(file);
  out << "// Made by ruvello-solve --fit --games " << games
      << " (tools/solve/README.md): by open categories,\n"
         "// the weights of the features in the order calibrated_estimate.h gives.\n"
         "#include <array>\n#include <span>\n\n#include \"computer/calibrated_estimate.h\"\n\n"
         "namespace ruvello {\n\nnamespace {\n\n";
  out << "constexpr std::array<CalibrationRow, " << kRows << "> kCalibration{{\n";
  char number[32];
  for (std::size_t row = 0; row < kRows; ++row) {
    out << "    {" << row + kFittedFrom << ",\n     {";
    for (std::size_t i = 0; i < kWidth; ++i) {
      std::snprintf(number, sizeof number, "%.4f", weights[row][i]);
      // Breaks the line after every tenth weight; the last one gets no separator, as the closing
      // braces follow.
      out << number << (i + 1 < kWidth ? (i % 10 == 9 ? ",\n      " : ", ") : "");
    }
    out << "}},\n";
  }
  out << "}};\n\n}  // namespace\n\nstd::span<const CalibrationRow> CalibrationTable() {\n"
         "  return kCalibration;\n}\n\n}  // namespace ruvello\n";
  // Closing flushes what is still buffered, so the one test below catches a failure to open, to
  // write or to flush.
  out.close();
  if (!out) {
    std::cerr << "ruvello-solve: " << file << ": cannot be written\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // hardware_concurrency may return 0 when the number is not known; at least one thread is needed
  // to play the games.
  int threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  int games = 20000;
  bool help = false;
  std::string fitFile;
  std::string setsFile;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto mistake = tools::ParseOptions(
          args, {tools::Switch("--help", help),
                 tools::WholeNumber("--threads", "a number of threads 1..256", 1, 256, threads),
                 tools::WholeNumber("--games", "a number of games 1..10000000", 1, 10000000, games),
                 tools::Value("--sets", "a file",
                              [&setsFile](const std::string& value) {
                                setsFile = value;
                                // An empty name is turned down here because an empty string later
                                // means that the option was not given.
                                return !value.empty();
                              }),
                 tools::Value("--fit", "a file", [&fitFile](const std::string& value) {
                   fitFile = value;
                   return !value.empty();
                 })})) {
    std::cerr << "ruvello-solve: " << *mistake << '\n' << kUsage;
    return 2;
  }
  if (help) {
    std::cout << kUsage;
    return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  const ExactValues values(kAllCategories, 0, 0, threads);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("start value %.6f\n", static_cast<double>(values.at(kAllCategories, 0, 0)));
  // Four bytes a value and decimal gigabytes: 500 million values show as 2.00 GB.
  std::printf("%zu values (%.2f GB as float32), %.1f s on %d threads\n", values.valueCount(),
              static_cast<double>(values.valueCount()) * 4 / 1e9, seconds, threads);
  // Shows the results before the long sampling starts, even when the output goes to a pipe or a
  // file and is buffered.
  std::fflush(stdout);
  if (fitFile.empty() && setsFile.empty()) return 0;
  const std::vector<std::vector<Sample>> samples = PlaySamples(values, games, threads);
  // The table written here is source code, so it takes effect only once it is compiled in; the fit
  // by sets in the same run does not see it. If this fit fails, the other is not tried.
  if (!fitFile.empty() && !Fit(samples, games, fitFile)) return 1;
  if (!setsFile.empty() && !solve::FitSets(values, samples, threads, setsFile)) return 1;
  return 0;
}
