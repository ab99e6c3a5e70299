#include "computer/final_choice.h"

#include <algorithm>
#include <array>

#include "game/categories.h"
#include "game/game.h"

namespace ruvello {

namespace {

// Combinations that take the final dice whenever they score at all, best first.
constexpr std::array<int, 7> kScoringCombinations{
    kFiveOfAKind, kTower, kCottage, kThreePairs, kHouse, kFourOfAKind, kThreeOfAKind,
};

// What to give up when nothing above scores: "Chance" first, the upper section last.
constexpr std::array<int, kCategoriesPerPlayer> kSacrificeOrder{
    kChance, kFull,   kFiveOfAKind, kTower,       kCottage,      kThreePairs, kZumbo,
    kSmall,  kMedium, kHouse,       kFourOfAKind, kThreeOfAKind, kTwoPairs,   kOnePair,
    kOnes,   kTwos,   kThrees,      kFours,       kFives,        kSixes,
};

constexpr bool CoversEveryCategory(const std::array<int, kCategoriesPerPlayer>& order) {
  return std::ranges::all_of(kCategories, [&order](const Category& category) {
    return std::ranges::find(order, category.number) != order.end();
  });
}
// Every open category must be reachable, or a turn could end without an entry.
static_assert(CoversEveryCategory(kSacrificeOrder));

}  // namespace

void ChooseFinalCategory(Game& game) {
  GameState& state = game.state;
  state.evaluateOnly = 1;
  for (const int category : kScoringCombinations) {
    EvaluateCategory(game, category);
    if (state.lastScore != 0 && IsOpen(game, category)) {
      state.evaluateOnly = 0;
      EvaluateCategory(game, category);
      return;
    }
  }
  state.evaluateOnly = 0;
  for (const int category : kSacrificeOrder) {
    if (IsOpen(game, category)) {
      EvaluateCategory(game, category);
      return;
    }
  }
}

}  // namespace ruvello
