#include <charconv>
#include <ostream>

#include "game/categories.h"
#include "game/scoring.h"
#include "tools/sim/commands.h"

namespace ruvello::sim {

namespace {

bool ParseFace(const std::string& text, int& face) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, face);
  return error == std::errc() && ptr == end && face >= 1 && face <= kFaces;
}

}  // namespace

int RunScore(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != kDiceCount) {
    err << "ruvello-sim score: expected six faces 1..6, got " << args.size() << " arguments\n";
    return kUsageError;
  }
  Faces faces{};
  for (int die = 1; die <= kDiceCount; ++die) {
    int& face = faces[static_cast<std::size_t>(die - 1)];
    if (!ParseFace(args[die - 1], face)) {
      err << "ruvello-sim score: face " << die << " is '" << args[die - 1]
          << "', not a number 1..6\n";
      return kUsageError;
    }
  }
  for (const CategoryInfo& category : kCategories) {
    out << category.button << '\t' << category.caption << '\t' << Score(category.id, faces) << '\n';
  }
  return 0;
}

}  // namespace ruvello::sim
