/*
 * Carries a game from its set-up through entries and turns to its end, changing game.state and
 * appending moves to state.record. An entry takes two calls: EnterDice scores it and leaves the
 * phase at AfterThrow, then PassTurn moves the turn on and clears the dice. TakeBackEntry reverses
 * both at once, from the seat, category and dice kept in state.lastEntry.
 */
#include "game/moves.h"

#include <cstdint>
#include <optional>

#include "game/dice.h"
#include "game/game.h"
#include "game/scoring.h"
#include "game/seats.h"
#include "game/sheet.h"

namespace ruvello {

bool BeginGame(Game& game, const std::vector<std::string>& names) {
  if (names.empty() || names.size() > static_cast<std::size_t>(kMaxPlayers)) return false;
  GameState& state = game.state;
  // ClearSheet sets the phase to NoGame and every stock to 0, so it must come before the phase and
  // seat 1's throws are set.
  ClearSheet(game);
  ++state.moves;
  state.playerNames = {};
  for (std::size_t seat = 1; seat <= names.size(); ++seat) {
    state.playerNames[static_cast<int>(seat)] = names[seat - 1];
  }
  state.playerCount = static_cast<int>(names.size());
  state.phase = Phase::BeforeThrow;
  state.currentPlayer = 1;
  state.throwsLeft[1] = kThrowsPerTurn;
  state.record = {{names, state.settings.computerLevel, state.settings.undoWithComputer}, {}};
  return true;
}

bool EnterDice(Game& game, Category category) {
  GameState& state = game.state;
  if (state.phase != Phase::AfterThrow) return false;
  const std::optional<Faces> faces = ThrownFaces(state.dice);
  const int seat = state.currentPlayer;
  const int score = faces ? Score(category, *faces) : 0;
  if (!faces || !RecordScore(game, seat, score, category)) return false;
  ShowSums(game, state.currentPlayer);
  // A human's entry may be taken back until the next throw; a computer's never is.
  if (!IsComputerSeat(state, seat)) state.lastEntry = LastEntry{seat, category, state.dice};
  state.record.moves.emplace_back(EntryMove{seat, category, score});
  return true;
}

bool PassTurn(Game& game) {
  GameState& state = game.state;
  state.marked.fill(false);
  state.phase = Phase::BeforeThrow;
  ++state.currentPlayer;
  if (state.currentPlayer > state.playerCount) state.currentPlayer = 1;
  // Added, not set: throws a seat left unused stay in its stock, so 2 left over become 2 +
  // kThrowsPerTurn.
  state.throwsLeft[state.currentPlayer] += kThrowsPerTurn;
  ClearDice(game);
  // GameIsOver looks at the seat now on turn, so it is asked after the turn has moved. With two
  // seats, seat 2's last entry brings back seat 1, whose sheet is then full.
  if (!GameIsOver(game)) return false;
  // A finished game cannot be reopened by Undo: it would be placed in the list twice.
  state.phase = Phase::GameOver;
  state.lastEntry.reset();
  ++state.gamesEnded;
  return true;
}

bool TakeBackEntry(Game& game) {
  GameState& state = game.state;
  if (!state.lastEntry) return false;
  const LastEntry entry = *state.lastEntry;
  state.lastEntry.reset();
  ++state.moves;
  // The seat that got the turn gives back the throws it got with it.
  state.throwsLeft[state.currentPlayer] -= kThrowsPerTurn;
  state.currentPlayer = static_cast<std::int16_t>(entry.seat);
  SheetOf(state, entry.seat)->takeBack(entry.category);
  ShowSums(game, state.currentPlayer);
  state.phase = Phase::AfterThrow;
  state.dice = entry.dice;
  state.record.moves.emplace_back(UndoMove{});
  return true;
}

bool HoldDice(Game& game, const ByDie<bool>& held) {
  GameState& state = game.state;
  // Equal holds are refused too, which keeps a HoldMove that changes nothing out of the record.
  if (state.phase != Phase::AfterThrow || state.held == held) return false;
  state.held = held;
  state.record.moves.emplace_back(HoldMove{held});
  return true;
}

void RecordAnswer(Game& game, bool keep) {
  game.state.record.moves.emplace_back(AnswerMove{keep});
}

void RecordHintAsked(Game& game) {
  game.state.record.moves.emplace_back(HintMove{});
}

}  // namespace ruvello
