#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/constants.h"
#include "game/text.h"

namespace ruvello {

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
  std::string_view caption;
};

// The category table, in the order of the categories. The captions are the game's own names
// in its files too; a window shows ShownCaption.
inline constexpr std::array<CategoryInfo, kCategoriesPerPlayer> kCategories{{
    {Category::Ones, RUVELLO_TEXT("Category", "1")},
    {Category::Twos, RUVELLO_TEXT("Category", "2")},
    {Category::Threes, RUVELLO_TEXT("Category", "3")},
    {Category::Fours, RUVELLO_TEXT("Category", "4")},
    {Category::Fives, RUVELLO_TEXT("Category", "5")},
    {Category::Sixes, RUVELLO_TEXT("Category", "6")},
    {Category::OnePair, RUVELLO_TEXT("Category", "1 Pair")},
    {Category::TwoPairs, RUVELLO_TEXT("Category", "2 Pairs")},
    {Category::ThreePairs, RUVELLO_TEXT("Category", "3 Pairs")},
    {Category::ThreeOfAKind, RUVELLO_TEXT("Category", "3 of a kind")},
    {Category::FourOfAKind, RUVELLO_TEXT("Category", "4 of a kind")},
    {Category::FiveOfAKind, RUVELLO_TEXT("Category", "5 of a kind")},
    {Category::Small, RUVELLO_TEXT("Category", "Small")},
    {Category::Medium, RUVELLO_TEXT("Category", "Medium")},
    {Category::Full, RUVELLO_TEXT("Category", "Full")},
    {Category::House, RUVELLO_TEXT("Category", "House")},
    {Category::Cottage, RUVELLO_TEXT("Category", "Cottage")},
    {Category::Tower, RUVELLO_TEXT("Category", "Tower")},
    {Category::Chance, RUVELLO_TEXT("Category", "Chance")},
    {Category::Zumbo, RUVELLO_TEXT("Category", "Zumbo")},
}};

// The caption in the player's language.
std::string ShownCaption(Category category);

// A value for each of the twenty categories, looked up by the category itself.
template <typename T>
class ByCategory {
 public:
  T& operator[](Category category) { return values_[static_cast<std::size_t>(category)]; }
  const T& operator[](Category category) const {
    return values_[static_cast<std::size_t>(category)];
  }
  void fill(const T& value) { values_.fill(value); }
  // The values in the order of the categories.
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }
  bool operator==(const ByCategory&) const = default;

 private:
  std::array<T, kCategoriesPerPlayer> values_{};
};

// The combinations, whose captions a throw that scores there marks and whose Tip shows example
// dice: all but the numbers.
constexpr bool IsCombination(Category category) {
  return category >= Category::OnePair;
}

namespace detail {

constexpr bool ListedInOrder() {
  for (std::size_t index = 0; index < kCategories.size(); ++index) {
    if (static_cast<std::size_t>(kCategories[index].id) != index) return false;
  }
  return true;
}
static_assert(ListedInOrder(), "kCategories[c] is category c");

}  // namespace detail

}  // namespace ruvello
