#include "flow/choice.h"

#include <optional>

#include "computer/players.h"
#include "computer/turn.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "game/categories.h"
#include "game/game.h"
#include "game/scoring.h"
#include "game/seats.h"
#include "game/sheet.h"

namespace ruvello {

bool ChooseCategory(Game& game, Category category) {
  if (game.busy > 0 || game.state.phase != Phase::AfterThrow) return false;
  const std::optional<Faces> faces = ThrownFaces(game.state.dice);
  const ScoreSheet* sheet = SheetOf(game.state, game.state.currentPlayer);
  if (!faces || sheet == nullptr || !sheet->isOpen(category)) return false;
  const int seat = game.state.currentPlayer;
  const DiceFaces dice = game.state.dice;
  if (!RecordScore(game, seat, Score(category, *faces), category)) return false;
  ShowSums(game, game.state.currentPlayer);
  // A human's entry may be taken back until the next throw; a computer's never is.
  game.state.lastEntry = LastEntry{seat, category, dice};
  NextPlayer(game);
  const bool confirm = IsComputerSeat(game.state, game.state.currentPlayer) && !GameIsOver(game) &&
                       game.state.settings.undoWithComputer;
  if (confirm && !game.host.confirmEntry()) {
    UndoLastEntry(game);
  } else {
    RunComputerSeats(game);
  }
  return true;
}

void RunComputerSeats(Game& game) {
  const ComputerPlayer& player = PlayerOf(game.state.settings.computerLevel);
  while (IsComputerSeat(game.state, game.state.currentPlayer) && !GameIsOver(game)) {
    PlayComputerTurn(game, player);
    NextPlayer(game);
  }
}

}  // namespace ruvello
