/*
 * Turns the human player's input into changes of the game. The four actions do nothing while a
 * busy section is open and save through KeepGame only after a change; KeyTyped routes a typed
 * character to a throw or a hold.
 */
#include "flow/turn.h"

#include "flow/kept_game.h"

#include "game/categories.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/moves.h"
#include "game/sheet.h"

namespace ruvello {

void HumanThrow(Game& game) {
  if (game.busy > 0) return;
  const GameState& state = game.state;
  const bool onTurn = state.phase == Phase::BeforeThrow || state.phase == Phase::AfterThrow;
  // ThrowFromStock refuses on these same conditions, so past this line it does throw and the save
  // is due.
  if (!onTurn || state.throwsLeft[state.currentPlayer] <= 0) return;
  ThrowFromStock(game);
  KeepGame(game);
}

void ToggleHold(Game& game, int die) {
  if (game.busy > 0 || die < 1 || die > kDiceCount) return;
  // HoldDice takes the whole set of holds, so one die is flipped in a copy.
  ByDie<bool> held = game.state.held;
  held[die] = !held[die];
  if (HoldDice(game, held)) KeepGame(game);
}

void ResetHolds(Game& game) {
  if (game.busy == 0 && HoldDice(game, ByDie<bool>{})) KeepGame(game);
}

void UndoLastEntry(Game& game) {
  if (game.busy == 0 && TakeBackEntry(game)) KeepGame(game);
}

GameKey GameKeyOf(char character) {
  if (character == 'k' || character == 'K') return GameKey::Throw;
  if (character >= '1' && character <= '6') return GameKey::Hold;
  if (character == 'h' || character == 'H') return GameKey::Hint;
  return GameKey::None;
}

void KeyTyped(Game& game, char character) {
  switch (GameKeyOf(character)) {
    case GameKey::Throw:
      HumanThrow(game);
      return;
    case GameKey::Hold:
      // The digit becomes the die's number: '4' - '0' is 4.
      ToggleHold(game, character - '0');
      return;
    case GameKey::Hint:
    case GameKey::None:
      return;
  }
}

}  // namespace ruvello
