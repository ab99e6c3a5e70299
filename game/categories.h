#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/constants.h"
#include "game/scoring.h"
#include "game/windows.h"

namespace ruvello {

// Category numbers are also the rows of a player's score column.
enum CategoryNumber : int {
  kOnes = 1,
  kTwos = 2,
  kThrees = 3,
  kFours = 4,
  kFives = 5,
  kSixes = 6,
  kOnePair = 9,
  kTwoPairs = 10,
  kThreePairs = 11,
  kThreeOfAKind = 12,
  kFourOfAKind = 13,
  kFiveOfAKind = 14,
  kSmall = 15,
  kMedium = 16,
  kFull = 17,
  kHouse = 18,
  kCottage = 19,
  kTower = 20,
  kChance = 21,
  kZumbo = 22,
};

using Evaluation = void (*)(Game&);

struct Category {
  int number;  // row of the score column
  int button;  // index in categoryButtons
  std::string_view caption;
  Evaluation evaluate;
};

// The category table, by button index. Every mapping below derives from it.
inline constexpr std::array<Category, kCategoriesPerPlayer> kCategories{{
    {kOnes, 0, "1", ScoreOnes},
    {kTwos, 1, "2", ScoreTwos},
    {kThrees, 2, "3", ScoreThrees},
    {kFours, 3, "4", ScoreFours},
    {kFives, 4, "5", ScoreFives},
    {kSixes, 5, "6", ScoreSixes},
    {kOnePair, 6, "1 Pair", ScoreOnePair},
    {kTwoPairs, 7, "2 Pairs", ScoreTwoPairs},
    {kThreePairs, 8, "3 Pairs", ScoreThreePairs},
    {kThreeOfAKind, 9, "3 of a kind", ScoreThreeOfAKind},
    {kFourOfAKind, 10, "4 of a kind", ScoreFourOfAKind},
    {kFiveOfAKind, 11, "5 of a kind", ScoreFiveOfAKind},
    {kSmall, 12, "Small", ScoreSmall},
    {kMedium, 13, "Medium", ScoreMedium},
    {kFull, 14, "Full", ScoreFull},
    {kHouse, 15, "House", ScoreHouse},
    {kCottage, 16, "Cottage", ScoreCottage},
    {kTower, 17, "Tower", ScoreTower},
    {kChance, 18, "Chance", ScoreChance},
    {kZumbo, 19, "Zumbo", ScoreZumbo},
}};

inline constexpr int kFirstCombinationButton = 6;

namespace detail {

constexpr bool ListedByButton() {
  for (std::size_t index = 0; index < kCategories.size(); ++index) {
    if (kCategories[index].button != static_cast<int>(index)) return false;
  }
  return true;
}
static_assert(ListedByButton(), "kCategories[b] is the category of button b");

}  // namespace detail

constexpr int CategoryOfButton(int button) {
  return kCategories.at(button).number;
}

namespace detail {

// Button index by row 0..kTotalRow, -1 for the rows that are no category.
constexpr std::array<int, kTotalRow + 1> MakeButtonOfRow() {
  std::array<int, kTotalRow + 1> buttons{};
  buttons.fill(-1);
  for (const Category& category : kCategories) buttons[category.number] = category.button;
  return buttons;
}
inline constexpr std::array<int, kTotalRow + 1> kButtonOfRow = MakeButtonOfRow();

}  // namespace detail

// Button index of a category number, or -1 for the computed rows and anything else. A lookup,
// not a search: the computer asks this for every category it probes.
constexpr int ButtonOfCategory(int number) {
  if (number < 0 || number > kTotalRow) return -1;
  return detail::kButtonOfRow[static_cast<std::size_t>(number)];
}

// Bits by button index turned into bits by category number: the upper section's buttons 0..5
// are rows 1..6, the combinations' buttons 6..19 rows 9..22.
constexpr std::uint32_t CategoryBitsOfButtons(std::uint32_t buttons) {
  constexpr std::uint32_t kUpperButtons = (1U << kFirstCombinationButton) - 1;
  return ((buttons & kUpperButtons) << kOnes) | ((buttons >> kFirstCombinationButton) << kOnePair);
}

namespace detail {

constexpr bool EachButtonLandsOnItsRow() {
  for (const Category& category : kCategories) {
    if (CategoryBitsOfButtons(1U << category.button) != 1U << category.number) return false;
  }
  return CategoryBitsOfButtons((1U << kCategoriesPerPlayer) - 1) >> (kZumbo + 1) == 0;
}
static_assert(EachButtonLandsOnItsRow());

}  // namespace detail

// Runs the evaluation of category `number`; it enters the score unless evaluateOnly is set.
void EvaluateCategory(Game& game, int number);

// The score column of player 1..4, or nullptr for any other player number.
ScoreColumn* PlayerColumn(MainWindowModel& form, int player);
const ScoreColumn* PlayerColumn(const MainWindowModel& form, int player);

// Whether the category is open for the player whose buttons are shown (its button is visible).
bool IsOpen(const Game& game, int number);

}  // namespace ruvello
