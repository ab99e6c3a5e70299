#pragma once

#include <array>
#include <cassert>
#include <cstddef>

#include "game/constants.h"

namespace ruvello {

// An array indexed by one of the game's own numbers, which count from 1: die 1..6 (as the
// keys 1..6 hold them), seat 1..4 (as "D1".."D4" name them).
template <typename T, int Count>
struct Numbered {
  std::array<T, Count> values{};

  T& operator[](int number) { return values[Index(number)]; }
  const T& operator[](int number) const { return values[Index(number)]; }

  auto begin() { return values.begin(); }
  auto end() { return values.end(); }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }
  void fill(const T& value) { values.fill(value); }

  bool operator==(const Numbered&) const = default;

 private:
  static std::size_t Index(int number) {
    assert(number >= 1 && number <= Count && "a number the game counts from 1");
    return static_cast<std::size_t>(number - 1);
  }
};

template <typename T>
using ByDie = Numbered<T, kDiceCount>;
template <typename T>
using BySeat = Numbered<T, kMaxPlayers>;

// The faces the six dice show, 0 for a die not thrown.
using DiceFaces = ByDie<int>;

}  // namespace ruvello
