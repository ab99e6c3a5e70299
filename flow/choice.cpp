#include "flow/choice.h"

#include <optional>

#include "computer/players.h"
#include "computer/turn.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "game/categories.h"
#include "game/game.h"
#include "game/scoring.h"
#include "game/sheet.h"

namespace ruvello {

namespace {

// Asks the human whether to keep his entry; true when he answers "No".
bool EntryDeclined(Game& game) {
  game.windows.confirmationWindow.visible = true;
  game.host.showModal(WindowId::ConfirmationWindow);
  return game.state.entryDeclined;
}

}  // namespace

void ChooseCategory(Game& game, int button) {
  MainWindowModel& mainWindow = game.windows.mainWindow;
  if (game.busy > 0 || button < 0 || button >= kCategoriesPerPlayer) return;
  const CategoryInfo& category = kCategories[static_cast<std::size_t>(button)];
  const std::optional<Faces> faces = ThrownFaces(game.state.dice);
  const ScoreSheet* sheet = SheetOf(game.state, game.state.currentPlayer);
  if (!faces || sheet == nullptr || !sheet->isOpen(category.id)) return;
  RecordScore(game, game.state.currentPlayer, Score(category.id, *faces),
              static_cast<std::int16_t>(category.number));
  ShowSums(game, game.state.currentPlayer);
  mainWindow.undoButton.visible = true;
  NextPlayer(game);
  const bool confirm = IsComputerSeat(game, game.state.currentPlayer) && !GameIsOver(game) &&
                       game.state.settings.undoWithComputer;
  if (confirm && EntryDeclined(game)) {
    UndoLastEntry(game);
  } else {
    RunComputerSeats(game);
  }
  if (mainWindow.throwButton.visible) mainWindow.throwFocusRequested = true;
}

void RunComputerSeats(Game& game) {
  const ComputerPlayer& player = PlayerOf(game.state.settings.computerLevel);
  while (IsComputerSeat(game, game.state.currentPlayer) && !GameIsOver(game)) {
    PlayComputerTurn(game, player);
    NextPlayer(game);
  }
}

}  // namespace ruvello
