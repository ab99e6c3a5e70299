/*
 * Reads and writes a table of point corrections indexed by the set of open categories, and adds
 * them to estimates. The bytes are a header, three fitted terms for each set, then the bonus
 * cells, every value a 16-bit count of hundredths. Read checks the header and keeps views into the
 * caller's bytes, from which lookups decode values on demand. The index functions fix the layout
 * for both directions, so a change to them or to the constants makes existing files wrong.
 * SetCorrectionsFile writes what Read accepts.
 */
#include "computer/set_corrections.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iostream>

#include "game/constants.h"

// The corrections' file, built into the program (cmake/embed_data.cmake).
extern const std::size_t kSetCorrectionsDataSize;
extern const char kSetCorrectionsData[];

namespace ruvello {

namespace {

constexpr std::string_view kMagic = "RVSETS1\n";
constexpr std::size_t kHeaderSize = kMagic.size() + 4 + 4 + 8;
constexpr int kNumberMasks = 1 << kFaces;
constexpr int kCounts = kCorrectedTo - kCorrectedFrom + 1;

// Multiplying before dividing keeps each division exact, since after step i the result is itself a
// binomial. Binomial(5, 2) goes 1, 4, 10. The 0 for k > n is needed by CorrectedSetIndex.
constexpr std::size_t Binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::size_t result = 1;
  for (int i = 1; i <= k; ++i) {
    result = result * static_cast<std::size_t>(n - k + i) / static_cast<std::size_t>(i);
  }
  return result;
}

// Where the sets of each count of open categories start.
constexpr std::array<std::size_t, kCounts + 1> kSetStarts = [] {
  std::array<std::size_t, kCounts + 1> starts{};
  for (int count = 0; count < kCounts; ++count) {
    // Running sums: the extra last element ends up as the number of all sets, which
    // CorrectedSetCount returns.
    starts[static_cast<std::size_t>(count) + 1] =
        starts[static_cast<std::size_t>(count)] +
        Binomial(kCategoriesPerPlayer, kCorrectedFrom + count);
  }
  return starts;
}();

// The stocks a set with `open` categories can have kept: 2 a turn played, at most 24.
constexpr int StocksOf(int open) {
  // With 20 categories, 19 open gives 3 stocks (0 to 2) and 8 open gives 25, just reaching the
  // cap.
  return std::min(kCorrectedStocks, 2 * (kCategoriesPerPlayer - open) + 1);
}

constexpr std::array<std::size_t, kCounts + 1> kCellStarts = [] {
  std::array<std::size_t, kCounts + 1> starts{};
  for (int count = 0; count < kCounts; ++count) {
    starts[static_cast<std::size_t>(count) + 1] =
        starts[static_cast<std::size_t>(count)] +
        std::size_t{kNumberMasks} * kCorrectedSums *
            static_cast<std::size_t>(StocksOf(kCorrectedFrom + count));
  }
  return starts;
}();

std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
  for (const char byte : bytes) {
    // Without the cast, a signed char above 127 would be sign-extended and disturb the upper bits
    // of the hash.
    hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
  }
  return hash;
}

