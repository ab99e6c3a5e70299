// hi.dat as the game reads it at start-up: any bytes either load into a table of trimmed texts
// with canonical points, which saving and reading again reproduces exactly, or fail with a
// message naming the file and leave the table as it was.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/state.h"
#include "store/hiscores.h"
#include "store/line_reader.h"
#include "store/whole_number.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using ruvello::fuzz::Check;

bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

// Points and name obey the same two text rules; after that a row takes one of two forms. Either
// its points are a number in range, or the text that could not be read as one is kept in writtenAs
// and the row ranks with 0 points.
void CheckRow(const ruvello::HiScoreRow& row) {
  const std::string points = ruvello::PointsText(row);
  for (const std::string& text : {points, row.name}) {
    Check(!HasLineBreak(text), "no text holds a line break");
    Check(ruvello::TrimBlanks(text) == text, "texts have no blanks at their ends");
  }
  if (row.writtenAs) {
    Check(!ruvello::ParseWholeNumber(*row.writtenAs), "only points that are no number are kept");
    Check(row.points == 0, "points that are no number rank as 0");
  } else {
    // Eighteen nines lie well inside the 64-bit range, which ends near 9.2e18, so neither bound
    // overflows.
    constexpr std::int64_t kLargest = 999'999'999'999'999'999;
    Check(row.points >= -kLargest && row.points <= kLargest, "points have at most 18 digits");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The folders are static, so one pair serves every input of the process, and Write truncates
  // what the previous input left. They are separate so that the second load reads what
  // SaveHiScores wrote and not the raw input.
  static const ruvello::fuzz::FuzzFolder input("hi-in");
  static const ruvello::fuzz::FuzzFolder saved("hi-saved");
  input.Write(ruvello::kHiScoreFileName, ruvello::fuzz::Bytes(data, size));

  ruvello::GameState state;
  const ruvello::HiScoreRow oldRow = {7, "Old"};
  // Every row starts with recognisable content, so a load that fails halfway, after clearing or
  // filling some rows, is noticed below.
  for (ruvello::HiScoreRow& row : state.hiScores) row = oldRow;
  const std::optional<ruvello::FileError> error = ruvello::LoadHiScores(state, input.path());
  if (error) {
    for (const ruvello::HiScoreRow& row : state.hiScores) {
      Check(row == oldRow, "a failed load leaves the table as it was");
    }
    const std::string message = error->Message();
    Check(message.find("\"hi.dat\"") != std::string::npos, "the message names hi.dat");
    // A refused file is a valid outcome; the round trip below needs a loaded table.
    return 0;
  }

  for (int row = 1; row <= ruvello::kHiScoreRows; ++row) CheckRow(state.hiScores[row]);
  Check(!ruvello::SaveHiScores(state, saved.path()).has_value(), "what was loaded can be saved");
  ruvello::GameState again;
  const std::optional<ruvello::FileError> reloadError = ruvello::LoadHiScores(again, saved.path());
  // Check aborts with a fixed text only, so the reason has to be printed before it.
  if (reloadError) std::fprintf(stderr, "%s\n", reloadError->Message().c_str());
  Check(!reloadError.has_value(), "what was saved can be loaded");
  Check(again.hiScores == state.hiScores, "saving and loading again keeps every text");
  return 0;
}
