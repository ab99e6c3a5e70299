#include "game/hints.h"

#include <array>
#include <optional>

#include "game/categories.h"
#include "game/game.h"
#include "game/scoring.h"

namespace ruvello {

namespace {

using ExampleFaces = std::array<std::int16_t, kDiceCount>;

// Example dice per combination, 1 Pair first (0 = empty image).
constexpr int kFirstCombination = static_cast<int>(Category::OnePair);
constexpr std::array<ExampleFaces, kCategoriesPerPlayer - kFirstCombination> kExamples{{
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
  const std::optional<Faces> faces = ThrownFaces(game.state.dice);
  if (!faces) return;
  const CategoryScores scores = ScoresOf(*faces);
  // Marks only ever come on during a turn: a category one throw of the turn scored stays marked.
  // Chance, which every throw scores, is never marked.
  for (const CategoryInfo& category : kCategories) {
    if (!IsCombination(category.id) || category.id == Category::Chance) continue;
    if (scores[category.id] > 0) game.state.marked[category.id] = true;
  }
}

std::optional<DiceFaces> ExampleOf(Category category) {
  if (!IsCombination(category)) return std::nullopt;
  const ExampleFaces& faces =
      kExamples[static_cast<std::size_t>(static_cast<int>(category) - kFirstCombination)];
  DiceFaces example{};
  for (int i = 1; i <= kDiceCount; ++i) example[i] = faces[static_cast<std::size_t>(i - 1)];
  return example;
}

}  // namespace ruvello
