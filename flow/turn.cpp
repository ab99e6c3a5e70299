#include "flow/turn.h"

#include "flow/hint.h"
#include "game/categories.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/sheet.h"

namespace ruvello {

void HumanThrow(Game& game, ThrowRequest request) {
  if (game.busy > 0) return;
  MainWindowModel& mainWindow = game.windows.mainWindow;
  if (request == ThrowRequest::Key &&
      (!mainWindow.throwButton.visible || !mainWindow.throwButton.enabled)) {
    return;
  }
  // Before the first game no seat is on turn, and nobody has a stock.
  const int seat = game.state.currentPlayer;
  if (seat < 1 || game.state.throwsLeft[seat] <= 0) return;
  mainWindow.resetHoldButton.enabled = true;
  ThrowFromStock(game);
}

void ToggleHold(Game& game, int die) {
  if (game.busy > 0 || die < 1 || die > kDiceCount) return;
  GameState& state = game.state;
  if (!state.diceThrown) return;
  state.held[die] = !state.held[die];
}

void ResetHolds(Game& game) {
  if (game.busy > 0) return;
  game.state.held.fill(false);
}

void UndoLastEntry(Game& game) {
  GameState& state = game.state;
  if (game.busy > 0 || SheetOf(state, state.undoPlayer) == nullptr) return;
  MainWindowModel& mainWindow = game.windows.mainWindow;
  mainWindow.undoButton.visible = false;
  game.windows.hintWindow = {};
  state.throwsLeft[state.currentPlayer] -= kThrowsPerTurn;
  state.currentPlayer = static_cast<std::int16_t>(state.undoPlayer);
  SheetOf(state, state.undoPlayer)->takeBack(CategoryOfRow(state.undoCategory));
  ShowSums(game, state.currentPlayer);
  state.diceThrown = true;
  state.dice = state.undoDice;
}

void KeyTyped(Game& game, char character) {
  if (character == 'k' || character == 'K') {
    HumanThrow(game, ThrowRequest::Key);
  } else if (character >= '1' && character <= '6') {
    ToggleHold(game, character - '0');
  } else if (character == 'h' || character == 'H') {
    ShowHint(game);
  }
}

}  // namespace ruvello
