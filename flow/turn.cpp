#include "flow/turn.h"

#include "game/categories.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/sheet.h"

namespace ruvello {

void HumanThrow(Game& game, ThrowRequest request) {
  if (game.busy > 0) return;
  MainWindowModel& form = game.windows.mainWindow;
  if (request == ThrowRequest::Key && (!form.throwButton.visible || !form.throwButton.enabled)) {
    return;
  }
  // The seat's own stock decides, whatever the label shows: it can never go below 0.
  if (form.throwsLeftLabel.caption.value() == 0 ||
      game.state.throwsLeft[game.state.currentPlayer] <= 0) {
    return;
  }
  form.undoButton.visible = false;
  form.resetHoldButton.enabled = true;
  ThrowDice(game);
  --game.state.throwsLeft[game.state.currentPlayer];
  ShowThrowsLeft(game);
}

void ToggleHold(Game& game, int die) {
  if (game.busy > 0 || die < 1 || die > kDiceCount) return;
  GameState& state = game.state;
  if (state.diceThrown != 1) return;
  if (state.held[die] == 0) {
    state.held[die] = 1;
    ShowDie(game, die);
  } else if (state.held[die] == 1) {
    state.held[die] = 0;
    ShowDie(game, die);
  }
}

void ResetHolds(Game& game) {
  if (game.busy > 0) return;
  for (int die = 1; die <= kDiceCount; ++die) {
    game.state.held[die] = 0;
    ShowDie(game, die);
  }
}

void UndoLastEntry(Game& game) {
  GameState& state = game.state;
  if (game.busy > 0 || PlayerColumn(game.windows.mainWindow, state.undoPlayer) == nullptr) return;
  MainWindowModel& form = game.windows.mainWindow;
  form.undoButton.visible = false;
  state.throwsLeft[state.currentPlayer] -= kThrowsPerTurn;
  form.namePanels[state.currentPlayer - 1].backColour = kDarkGrey;
  state.currentPlayer = static_cast<std::int16_t>(state.undoPlayer);
  form.namePanels[state.currentPlayer - 1].backColour = kCyan;
  ShowThrowsLeft(game);
  ScoreColumn& column = *PlayerColumn(form, state.undoPlayer);
  column[state.undoCategory].caption.clear();
  ShowOpenCategories(game, state.currentPlayer);
  const int sum = SumOfRows(column, kOnes, kSixes);
  column[kSumRow].caption.SetNumber(sum);
  if (sum > kBonusThreshold) {
    column[kBonusRow].caption.SetNumber(kBonusAmount);
  } else {
    column[kBonusRow].caption.clear();
  }
  column[kTotalRow].caption.SetNumber(SumOfRows(column, kSumRow, kZumbo));
  state.diceThrown = 1;
  for (int die = 1; die <= kDiceCount; ++die) {
    state.dice[die] = state.undoDice[die];
    ShowDie(game, die);
  }
}

void KeyTyped(Game& game, char character) {
  if (character == 'k' || character == 'K') {
    HumanThrow(game, ThrowRequest::Key);
  } else if (character >= '1' && character <= '6') {
    ToggleHold(game, character - '0');
  }
}

}  // namespace ruvello
