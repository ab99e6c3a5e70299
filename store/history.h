#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/record.h"
#include "store/file_error.h"

namespace ruvello {

// The finished games, kept in the data folder for the statistics and the review of old games:
// one game a line, its record as in game.json with when it ended and its review's sums, the
// oldest first.
//   {"ended":"2026-12-31T18:04:11Z","sums":[{"luck":12.3,"cost":4.56,"decisions":41},...],
//    "format":1,"seats":["Eva","D2"],...,"moves":[...]}
inline constexpr const char* kHistoryFileName = "history.jsonl";
// The games kept: the oldest go once there are more.
inline constexpr std::size_t kHistoryGames = 1000;
// A thousand four-seat games with every hint asked come to some 60 MB.
inline constexpr std::size_t kMaxHistoryBytes = std::size_t{96} << 20;

// What the review of a game made of a seat when the game ended: kept with the game, so that the
// statistics need not review every game again.
struct ReviewedSums {
  double luck = 0;
  double cost = 0;
  int decisions = 0;

  bool operator==(const ReviewedSums&) const = default;
};

struct PlayedGame {
  std::string ended;  // UTC, "2026-12-31T18:04:11Z"
  GameRecord record;
  std::vector<ReviewedSums> sums;  // by seat; none when the game was not reviewed

  bool operator==(const PlayedGame&) const = default;
};

// What the history holds. A line that cannot be read (the last one cut short by a crash or a
// full disk, or one changed by hand) is skipped and counted, never the whole history lost.
struct History {
  std::vector<PlayedGame> games;
  std::size_t linesSkipped = 0;
  std::string firstSkipped;        // "line 12: it is no JSON text"
  std::optional<FileError> error;  // the file could not be read at all; no file is no error
};
History ReadHistory(const std::filesystem::path& folder);
// The same of a history file named as it is.
History ReadHistoryFile(const std::filesystem::path& file);

// Adds the game at the end: the line is appended, so that the games before it are never at
// stake; a line cut short before is closed first. Once more than kHistoryGames (and a tenth)
// are kept, the file is replaced atomically by its last kHistoryGames.
std::optional<FileError> AddToHistory(const std::filesystem::path& folder, const PlayedGame& game);

// Now as the history writes it: "2026-12-31T18:04:11Z".
std::string TimeNow();

}  // namespace ruvello
