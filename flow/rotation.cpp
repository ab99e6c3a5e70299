/*
 * Starts games and passes the turn. OpenSetup hands the names it is given to StartGameOf, which
 * saves the new game and then lets computer seats play. NextPlayer runs EndGame when PassTurn
 * reports the end.
 */
#include "flow/rotation.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "flow/choice.h"
#include "flow/end_game.h"
#include "flow/kept_game.h"
#include "game/categories.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/moves.h"
#include "game/sheet.h"
#include "store/last_players.h"

namespace ruvello {

namespace {

constexpr std::size_t kNameLength = 3;

}  // namespace

// Counts lead bytes and takes their continuation bytes along, so no character is split: for "Zoë"
// and a count of 3, end stops at 4 bytes. A shorter text comes back whole.
std::string FirstCodePoints(const std::string& text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) {
    ++end;
    // Continuation bytes 10xxxxxx belong to the character just taken.
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

bool OpenSetup(Game& game) {
  const std::optional<std::vector<std::string>> names = game.host.askPlayers();
  return names && StartGameOf(game, *names);
}

std::vector<std::string> PlayersFromFields(const std::array<std::string, kMaxPlayers>& fields) {
  std::vector<std::string> names;
  for (const std::string& field : fields) {
    // A gap ends the list: "Eva", "", "Bob" gives Eva alone.
    if (field.empty()) break;
    names.push_back(FirstCodePoints(field, kNameLength));
  }
  return names;
}

bool StartGameOf(Game& game, const std::vector<std::string>& names) {
  // No names start no game, and the last game's names stay on its sheet.
  if (!BeginGame(game, names)) return false;
  KeepLastPlayers(game, names);
  KeepGame(game);
  RunComputerSeats(game);
  return true;
}

void KeepLastPlayers(Game& game, const std::vector<std::string>& names) {
  game.lastPlayers = names;
  if (!game.dataFolder.empty()) (void)SaveLastPlayers(names, game.dataFolder);
}

void NextPlayer(Game& game) {
  if (PassTurn(game)) EndGame(game);
}

}  // namespace ruvello
