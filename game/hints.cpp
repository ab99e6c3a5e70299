#include "game/hints.h"

#include <array>

#include "game/categories.h"
#include "game/game.h"
#include "game/scoring.h"

namespace ruvello {

namespace {

// Evaluated in this order after each throw; Chance (button 18) is not among them.
constexpr std::array<int, 13> kMarkedButtons{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19};

using Faces = std::array<std::int16_t, kDiceCount>;

// Example dice per combination button 6..19 (0 = empty image).
constexpr std::array<Faces, kCategoriesPerPlayer - kFirstCombinationButton> kExamples{{
    {6, 6, 0, 0, 0, 0},  // 1 Pair
    {5, 5, 2, 2, 0, 0},  // 2 Pairs
    {1, 1, 2, 2, 3, 3},  // 3 Pairs
    {3, 3, 3, 0, 0, 0},  // 3 of a kind
    {4, 4, 4, 4, 0, 0},  // 4 of a kind
    {1, 1, 1, 1, 1, 0},  // 5 of a kind
    {1, 2, 3, 4, 5, 0},  // Small
    {2, 3, 4, 5, 6, 0},  // Medium
    {1, 2, 3, 4, 5, 6},  // Full
    {3, 3, 3, 5, 5, 0},  // House
    {6, 6, 6, 5, 5, 5},  // Cottage
    {5, 5, 5, 5, 2, 2},  // Tower
    {0, 0, 0, 0, 0, 0},  // Chance
    {6, 6, 6, 6, 6, 6},  // Zumbo
}};

}  // namespace

void MarkScoringCategories(Game& game) {
  auto mark = [&game](int button) {
    game.windows.mainWindow.categoryButtons[button].foreColour = kDarkRed;
  };
  game.state.evaluateOnly = 1;
  if (const CategoryScores* scores = ScoresOf(game.state.dice)) {
    // Thrown dice: what the evaluations score is known at once, and only the last one runs,
    // for what it leaves in lastScore and sortedDice. Each colour is chosen by a mask, not a
    // branch (which compilers keep for a plain choice): what scores is the throw's to decide.
    for (const int button : kMarkedButtons) {
      Rgb& colour = game.windows.mainWindow.categoryButtons[button].foreColour;
      const Rgb scoring = 0U - static_cast<Rgb>((*scores)[button] > 0);
      colour = (colour & ~scoring) | (kDarkRed & scoring);
    }
    EvaluateButton(game, kMarkedButtons.back());
  } else {
    for (const int button : kMarkedButtons) {
      EvaluateButton(game, button);
      if (game.state.lastScore > 0) mark(button);
    }
  }
  game.state.evaluateOnly = 0;
}

void ShowExample(Game& game, int button) {
  if (!game.windows.mainWindow.tipItem.checked) return;
  if (button < kFirstCombinationButton || button >= kCategoriesPerPlayer) return;
  const Faces& faces = kExamples[button - kFirstCombinationButton];
  for (int i = 1; i <= kDiceCount; ++i) game.state.previewFaces[i] = faces[i - 1];
  ShowPreview(game);
}

void ShowPreview(Game& game) {
  for (int i = 1; i <= kDiceCount; ++i) {
    const int face = game.state.previewFaces[i];
    game.windows.mainWindow.previewDice[i - 1].cell = face != 0 ? SmallDieCell(face) : kNoPicture;
  }
}

void ClearPreview(Game& game) {
  for (StripPicture& image : game.windows.mainWindow.previewDice) image.cell = kNoPicture;
}

}  // namespace ruvello
