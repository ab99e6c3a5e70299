#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "game/constants.h"
#include "game/settings.h"

namespace ruvello::sim {

// What `ruvello-sim play` was asked to do.
struct PlayOptions {
  int seats = kMaxPlayers;
  long long games = 1;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> diceFile;
  bool summary = false;
  ComputerLevel computer = ComputerLevel::Classic;
  std::optional<std::string> recordFolder;  // where each game's record is written
};

// Reads the options after `play`; on a mistake writes one line to `err` and returns nothing.
std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args,
                                            std::ostream& err);

// The faces of a dice file, whitespace-separated, one per die drawn; a word that is not a face
// 1..6 is reported on one line of `err` with its place. `path` names the file in messages.
std::optional<std::vector<int>> ReadDiceFaces(std::istream& in, const std::string& path,
                                              std::ostream& err);
// ReadDiceFaces of the file at `path`, or one line on `err` when it is no file, is larger than
// a dice file may be, or cannot be read.
std::optional<std::vector<int>> ReadDiceFile(const std::string& path, std::ostream& err);

}  // namespace ruvello::sim
