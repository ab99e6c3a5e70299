#include "tools/sim/play_options.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

namespace ruvello::sim {

namespace {

template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && ptr == end;
}

}  // namespace

std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args,
                                            std::ostream& err) {
  PlayOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--summary") {
      options.summary = true;
      continue;
    }
    if (flag != "--seats" && flag != "--games" && flag != "--seed" && flag != "--dice") {
      err << "ruvello-sim play: unknown option '" << flag << "'\n";
      return std::nullopt;
    }
    if (i + 1 == args.size()) {
      err << "ruvello-sim play: " << flag << " needs a value\n";
      return std::nullopt;
    }
    const std::string& value = args[++i];
    if (flag == "--seats") {
      if (!ParseNumber(value, options.seats) || options.seats < 1 || options.seats > kMaxPlayers) {
        err << "ruvello-sim play: --seats takes 1..4, not '" << value << "'\n";
        return std::nullopt;
      }
    } else if (flag == "--games") {
      if (!ParseNumber(value, options.games) || options.games < 1) {
        err << "ruvello-sim play: --games takes a whole number of at least 1, not '" << value
            << "'\n";
        return std::nullopt;
      }
    } else if (flag == "--seed") {
      std::uint64_t seed = 0;
      if (!ParseNumber(value, seed)) {
        err << "ruvello-sim play: --seed takes a whole number 0.." << UINT64_MAX << ", not '"
            << value << "'\n";
        return std::nullopt;
      }
      options.seed = seed;
    } else {
      options.diceFile = value;
    }
  }
  if (options.seed && options.diceFile) {
    err << "ruvello-sim play: give either --seed or --dice, not both\n";
    return std::nullopt;
  }
  return options;
}

std::optional<std::vector<int>> ReadDiceFaces(std::istream& in, const std::string& path,
                                              std::ostream& err) {
  std::vector<int> faces;
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      int face = 0;
      if (!ParseNumber(word, face) || face < 1 || face > kFaces) {
        err << "ruvello-sim play: " << path << ": line " << lineNumber << ", face "
            << faces.size() + 1 << ": '" << word.substr(0, 20) << "' is not a face 1..6\n";
        return std::nullopt;
      }
      faces.push_back(face);
    }
  }
  return faces;
}

std::optional<std::vector<int>> ReadDiceFile(const std::string& path, std::ostream& err) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err << "ruvello-sim play: cannot open dice file " << path << '\n';
    return std::nullopt;
  }
  return ReadDiceFaces(in, path, err);
}

}  // namespace ruvello::sim
