#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "computer/exact_values.h"

namespace ruvello {

// What is left of the calibrated estimate's error, told apart set of open categories by set:
// for each set with 8 to 19 open, an offset and two slopes over the throws kept (how these very
// categories go together and use a stock), and for each set of open number categories, count of
// open categories, upper sum and stock, what the bonus is worth beyond the estimate's reckoning.
// Fitted by tools/solve to the exact values of the whole game (tools/solve/README.md) and
// shipped inside the program.
inline constexpr int kCorrectedFrom = 8;
inline constexpr int kCorrectedTo = 19;
inline constexpr int kSetTerms = 3;
inline constexpr int kCorrectedStocks = 25;  // 0 .. 24 kept; more count as 24
inline constexpr int kCorrectedSums = 85;    // upper sums 0 .. 84; more count as 84

// The sets of 8 to 19 open, and the cells of the bonus table.
std::size_t CorrectedSetCount();
std::size_t BonusCellCount();
// Where a set (8 to 19 open) is in the table, 0 .. CorrectedSetCount() - 1.
std::size_t CorrectedSetIndex(CategoryBits open);
// Where a position of such a set is in the bonus table; the stock at most the set's 2 (20 - open).
std::size_t BonusCellIndex(CategoryBits open, int upperSum, int stock);
// What each of a set's terms is multiplied by at `stock` kept: 1, 1 - 0.8^stock, stock / 24.
std::array<double, kSetTerms> SetTermsAt(int stock);

// The corrections, read from their file's bytes (which must outlive them).
class SetCorrections {
 public:
  // No corrections: every one is 0.
  SetCorrections() = default;

  // The table in `bytes`, or none with `problem` saying what is wrong with them.
  static std::optional<SetCorrections> Read(std::string_view bytes, std::string& problem);
  // The table built into the program; none if it were refused (the build checks it).
  static const SetCorrections& Shipped();

  bool empty() const { return sets_.empty(); }
  // The points to add to the calibrated estimate of a position; 0 outside 8 to 19 open.
  double of(CategoryBits open, int upperSum, int stock) const;
  // Adds them to `values` [u * (mostKept + 1) + kept], as RestOfGame::valuesAfter lays them out.
  void addTo(CategoryBits open, std::span<const int> upperSums, int mostKept,
             std::vector<double>& values) const;

 private:
  std::string_view sets_;   // kSetTerms 16-bit hundredths of a point a set
  std::string_view bonus_;  // one 16-bit value a cell
};

// The file's bytes for the terms of each set (kSetTerms a set, by CorrectedSetIndex) and the
// bonus cells, in points; values beyond what 16 bits of hundredths hold are refused.
std::optional<std::string> SetCorrectionsFile(const std::vector<double>& setTerms,
                                              const std::vector<double>& bonusCells,
                                              std::string& problem);

}  // namespace ruvello
