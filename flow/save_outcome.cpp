/*
 * Remembers told failures in filesToldUnsaved: a good save erases the file's name, so the next
 * failure inserts it anew and is told.
 */
#include "flow/save_outcome.h"

#include "game/game.h"

namespace ruvello {

void TellSaveOutcome(Game& game, const std::string& fileName, const std::optional<FileError>& error,
                     const std::string& consequence) {
  if (!error) {
    game.filesToldUnsaved.erase(fileName);
    return;
  }
  if (!game.filesToldUnsaved.insert(fileName).second) return;
  game.host.showFileError(error->Message() + "\n" + consequence);
}

}  // namespace ruvello
