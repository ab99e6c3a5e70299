/*
 * Finds a seat's sheet in the game state and makes the changes and checks that the moves of a game
 * need on it. The other functions reach a single sheet through SheetOf, which turns seats 1 to 4
 * into indexes 0 to 3.
 */
#include "game/sheet.h"

#include "game/categories.h"
#include "game/game.h"

namespace ruvello {

ScoreSheet* SheetOf(GameState& state, int player) {
  if (player < 1 || player > kMaxPlayers) return nullptr;
  return &state.sheets[static_cast<std::size_t>(player - 1)];
}

const ScoreSheet* SheetOf(const GameState& state, int player) {
  // The cast lets both overloads share one lookup; nothing is written, and the result is const
  // again.
  return SheetOf(const_cast<GameState&>(state), player);
}

bool RecordScore(Game& game, int player, int score, Category category) {
  ScoreSheet* sheet = SheetOf(game.state, player);
  if (sheet == nullptr || !sheet->isOpen(category)) return false;
  sheet->enter(category, score);
  ++game.state.moves;
  return true;
}

void ShowSums(Game& game, std::int16_t player) {
  if (ScoreSheet* sheet = SheetOf(game.state, player)) sheet->showSums();
}

std::int16_t CountUsedCategories(const Game& game) {
  const ScoreSheet* sheet = SheetOf(game.state, game.state.currentPlayer);
  return static_cast<std::int16_t>(sheet != nullptr ? sheet->usedCount() : 0);
}

bool GameIsOver(const Game& game) {
  return CountUsedCategories(game) == kCategoriesPerPlayer;
}

// Player names, the dice and the record stay as they are; BeginGame replaces the names and the
// record.
void ClearSheet(Game& game) {
  GameState& state = game.state;
  state.phase = Phase::NoGame;
  state.lastEntry.reset();
  state.held.fill(false);
  for (int player = 1; player <= kMaxPlayers; ++player) state.throwsLeft[player] = 0;
  for (ScoreSheet& sheet : state.sheets) sheet.clear();
}

}  // namespace ruvello
