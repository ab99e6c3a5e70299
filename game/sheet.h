#pragma once

#include <cstdint>

#include "game/categories.h"
#include "game/score_sheet.h"
#include "game/state.h"

namespace ruvello {

struct Game;
struct GameState;

// The sheet of seat 1..4, or nullptr for any other number.
ScoreSheet* SheetOf(GameState& state, int player);
const ScoreSheet* SheetOf(const GameState& state, int player);

// Enters a score in an open category of the player's sheet; refused (false) for a filled one or
// a seat that plays no sheet.
bool RecordScore(Game& game, int player, int score, Category category);

// From now on the player's sheet shows its Sum, Bonus and Total sum. They are worked out from
// the entries whenever they are read: nothing is summed here.
void ShowSums(Game& game, std::int16_t player);

// The used categories of the seat whose turn it is (whose open categories the buttons show).
std::int16_t CountUsedCategories(const Game& game);

// The seat whose turn it is has filled all its categories: the game is over.
bool GameIsOver(const Game& game);

// Empties every seat's sheet and resets holds and throws: no game is on.
void ClearSheet(Game& game);

}  // namespace ruvello
