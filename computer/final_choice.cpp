#include "computer/final_choice.h"

#include <algorithm>
#include <array>

#include "game/categories.h"
#include "game/game.h"
#include "game/sheet.h"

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
  return std::ranges::all_of(kCategories, [&order](const CategoryInfo& category) {
    return std::ranges::find(order, category.number) != order.end();
  });
}
// Every open category must be reachable, or a turn could end without an entry.
static_assert(CoversEveryCategory(kSacrificeOrder));

}  // namespace

void ChooseFinalCategory(Game& game, const Faces& faces) {
  auto enter = [&game, &faces](int category) {
    RecordScore(game, game.state.currentPlayer, Score(CategoryOfRow(category), faces),
                static_cast<std::int16_t>(category));
  };
  for (const int category : kScoringCombinations) {
    if (IsOpen(game, category) && Score(CategoryOfRow(category), faces) != 0) {
      enter(category);
      return;
    }
  }
  for (const int category : kSacrificeOrder) {
    if (IsOpen(game, category)) {
      enter(category);
      return;
    }
  }
}

}  // namespace ruvello
