#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

#include "game/constants.h"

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

// The twenty categories of a sheet, in the order of their buttons.
enum class Category : std::uint8_t {
  Ones,
  Twos,
  Threes,
  Fours,
  Fives,
  Sixes,
  OnePair,
  TwoPairs,
  ThreePairs,
  ThreeOfAKind,
  FourOfAKind,
  FiveOfAKind,
  Small,
  Medium,
  Full,
  House,
  Cottage,
  Tower,
  Chance,
  Zumbo,
};

struct CategoryInfo {
  Category id;
  int number;  // row of the score column
  int button;  // index of its category button
  std::string_view caption;
};

// The category table, by button index. Every mapping below derives from it.
inline constexpr std::array<CategoryInfo, kCategoriesPerPlayer> kCategories{{
    {Category::Ones, kOnes, 0, "1"},
    {Category::Twos, kTwos, 1, "2"},
    {Category::Threes, kThrees, 2, "3"},
    {Category::Fours, kFours, 3, "4"},
    {Category::Fives, kFives, 4, "5"},
    {Category::Sixes, kSixes, 5, "6"},
    {Category::OnePair, kOnePair, 6, "1 Pair"},
    {Category::TwoPairs, kTwoPairs, 7, "2 Pairs"},
    {Category::ThreePairs, kThreePairs, 8, "3 Pairs"},
    {Category::ThreeOfAKind, kThreeOfAKind, 9, "3 of a kind"},
    {Category::FourOfAKind, kFourOfAKind, 10, "4 of a kind"},
    {Category::FiveOfAKind, kFiveOfAKind, 11, "5 of a kind"},
    {Category::Small, kSmall, 12, "Small"},
    {Category::Medium, kMedium, 13, "Medium"},
    {Category::Full, kFull, 14, "Full"},
    {Category::House, kHouse, 15, "House"},
    {Category::Cottage, kCottage, 16, "Cottage"},
    {Category::Tower, kTower, 17, "Tower"},
    {Category::Chance, kChance, 18, "Chance"},
    {Category::Zumbo, kZumbo, 19, "Zumbo"},
}};

inline constexpr int kFirstCombinationButton = 6;

// A value for each of the twenty categories, looked up by the category itself.
template <typename T>
class ByCategory {
 public:
  T& operator[](Category category) { return values_[static_cast<std::size_t>(category)]; }
  const T& operator[](Category category) const {
    return values_[static_cast<std::size_t>(category)];
  }
  void fill(const T& value) { values_.fill(value); }
  bool operator==(const ByCategory&) const = default;

 private:
  std::array<T, kCategoriesPerPlayer> values_{};
};

// The combinations, whose captions a throw that scores there marks and whose Tip shows example
// dice: all but the numbers.
constexpr bool IsCombination(Category category) {
  return static_cast<int>(category) >= kFirstCombinationButton;
}

namespace detail {

constexpr bool ListedByButton() {
  for (std::size_t index = 0; index < kCategories.size(); ++index) {
    if (kCategories[index].button != static_cast<int>(index) ||
        static_cast<std::size_t>(kCategories[index].id) != index) {
      return false;
    }
  }
  return true;
}
static_assert(ListedByButton(), "kCategories[b] is the category of button b");

}  // namespace detail

constexpr int CategoryOfButton(int button) {
  assert(button >= 0 && button < kCategoriesPerPlayer);
  return kCategories[static_cast<std::size_t>(button)].number;
}

namespace detail {

// Button index by row 0..kTotalRow, -1 for the rows that are no category.
constexpr std::array<int, kTotalRow + 1> MakeButtonOfRow() {
  std::array<int, kTotalRow + 1> buttons{};
  buttons.fill(-1);
  for (const CategoryInfo& category : kCategories) buttons[category.number] = category.button;
  return buttons;
}
inline constexpr std::array<int, kTotalRow + 1> kButtonOfRow = MakeButtonOfRow();

}  // namespace detail

// Button index of a category number, or -1 for the computed rows and anything else.
constexpr int ButtonOfCategory(int number) {
  if (number < 0 || number > kTotalRow) return -1;
  return detail::kButtonOfRow[static_cast<std::size_t>(number)];
}

// The category of a sheet row 1..6 or 9..22.
constexpr Category CategoryOfRow(int number) {
  assert(ButtonOfCategory(number) >= 0 && "a row that is a category");
  return kCategories[static_cast<std::size_t>(ButtonOfCategory(number))].id;
}

// The sheet row of a category.
constexpr int RowOfCategory(Category category) {
  return kCategories[static_cast<std::size_t>(category)].number;
}

}  // namespace ruvello
