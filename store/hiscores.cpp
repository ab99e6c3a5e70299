/*
 * Reads and writes the high score table as pairs of text lines, points then name. Loading turns
 * each pair into a row through RowFromText, checks its range and hands the table to the state only
 * once every row has passed. Saving prefers the lines a row was read from, where it kept them,
 * over its current values.
 */
#include "store/hiscores.h"

#include <vector>

#include "store/atomic_file.h"
#include "store/line_reader.h"
#include "store/whole_number.h"

namespace ruvello {

namespace {

constexpr std::size_t kHiScoreLines = 2 * static_cast<std::size_t>(kHiScoreRows);

// Points of up to 18 digits, either sign: what a long-kept or edited list may hold, and still
// well inside 64 bits, so that comparing and placing can never overflow.
constexpr std::int64_t kLargestPoints = 999'999'999'999'999'999;

bool WithinPointsRange(std::int64_t value) {
  return value >= -kLargestPoints && value <= kLargestPoints;
}

}  // namespace

HiScoreRow RowFromText(const std::string& points, std::string name) {
  if (const std::optional<std::int64_t> value = ParseWholeNumber(points)) {
    return {*value, std::move(name), std::nullopt};
  }
  return {0, std::move(name), points};
}

void FillDesignedHiScores(GameState& state) {
  state.hiScores = DesignedHiScoreTable();
}

std::optional<FileError> LoadHiScores(GameState& state, const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kHiScoreFileName;
  std::vector<StoredLine> lines;
  if (std::optional<FileError> error = ReadFirstStoredLines(file, kHiScoreLines, lines)) {
    return error;
  }

  HiScoreTable table;
  for (int row = 1; row <= kHiScoreRows; ++row) {
    // Rows count from 1, lines from 0: row 1 takes lines[0] and lines[1], row 100 takes lines[198]
    // and lines[199].
    const std::size_t pointsLine = 2 * static_cast<std::size_t>(row) - 2;
    const StoredLine& points = lines[pointsLine];
    const StoredLine& name = lines[pointsLine + 1];
    // Only the points are numbers; a name such as "007" stays as it was typed.
    HiScoreRow place = RowFromText(TrimBlanks(points.text), TrimBlanks(name.text));
    // One legacy line is enough to keep both, since SaveHiScoreTable takes the whole pair from
    // linesAsRead.
    if (points.legacy || name.legacy) {
      place.linesAsRead = {TrimBlanks(points.bytes), TrimBlanks(name.bytes)};
    }
    // Points that are no number stand at 0 here and pass.
    if (!WithinPointsRange(place.points)) {
      FileError error;
      error.file = file;
      error.problem = FileProblem::NumberTooLarge;
      error.line = pointsLine + 1;
      return error;
    }
    table[row] = std::move(place);
  }
  state.hiScores = std::move(table);
  // Copied from the state, as `table` has been moved from by now.
  state.hiScoresOnDisk = state.hiScores;
  return std::nullopt;
}

std::optional<FileError> SaveHiScoreTable(const HiScoreTable& table,
                                          const std::filesystem::path& folder) {
  std::vector<std::string> values;
  values.reserve(kHiScoreLines);
  for (const HiScoreRow& row : table) {
    values.push_back(row.linesAsRead ? (*row.linesAsRead)[0] : PointsText(row));
    values.push_back(row.linesAsRead ? (*row.linesAsRead)[1] : row.name);
  }
  return WriteFileAtomically(folder / kHiScoreFileName, JoinLines(values));
}

std::optional<FileError> SaveHiScores(const GameState& state, const std::filesystem::path& folder) {
  return SaveHiScoreTable(state.hiScores, folder);
}

}  // namespace ruvello
