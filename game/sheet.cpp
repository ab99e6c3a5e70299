#include "game/sheet.h"

#include <charconv>
#include <string>

#include "game/categories.h"
#include "game/game.h"

namespace ruvello {

int CellValue(const std::string& text) {
  // Score cells hold a few plain digits and every entry reads a whole column: those are read
  // directly. Anything else (a sign, an odd text) takes the general road.
  constexpr std::size_t kPlainDigits = 4;
  int value = 0;
  if (text.size() <= kPlainDigits) {
    bool plain = true;
    for (const char c : text) {
      if (c < '0' || c > '9') {
        plain = false;
        break;
      }
      value = value * 10 + (c - '0');
    }
    if (plain) return value;
    value = 0;
  }
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

int SumOfRows(const ScoreColumn& column, int first, int last) {
  int sum = 0;
  for (int row = first; row <= last; ++row) sum += CellValue(column[row].caption);
  return sum;
}

void RecordScore(Game& game, int player, int score, std::int16_t category) {
  GameState& state = game.state;
  if (state.evaluateOnly != 0) return;
  state.undoPlayer = player;
  state.undoCategory = category;
  state.undoDice = state.dice;
  if (ScoreColumn* column = PlayerColumn(game.windows.Form1, player)) {
    (*column)[category].caption = std::to_string(score);
  }
}

void UpdateSums(Game& game, std::int16_t player) {
  ScoreColumn* column = PlayerColumn(game.windows.Form1, player);
  if (column == nullptr) return;
  const int sum = SumOfRows(*column, kOnes, kSixes);
  (*column)[kSumRow].caption = std::to_string(sum);
  // The bonus is only ever added here; taking it away is Undo's business.
  if (sum > kBonusThreshold) (*column)[kBonusRow].caption = std::to_string(kBonusAmount);
  // The Sum row reads back as `sum`, so it is not parsed again.
  (*column)[kTotalRow].caption = std::to_string(sum + SumOfRows(*column, kBonusRow, kZumbo));
}

void ShowOpenCategories(Game& game, std::int16_t player) {
  const ScoreColumn* column = PlayerColumn(game.windows.Form1, player);
  if (column == nullptr) return;
  for (const Category& category : kCategories) {
    game.windows.Form1.SSCommand1[category.button].visible =
        (*column)[category.number].caption.empty();
  }
}

std::int16_t CountUsedCategories(const Game& game) {
  std::int16_t used = 0;
  for (const CommandButton& button : game.windows.Form1.SSCommand1) {
    if (!button.visible) ++used;
  }
  return used;
}

void ClearSheet(Game& game) {
  GameState& state = game.state;
  state.diceThrown = 0;
  for (int die = 1; die <= kDiceCount; ++die) state.held[die] = 0;
  for (int player = 1; player <= kMaxPlayers; ++player) state.throwsLeft[player] = 0;
  for (int player = 1; player <= kMaxPlayers; ++player) {
    ScoreColumn& column = *PlayerColumn(game.windows.Form1, player);
    for (int row = 1; row <= kSheetRows; ++row) column[row].caption.clear();
  }
}

}  // namespace ruvello
