#include "flow/turn.h"

#include "flow/hint.h"
#include "game/categories.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/sheet.h"

namespace ruvello {

namespace {

enum class KeyAction { None, Throw, Hold, Hint };

// The game's keys, for KeyTyped and IsGameKey alike.
KeyAction ActionOf(char character) {
  if (character == 'k' || character == 'K') return KeyAction::Throw;
  if (character >= '1' && character <= '6') return KeyAction::Hold;
  if (character == 'h' || character == 'H') return KeyAction::Hint;
  return KeyAction::None;
}

}  // namespace

void HumanThrow(Game& game) {
  if (game.busy > 0) return;
  const GameState& state = game.state;
  const bool onTurn = state.phase == Phase::BeforeThrow || state.phase == Phase::AfterThrow;
  if (!onTurn || state.throwsLeft[state.currentPlayer] <= 0) return;
  game.windows.mainWindow.resetHoldEnabled = true;
  ThrowFromStock(game);
}

void ToggleHold(Game& game, int die) {
  if (game.busy > 0 || die < 1 || die > kDiceCount) return;
  GameState& state = game.state;
  if (state.phase != Phase::AfterThrow) return;
  state.held[die] = !state.held[die];
}

void ResetHolds(Game& game) {
  if (game.busy > 0) return;
  game.state.held.fill(false);
}

void UndoLastEntry(Game& game) {
  GameState& state = game.state;
  if (game.busy > 0 || !state.lastEntry) return;
  const LastEntry entry = *state.lastEntry;
  state.lastEntry.reset();
  game.windows.hintWindow = {};
  // The seat that got the turn gives back the throws it got with it.
  state.throwsLeft[state.currentPlayer] -= kThrowsPerTurn;
  state.currentPlayer = static_cast<std::int16_t>(entry.seat);
  SheetOf(state, entry.seat)->takeBack(entry.category);
  ShowSums(game, state.currentPlayer);
  state.phase = Phase::AfterThrow;
  state.dice = entry.dice;
}

bool IsGameKey(char character) {
  return ActionOf(character) != KeyAction::None;
}

void KeyTyped(Game& game, char character) {
  switch (ActionOf(character)) {
    case KeyAction::Throw:
      HumanThrow(game);
      return;
    case KeyAction::Hold:
      ToggleHold(game, character - '0');
      return;
    case KeyAction::Hint:
      ShowHint(game);
      return;
    case KeyAction::None:
      return;
  }
}

}  // namespace ruvello
