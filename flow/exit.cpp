/*
 * Chains the three saves through one optional error: the first failure skips the saves after it,
 * so at most one message is shown.
 */
#include "flow/exit.h"

#include <optional>

#include "game/game.h"
#include "store/computer_players.h"
#include "store/hiscores.h"
#include "store/settings.h"

namespace ruvello {

bool SaveOnExit(Game& game, const std::filesystem::path& folder) {
  std::optional<FileError> error = SaveHiScores(game.state, folder);
  if (!error) error = SaveSettings(game, folder);
  if (!error) error = SaveComputerPlayers(game, folder);
  if (error) {
    game.host.showFileError(error->Message());
    return false;
  }
  return true;
}

}  // namespace ruvello
