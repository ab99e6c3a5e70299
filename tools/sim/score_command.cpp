/*
 * Scores six faces given as arguments in every category, printing one tab-separated line for each
 * with its number, caption and score.
 */
#include <cstdint>
#include <optional>
#include <ostream>

#include "game/categories.h"
#include "game/scoring.h"
#include "tools/common/options.h"
#include "tools/sim/commands.h"

namespace ruvello::sim {

int RunScore(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != kDiceCount) {
    err << "ruvello-sim score: expected six faces 1..6, got " << args.size() << " arguments\n";
    return kUsageError;
  }
  Faces faces{};
  for (int die = 1; die <= kDiceCount; ++die) {
    // `die` counts from 1 for the message, hence the - 1 on both indexes. A bad face ends the
    // command before any score is printed.
    const std::optional<std::uint64_t> face = tools::WholeNumberIn(args[die - 1], 1, kFaces);
    if (!face) {
      err << "ruvello-sim score: face " << die << " is '" << args[die - 1]
          << "', not a number 1..6\n";
      return kUsageError;
    }
    faces[static_cast<std::size_t>(die - 1)] = static_cast<int>(*face);
  }
  for (const CategoryInfo& category : kCategories) {
    out << static_cast<int>(category.id) << '\t' << category.caption << '\t'
        << Score(category.id, faces) << '\n';
  }
  return 0;
}

}  // namespace ruvello::sim
