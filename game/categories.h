#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/constants.h"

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

// The category table, in the order of the categories.
inline constexpr std::array<CategoryInfo, kCategoriesPerPlayer> kCategories{{
    {Category::Ones, "1"},
    {Category::Twos, "2"},
    {Category::Threes, "3"},
    {Category::Fours, "4"},
    {Category::Fives, "5"},
    {Category::Sixes, "6"},
    {Category::OnePair, "1 Pair"},
    {Category::TwoPairs, "2 Pairs"},
    {Category::ThreePairs, "3 Pairs"},
    {Category::ThreeOfAKind, "3 of a kind"},
    {Category::FourOfAKind, "4 of a kind"},
    {Category::FiveOfAKind, "5 of a kind"},
    {Category::Small, "Small"},
    {Category::Medium, "Medium"},
    {Category::Full, "Full"},
    {Category::House, "House"},
    {Category::Cottage, "Cottage"},
    {Category::Tower, "Tower"},
    {Category::Chance, "Chance"},
    {Category::Zumbo, "Zumbo"},
}};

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
