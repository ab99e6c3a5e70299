#include "flow/exit.h"

#include <optional>
#include <string>

#include "flow/kept_game.h"
#include "game/game.h"
#include "store/computer_players.h"
#include "store/hiscores.h"
#include "store/settings.h"

namespace ruvello {

// Each file on its own: a protected hi.dat is no reason to lose the settings.
bool SaveOnExit(Game& game, const std::filesystem::path& folder) {
  FinishKeptGame(game);
  std::string messages;
  for (const std::optional<FileError>& error :
       {SaveHiScores(game.state, folder), SaveSettings(game, folder),
        SaveComputerPlayers(game, folder)}) {
    if (!error) continue;
    if (!messages.empty()) messages += "\n\n";
    messages += error->Message();
  }
  if (messages.empty()) return true;
  game.host.showFileError(messages);
  return false;
}

}  // namespace ruvello
