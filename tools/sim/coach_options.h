#pragma once

#include <cstddef>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "computer/coach.h"
#include "game/categories.h"

namespace ruvello::sim {

// What `ruvello-sim coach --help` prints: the options and the position's format.
extern const char* const kCoachHelp;

// What `ruvello-sim coach` was asked about.
struct CoachOptions {
  CoachPosition position;
  std::optional<std::size_t> top;  // only the best N options (and the best entry and throw)
};

// A position as given, part by part, before it is checked as a whole.
struct PositionParts {
  std::map<Category, int> entries;
  std::optional<int> throwsLeft;
  std::optional<std::vector<int>> dice;      // faces of dice 1..6; given empty: none thrown yet
  std::optional<std::vector<int>> heldDice;  // die numbers 1..6
};

// Reads the options after `coach` (and the position file they name); on a mistake writes one
// line to `err` and returns nothing.
std::optional<CoachOptions> ParseCoachOptions(const std::vector<std::string>& args,
                                              std::ostream& err);

// The parts of a position file's JSON text; a mistake goes to `err` on one line that names the
// file by `path`.
std::optional<PositionParts> ReadPositionJson(std::string_view text, const std::string& path,
                                              std::ostream& err);

// The position the parts make, checked: every entry a score its category can have, a stock
// the rules allow with so many categories filled, six faces or none, held dice only with them.
std::optional<CoachPosition> PositionOf(const PositionParts& parts, std::ostream& err);

}  // namespace ruvello::sim
