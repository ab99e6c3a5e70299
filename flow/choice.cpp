#include "flow/choice.h"

#include <optional>

#include "computer/coach.h"
#include "computer/players.h"
#include "computer/turn.h"
#include "flow/kept_game.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "game/categories.h"
#include "game/game.h"
#include "game/moves.h"
#include "game/scoring.h"
#include "game/seats.h"
#include "game/sheet.h"

namespace ruvello {

bool ChooseCategory(Game& game, Category category) {
  if (game.busy > 0 || !EnterDice(game, category)) return false;
  const int seat = game.state.currentPlayer;
  // A kept game is reviewed at its end, on the keeper's thread: its seats' end games are solved
  // ahead, behind the play, for that and for the hints. A game that keeps nothing (the
  // simulation, the soak, the tests) solves one only when it is asked for advice.
  if (!game.dataFolder.empty()) {
    PrepareAdvice(*SheetOf(game.state, seat), game.state.throwsLeft[seat]);
  }
  NextPlayer(game);
  KeepGame(game);
  const bool confirm = IsComputerSeat(game.state, game.state.currentPlayer) && !GameIsOver(game) &&
                       game.state.settings.undoWithComputer;
  const bool keep = !confirm || game.host.confirmEntry();
  if (confirm) RecordAnswer(game, keep);
  if (keep) {
    RunComputerSeats(game);
  } else {
    UndoLastEntry(game);
  }
  return true;
}

void RunComputerSeats(Game& game) {
  const ComputerPlayer& player = PlayerOf(game.state.settings.computerLevel);
  while (IsComputerSeat(game.state, game.state.currentPlayer) && !GameIsOver(game)) {
    PlayComputerTurn(game, player);
    NextPlayer(game);
    KeepGame(game);
  }
}

}  // namespace ruvello
