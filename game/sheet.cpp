#include "game/sheet.h"

#include <utility>

#include "game/categories.h"
#include "game/game.h"

namespace ruvello {

int SumOfRows(const ScoreColumn& column, int first, int last) {
  int sum = 0;
  for (int row = first; row <= last; ++row) sum += column[row].caption.value();
  return sum;
}

void RecordScore(Game& game, int player, int score, std::int16_t category) {
  GameState& state = game.state;
  state.undoPlayer = player;
  state.undoCategory = category;
  state.undoDice = state.dice;
  if (ScoreColumn* column = PlayerColumn(game.windows.mainWindow, player)) {
    (*column)[category].caption.SetNumber(score);
  }
}

void UpdateSums(Game& game, std::int16_t player) {
  ScoreColumn* column = PlayerColumn(game.windows.mainWindow, player);
  if (column == nullptr) return;
  const int sum = SumOfRows(*column, kOnes, kSixes);
  (*column)[kSumRow].caption.SetNumber(sum);
  // The bonus is only ever added here; taking it away is Undo's business.
  if (sum > kBonusThreshold) (*column)[kBonusRow].caption.SetNumber(kBonusAmount);
  (*column)[kTotalRow].caption.SetNumber(sum + SumOfRows(*column, kBonusRow, kZumbo));
}

namespace {

// Every button in one expression: no loop to leave, and every cell read independently.
template <std::size_t... Buttons>
void ShowOpenButtons(MainWindowModel& form, const ScoreColumn& column,
                     std::index_sequence<Buttons...> /*buttons*/) {
  ((form.categoryButtons[Buttons].visible =
        column[static_cast<std::size_t>(kCategories[Buttons].number)].caption.empty()),
   ...);
}

}  // namespace

void ShowOpenCategories(Game& game, std::int16_t player) {
  const ScoreColumn* column = PlayerColumn(game.windows.mainWindow, player);
  if (column == nullptr) return;
  ShowOpenButtons(game.windows.mainWindow, *column,
                  std::make_index_sequence<kCategoriesPerPlayer>{});
}

namespace {

template <std::size_t... Buttons>
int CountShownButtons(const MainWindowModel& form, std::index_sequence<Buttons...> /*buttons*/) {
  return (static_cast<int>(form.categoryButtons[Buttons].visible) + ...);
}

}  // namespace

std::int16_t CountUsedCategories(const Game& game) {
  const int shown =
      CountShownButtons(game.windows.mainWindow, std::make_index_sequence<kCategoriesPerPlayer>{});
  return static_cast<std::int16_t>(kCategoriesPerPlayer - shown);
}

void ClearSheet(Game& game) {
  GameState& state = game.state;
  state.diceThrown = 0;
  for (int die = 1; die <= kDiceCount; ++die) state.held[die] = 0;
  for (int player = 1; player <= kMaxPlayers; ++player) state.throwsLeft[player] = 0;
  for (int player = 1; player <= kMaxPlayers; ++player) {
    ScoreColumn& column = *PlayerColumn(game.windows.mainWindow, player);
    for (int row = 1; row <= kSheetRows; ++row) column[row].caption.clear();
  }
}

}  // namespace ruvello
