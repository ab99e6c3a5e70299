#include "tools/solve/set_fit.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "computer/calibrated_estimate.h"
#include "computer/set_corrections.h"
#include "game/constants.h"
#include "tools/solve/normal_equations.h"

namespace ruvello::solve {

namespace {

constexpr int kNumberMasks = 1 << kFaces;
// Alternating fits of the sets' terms and the bonus cells: the fourth changes little.
constexpr int kRounds = 4;
// The share of a set's weight spread evenly over its stocks and sums, so that positions play
// seldom reaches are fitted too, if loosely.
constexpr double kFloor = 0.01;

// How often play meets each stock by open count, and each upper sum by the open numbers, as
// shares.
struct Reach {
  std::vector<std::vector<double>> stocks;  // [open][stock]
  std::vector<std::vector<double>> sums;    // [open numbers][upper sum]
};

void ToShares(std::vector<std::vector<double>>& counts) {
  for (std::vector<double>& row : counts) {
    double total = 0;
    for (const double count : row) total += count;
    for (double& count : row) count = total > 0 ? count / total : 0;
  }
}

Reach ReachOf(const std::vector<std::vector<Sample>>& samples) {
  Reach reach{
      std::vector<std::vector<double>>(kCategoriesPerPlayer + 1,
                                       std::vector<double>(kCorrectedStocks, 0)),
      std::vector<std::vector<double>>(kNumberMasks, std::vector<double>(kCorrectedSums, 0))};
  for (const std::vector<Sample>& some : samples) {
    for (const Sample& sample : some) {
      reach.stocks[static_cast<std::size_t>(std::popcount(sample.open))]
                  [static_cast<std::size_t>(std::min<int>(sample.stock, kCorrectedStocks - 1))] +=
          1;
      reach.sums[sample.open & kNumberCategories][static_cast<std::size_t>(sample.upperSum)] += 1;
    }
  }
  ToShares(reach.stocks);
  ToShares(reach.sums);
  return reach;
}

// The upper sums the filled number categories can make (any from the bonus up as one), by the
// open ones.
std::vector<std::vector<int>> SumsByOpenNumbers() {
  std::vector<std::vector<int>> sums(kNumberMasks);
  for (int numbers = 0; numbers < kNumberMasks; ++numbers) {
    const std::vector<bool> made = UpperSumsMade(~numbers & (kNumberMasks - 1), 0);
    for (std::size_t sum = 0; sum < made.size(); ++sum) {
      if (made[sum]) sums[static_cast<std::size_t>(numbers)].push_back(static_cast<int>(sum));
    }
  }
  return sums;
}

// One position of a set: what the calibration misses there, its weight and its bonus cell.
struct Cell {
  double missed = 0;
  double weight = 0;
  std::size_t bonusCell = 0;
  std::array<double, kSetTerms> terms{};
};

// Solves the weighted least squares of a set's terms, a little ridge keeping it well posed.
std::array<double, kSetTerms> SetFit(const std::vector<Cell>& cells,
                                     const std::vector<double>& bonus) {
  constexpr std::size_t n = kSetTerms;
  std::vector<double> a(n * n);
  std::vector<double> b(n);
  double total = 0;
  for (const Cell& cell : cells) {
    const double missed = cell.missed - bonus[cell.bonusCell];
    total += cell.weight;
    for (std::size_t p = 0; p < n; ++p) {
      b[p] += cell.weight * cell.terms[p] * missed;
      for (std::size_t q = 0; q < n; ++q)
        a[p * n + q] += cell.weight * cell.terms[p] * cell.terms[q];
    }
  }
  const std::vector<double> x = SolveNormalEquations(a, b, n, 1e-4 * total);
  std::array<double, n> weights{};
  std::copy(x.begin(), x.end(), weights.begin());
  return weights;
}

// The positions of a set, with the calibration alone (no set corrections) as the estimate.
void CellsOf(const ExactValues& values, CategoryBits set, const std::vector<int>& sums,
             const Reach& reach, std::vector<double>& estimate, std::vector<Cell>& cells) {
  const OpenCategories open = OpenOf(set);
  const SetCorrections none;
  const CalibratedEstimate calibrated(none);
  const int cap = values.stockCap(set);
  calibrated.valuesAfter(open, sums, cap, estimate);
  const std::vector<double>& stocks = reach.stocks[static_cast<std::size_t>(std::popcount(set))];
  const std::vector<double>& sumShares = reach.sums[set & kNumberCategories];
  cells.clear();
  for (std::size_t at = 0; at < sums.size(); ++at) {
    const int sum = sums[at];
    const double stockless = calibrated.stockless(open, sum);
    const double sumWeight =
        sumShares[static_cast<std::size_t>(sum)] + kFloor / static_cast<double>(sums.size());
    for (int kept = 0; kept <= cap; ++kept) {
      const double stockWeight =
          stocks[static_cast<std::size_t>(std::min(kept, kCorrectedStocks - 1))] +
          kFloor / (cap + 1);
      const double exact = values.at(set, sum, kept);
      cells.push_back(
          {exact - stockless -
               estimate[at * static_cast<std::size_t>(cap + 1) + static_cast<std::size_t>(kept)],
           sumWeight * stockWeight, BonusCellIndex(set, sum, kept), SetTermsAt(kept)});
    }
  }
}

// Mean |exact - estimate| by open count before and with the corrections, at the turns' starts
// and over all the samples.
void PrintCloseness(const std::vector<std::vector<Sample>>& samples,
                    const SetCorrections& corrections) {
  std::printf(
      "open  turn starts: calibrated  with the sets  all samples: calibrated  with the sets\n");
  for (int open = kCorrectedFrom; open <= kCorrectedTo; ++open) {
    std::array<double, 2> before{};
    std::array<double, 2> after{};
    std::array<double, 2> count{};
    for (const std::vector<Sample>& some : samples) {
      for (const Sample& sample : some) {
        if (std::popcount(sample.open) != open) continue;
        const double missed =
            sample.error - CalibrationOf(OpenOf(sample.open), sample.upperSum, sample.stock);
        const double left = missed - corrections.of(sample.open, sample.upperSum, sample.stock);
        for (std::size_t kind = 0; kind < 2; ++kind) {
          if (kind == 0 && !sample.turnStart) continue;
          before[kind] += std::abs(missed);
          after[kind] += std::abs(left);
          count[kind] += 1;
        }
      }
    }
    std::printf("%4d  %23.3f  %13.3f  %23.3f  %13.3f\n", open, before[0] / count[0],
                after[0] / count[0], before[1] / count[1], after[1] / count[1]);
  }
}

}  // namespace

bool FitSets(const ExactValues& values, const std::vector<std::vector<Sample>>& samples,
             int threads, const std::string& file) {
  const Reach reach = ReachOf(samples);
  const std::vector<std::vector<int>> sums = SumsByOpenNumbers();
  std::vector<double> setTerms(CorrectedSetCount() * kSetTerms, 0);
  std::vector<double> bonus(BonusCellCount(), 0);
  for (int round = 0; round < kRounds; ++round) {
    // The sets sharing open numbers share bonus cells: one thread takes them all.
    std::vector<double> missed(bonus.size(), 0);
    std::vector<double> weights(bonus.size(), 0);
    std::atomic<int> nextNumbers{0};
    std::vector<std::jthread> workers;
    workers.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&] {
        std::vector<double> estimate;
        std::vector<Cell> cells;
        for (int numbers = nextNumbers++; numbers < kNumberMasks; numbers = nextNumbers++) {
          for (CategoryBits combinations = 0; combinations < (kAllCategories >> kFaces) + 1;
               ++combinations) {
            const CategoryBits set = (combinations << kFaces) | static_cast<CategoryBits>(numbers);
            const int open = std::popcount(set);
            if (open < kCorrectedFrom || open > kCorrectedTo) continue;
            CellsOf(values, set, sums[static_cast<std::size_t>(numbers)], reach, estimate, cells);
            const std::array<double, kSetTerms> fit = SetFit(cells, bonus);
            std::copy(
                fit.begin(), fit.end(),
                setTerms.begin() + static_cast<std::ptrdiff_t>(CorrectedSetIndex(set) * kSetTerms));
            for (const Cell& cell : cells) {
              double bySet = 0;
              for (std::size_t term = 0; term < fit.size(); ++term)
                bySet += fit[term] * cell.terms[term];
              missed[cell.bonusCell] += cell.weight * (cell.missed - bySet);
              weights[cell.bonusCell] += cell.weight;
            }
          }
        }
      });
    }
    workers.clear();
    for (std::size_t cell = 0; cell < bonus.size(); ++cell) {
      bonus[cell] = weights[cell] > 0 ? missed[cell] / weights[cell] : 0;
    }
    std::printf("set corrections: round %d of %d\n", round + 1, kRounds);
    std::fflush(stdout);
  }

  std::string problem;
  const std::optional<std::string> bytes = SetCorrectionsFile(setTerms, bonus, problem);
  if (!bytes) {
    std::cerr << "ruvello-solve: the set corrections: " << problem << '\n';
    return false;
  }
  const std::string& table = *bytes;
  // Read back as the program reads it: the figures are those of the values it will use.
  const std::optional<SetCorrections> written = SetCorrections::Read(table, problem);
  if (!written) {
    std::cerr << "ruvello-solve: the set corrections: " << problem << '\n';
    return false;
  }
  PrintCloseness(samples, *written);
  std::ofstream out(file, std::ios::binary);
  out.write(table.data(), static_cast<std::streamsize>(table.size()));
  out.close();
  if (!out) {
    std::cerr << "ruvello-solve: " << file << ": cannot be written\n";
    return false;
  }
  std::printf("%s: %zu bytes\n", file.c_str(), table.size());
  return true;
}

}  // namespace ruvello::solve
