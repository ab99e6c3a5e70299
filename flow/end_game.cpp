#include "flow/end_game.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "flow/kept_game.h"
#include "game/categories.h"
#include "game/game.h"
#include "game/sheet.h"
#include "game/text.h"
#include "store/hiscores.h"

namespace ruvello {

namespace {

struct SeatResult {
  std::optional<std::int64_t> total;  // the Total sum of a seat that played
  std::string name;
};

// Puts a total into the table if it beats the last row, below equal scores already there;
// true when it did.
bool Place(HiScoreTable& rows, std::int64_t total, const std::string& name) {
  if (total <= rows[kHiScoreRows].points) return false;
  rows[kHiScoreRows] = {total, name, std::nullopt};
  // The new row moves up past every row that scores less.
  for (int j = kHiScoreRows; j >= 2; --j) {
    if (rows[j - 1].points >= total) break;
    std::swap(rows[j - 1], rows[j]);
  }
  return true;
}

// A place won is on disk as soon as the game ends, not only at "&Exit": a close box, a crash
// or a power cut afterwards loses none. A failure is told (unless the start-up has already
// said that nothing can be kept) and play goes on; the next game's end or "&Exit" tries again.
void KeepPlaces(Game& game) {
  if (game.dataFolder.empty()) return;
  const std::optional<FileError> error =
      SaveHiScoreTable(game.state.hiScoresOnDisk, game.dataFolder);
  if (error && !game.hiScoresCannotBeKept) game.host.showFileError(error->Message());
}

// The place to announce: the row above the first row that scores less, or 0 for none.
int PlaceOf(const HiScoreTable& rows, std::int64_t total) {
  for (int j = 1; j <= kHiScoreRows; ++j) {
    if (rows[j].points < total) return j - 1;
  }
  return 0;
}

}  // namespace

void EndGame(Game& game) {
  std::array<SeatResult, kMaxPlayers> seats{};  // by seat - 1
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    const ScoreSheet& sheet = *SheetOf(game.state, seat);
    seats[static_cast<std::size_t>(seat - 1)] = {
        seat <= game.state.playerCount ? std::optional<std::int64_t>(sheet.total()) : std::nullopt,
        game.state.playerNames[seat]};
  }
  bool placed = false;
  for (const SeatResult& seat : seats) {
    if (!seat.total) continue;
    placed = Place(game.state.hiScores, *seat.total, seat.name) || placed;
    Place(game.state.hiScoresOnDisk, *seat.total, seat.name);
  }
  if (placed) KeepPlaces(game);
  // The game is over once its places are kept, before anyone has read of them: a close or a
  // crash during the announcements leaves no unfinished game behind (once it is in the history).
  EndKeptGame(game);
  // All placings come first, so every announced place counts the whole game. The list is read
  // again for every seat: nothing may be assumed about it after a window.
  for (const SeatResult& seat : seats) {
    if (!seat.total) continue;
    const int place = PlaceOf(game.state.hiScores, *seat.total);
    if (place == 0) continue;
    game.host.announce(Filled(Translated("Game", "Player:%1 reached the %2 place!"),
                              {seat.name, std::to_string(place)}));
  }
}

}  // namespace ruvello
