/*
 * Turns the words after `play` into a PlayOptions, and a dice file into a list of faces. Parsing
 * only stores the dice file's path; ReadDiceFile opens it when called and hands the text to
 * ReadDiceFaces, which works on any stream. A failure takes the same form in each function: one
 * line on `err` beginning "ruvello-sim play: " and an empty optional, so a caller gets a complete
 * result or none.
 */
#include "tools/sim/play_options.h"

#include <cstdint>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "tools/common/options.h"
#include "tools/sim/input_file.h"

namespace ruvello::sim {

std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args,
                                            std::ostream& err) {
  PlayOptions options;
  // The entries write straight into `options`, so a successful parse has already filled it in, and
  // an option that is not given keeps its default from PlayOptions.
  const std::vector<tools::Option> known = {
      tools::Switch("--summary", options.summary),
      tools::WholeNumber("--seats", "1..4", 1, kMaxPlayers, options.seats),
      tools::WholeNumber("--games", "a whole number of at least 1", 1LL,
                         std::numeric_limits<long long>::max(), options.games),
      tools::Value("--seed", "a whole number 0.." + std::to_string(UINT64_MAX),
                   [&options](const std::string& value) {
                     // An empty result does two jobs: it leaves the seed unset and makes the
                     // callback return false.
                     options.seed = tools::WholeNumberIn(value, 0, UINT64_MAX);
                     return options.seed.has_value();
                   }),
      tools::Value("--computer", "classic, strong or expert",
                   [&options](const std::string& value) {
                     if (value == "classic") options.computer = ComputerLevel::Classic;
                     if (value == "strong") options.computer = ComputerLevel::Strong;
                     if (value == "expert") options.computer = ComputerLevel::Expert;
                     // An unknown word leaves the level as it was, so the answer must come from
                     // the word and not from options.computer.
                     return value == "classic" || value == "strong" || value == "expert";
                   }),
      tools::Value("--dice", "a file",
                   [&options](const std::string& value) {
                     options.diceFile = value;
                     return true;
                   }),
      tools::Value("--record", "a folder",
                   [&options](const std::string& value) {
                     options.recordFolder = value;
                     return true;
                   }),
  };
  if (const std::optional<std::string> mistake = tools::ParseOptions(args, known)) {
    err << "ruvello-sim play: " << *mistake << '\n';
    return std::nullopt;
  }
  // Tested after the whole list is parsed, so the order of the two options does not matter.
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
  // Lines matter only for the place given in a message; blank ones add no faces.
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      const std::optional<std::uint64_t> face = tools::WholeNumberIn(word, 1, kFaces);
      if (!face) {
        err << "ruvello-sim play: " << path << ": line " << lineNumber << ", face "
            << faces.size() + 1 << ": '" << word.substr(0, 20) << "' is not a face 1..6\n";
        return std::nullopt;
      }
      faces.push_back(static_cast<int>(*face));
    }
  }
  return faces;
}

std::optional<std::vector<int>> ReadDiceFile(const std::string& path, std::ostream& err) {
  // A game takes at most 1,440 faces (four seats, twenty turns of three throws of six dice),
  // 2,880 bytes as "F " pairs: 32 MiB holds over 11,000 such games, more than anyone replays,
  // and its faces fit in memory many times over.
  constexpr std::size_t kMaxDiceFileBytes = std::size_t{32} * 1024 * 1024;
  std::string problem;
  const std::optional<std::string> text =
      ReadInputFile("dice file", path, kMaxDiceFileBytes, problem);
  if (!text) {
    err << "ruvello-sim play: " << problem << '\n';
    return std::nullopt;
  }
  std::istringstream in(*text);
  return ReadDiceFaces(in, path, err);
}

}  // namespace ruvello::sim