// Little-endian, taken from the highest byte down: bytes 34 12 give 0x1234. The caller must make
// sure that `size` bytes exist from `at` on.
std::uint64_t Unsigned(std::string_view bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

void PutUnsigned(std::string& bytes, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit value in hundredths of a point, little-endian whatever the machine.
double PointsAt(std::string_view values, std::size_t index) {
  const auto raw = static_cast<std::uint16_t>(Unsigned(values, 2 * index, 2));
  // Going through int16_t brings the sign back: 0xFF6A is -150, so -1.5 points.
  return static_cast<std::int16_t>(raw) / 100.0;
}

std::size_t PayloadSize() {
  return 2 * (CorrectedSetCount() * kSetTerms + BonusCellCount());
}

}  // namespace

std::size_t CorrectedSetCount() {
  return kSetStarts.back();
}

std::size_t BonusCellCount() {
  return kCellStarts.back();
}

// Ranks sets of equal size without gaps: the i-th open place, counted from 1, adds Binomial(place,
// i). Places 0 to 7 give rank 0, places 0 to 6 with 8 give rank 1. The count must lie within
// kCorrectedFrom to kCorrectedTo, or the lookup in kSetStarts leaves the array.
std::size_t CorrectedSetIndex(CategoryBits open) {
  const int count = std::popcount(open);
  std::size_t rank = 0;
  int bit = 0;
  for (int place = 0; place < kCategoriesPerPlayer; ++place) {
    if (((open >> place) & 1) == 0) continue;
    rank += Binomial(place, ++bit);
  }
  return kSetStarts[static_cast<std::size_t>(count - kCorrectedFrom)] + rank;
}

std::size_t BonusCellIndex(CategoryBits open, int upperSum, int stock) {
  const int count = std::popcount(open);
  const int stocks = StocksOf(count);
  const std::size_t numbers = open & kNumberCategories;
  const auto sum = static_cast<std::size_t>(std::clamp(upperSum, 0, kCorrectedSums - 1));
  // The stock varies fastest, then the sum, then the mask of open number categories. With 3
  // stocks, sum 10 and stock 2 are 10 * 3 + 2 = 32 cells into their mask. Sums and stocks out of
  // range use the nearest edge cell.
  return kCellStarts[static_cast<std::size_t>(count - kCorrectedFrom)] +
         (numbers * kCorrectedSums + sum) * static_cast<std::size_t>(stocks) +
         static_cast<std::size_t>(std::clamp(stock, 0, stocks - 1));
}

std::array<double, kSetTerms> SetTermsAt(int stock) {
  const int kept = std::clamp(stock, 0, kCorrectedStocks - 1);
  // For 2 kept this gives 1, 0.36 and 2 / 24: the second term flattens out as the stock grows, the
  // third rises evenly.
  return {1.0, 1 - std::pow(0.8, kept), static_cast<double>(kept) / (kCorrectedStocks - 1)};
}

std::optional<SetCorrections> SetCorrections::Read(std::string_view bytes, std::string& problem) {
  // The size comes first, because the header fields read below are not bounds-checked.
  if (bytes.size() < kHeaderSize || bytes.substr(0, kMagic.size()) != kMagic) {
    problem = "not a table of set corrections";
    return std::nullopt;
  }
  if (Unsigned(bytes, kMagic.size(), 4) != CorrectedSetCount() ||
      Unsigned(bytes, kMagic.size() + 4, 4) != BonusCellCount()) {
    problem = "a table for other sets";
    return std::nullopt;
  }
  const std::string_view payload = bytes.substr(kHeaderSize);
  // An exact match, so that every index of a corrected set stays inside the two views cut below.
  if (payload.size() != PayloadSize()) {
    problem = std::to_string(bytes.size()) + " bytes where " +
              std::to_string(kHeaderSize + PayloadSize()) + " were expected";
    return std::nullopt;
  }
  if (Checksum(payload) != Unsigned(bytes, kMagic.size() + 8, 8)) {
    problem = "its checksum does not match: the table is damaged";
    return std::nullopt;
  }
  SetCorrections corrections;
  corrections.sets_ = payload.substr(0, 2 * CorrectedSetCount() * kSetTerms);
  corrections.bonus_ = payload.substr(corrections.sets_.size());
  return corrections;
}

const SetCorrections& SetCorrections::Shipped() {
  // Initialised on the first call only, so a refusal is reported once. Copying the result copies
  // just the views, and the built-in bytes last as long as the program.
  static const SetCorrections shipped = [] {
    std::string problem;
    const std::optional<SetCorrections> read =
        Read(std::string_view(kSetCorrectionsData, kSetCorrectionsDataSize), problem);
    if (read) return *read;
    std::cerr << "ruvello: the built-in set corrections are refused (" << problem
              << "); the Expert and the coach play without them\n";
    return SetCorrections();
  }();
  return shipped;
}

double SetCorrections::of(CategoryBits open, int upperSum, int stock) const {
  const int count = std::popcount(open);
  // This must precede the index functions, which are valid only for these counts, and the reads,
  // which need a table.
  if (empty() || count < kCorrectedFrom || count > kCorrectedTo) return 0;
  const std::size_t set = CorrectedSetIndex(open) * kSetTerms;
  const std::array<double, kSetTerms> terms = SetTermsAt(stock);
  double correction = PointsAt(bonus_, BonusCellIndex(open, upperSum, stock));
  for (std::size_t term = 0; term < terms.size(); ++term) {
    correction += PointsAt(sets_, set + term) * terms[term];
  }
  return correction;
}

// `values` must already hold (mostKept + 1) entries for each upper sum. The corrections are added
// to what is there, so a second call would add them twice.
void SetCorrections::addTo(CategoryBits open, std::span<const int> upperSums, int mostKept,
                           std::vector<double>& values) const {
  const int count = std::popcount(open);
  if (empty() || count < kCorrectedFrom || count > kCorrectedTo) return;
  // of() for each position, with what the set's positions share worked out once.
  const std::size_t set = CorrectedSetIndex(open) * kSetTerms;
  const std::size_t perSum = static_cast<std::size_t>(mostKept) + 1;
  std::vector<double> bySet(perSum);
  for (int kept = 0; kept <= mostKept; ++kept) {
    const std::array<double, kSetTerms> terms = SetTermsAt(kept);
    for (std::size_t term = 0; term < terms.size(); ++term) {
      bySet[static_cast<std::size_t>(kept)] += PointsAt(sets_, set + term) * terms[term];
    }
  }
  for (std::size_t at = 0; at < upperSums.size(); ++at) {
    for (int kept = 0; kept <= mostKept; ++kept) {
      // With mostKept 2, the second upper sum and 2 kept are at 1 * 3 + 2 = 5.
      values[at * perSum + static_cast<std::size_t>(kept)] +=
          bySet[static_cast<std::size_t>(kept)] +
          PointsAt(bonus_, BonusCellIndex(open, upperSums[at], kept));
    }
  }
}

std::optional<std::string> SetCorrectionsFile(const std::vector<double>& setTerms,
                                              const std::vector<double>& bonusCells,
                                              std::string& problem) {
  if (setTerms.size() != CorrectedSetCount() * kSetTerms || bonusCells.size() != BonusCellCount()) {
    problem = "the values are not those of the table's sets and cells";
    return std::nullopt;
  }
  std::string payload;
  payload.reserve(PayloadSize());
  for (const std::vector<double>* values : {&setTerms, &bonusCells}) {
    for (const double points : *values) {
      const double hundredths = std::round(points * 100);
      // Written as a negation so that NaN, which fails every comparison, is refused too. The limit
      // is 327.67 points either way.
      if (!(std::abs(hundredths) <= 32767)) {
        problem = "a value of " + std::to_string(points) + " points does not fit 16 bits";
        return std::nullopt;
      }
      PutUnsigned(payload, static_cast<std::uint16_t>(static_cast<std::int16_t>(hundredths)), 2);
    }
  }
  std::string bytes(kMagic);
  PutUnsigned(bytes, CorrectedSetCount(), 4);
  PutUnsigned(bytes, BonusCellCount(), 4);
  // The checksum covers the payload alone; Read compares the two counts before it with its own.
  // The order and widths of these fields must match the offsets there.
  PutUnsigned(bytes, Checksum(payload), 8);
  return bytes + payload;
}

}  // namespace ruvello
