#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "game/constants.h"

namespace ruvello {

inline constexpr const char* kResetPoints = "000";
inline constexpr const char* kResetName = "ABC";

// One place of the hi-score list.
struct HiScoreRow {
  HiScoreRow() = default;
  HiScoreRow(std::int64_t rowPoints, std::string rowName,
             std::optional<std::string> pointsWrittenAs = std::nullopt)
      : points(rowPoints), name(std::move(rowName)), writtenAs(std::move(pointsWrittenAs)) {}

  std::int64_t points = 0;
  std::string name;
  // How the points are written where that is not the number itself: "000" in a designed row,
  // or a text of hi.dat that is no number, which ranks as 0 and is kept as it was read.
  std::optional<std::string> writtenAs;
  // The row's two lines (points, name) as hi.dat held them, where one of them was no UTF-8 and
  // was read in the older encoding: saved back byte for byte, so that the program that wrote
  // them still reads them, and they never turn into a mix of encodings.
  std::optional<std::array<std::string, 2>> linesAsRead;

  bool operator==(const HiScoreRow&) const = default;
};

// The points as the list shows them and hi.dat keeps them.
inline std::string PointsText(const HiScoreRow& row) {
  return row.writtenAs ? *row.writtenAs : std::to_string(row.points);
}

// The hi-score list by place, 1 the best.
class HiScoreTable {
 public:
  HiScoreRow& operator[](int place) { return rows_[Index(place)]; }
  const HiScoreRow& operator[](int place) const { return rows_[Index(place)]; }

  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

  bool operator==(const HiScoreTable&) const = default;

 private:
  static std::size_t Index(int place) {
    assert(place >= 1 && place <= kHiScoreRows && "a place of the list");
    return static_cast<std::size_t>(place - 1);
  }

  std::array<HiScoreRow, kHiScoreRows> rows_{};
};

// Every row ("000", "ABC"): the table of a fresh installation, of "Reset", and of a program
// that has not read hi.dat yet.
inline HiScoreTable DesignedHiScoreTable() {
  HiScoreTable table;
  for (HiScoreRow& row : table) row = {0, kResetName, kResetPoints};
  return table;
}

}  // namespace ruvello
