#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <optional>

#include "game/categories.h"
#include "game/constants.h"
#include "game/numbered.h"
#include "game/score_sheet.h"
#include "game/scoring.h"

namespace ruvello {

// The categories of a sheet still to be filled.
class OpenCategories {
 public:
  OpenCategories() = default;
  OpenCategories(std::initializer_list<Category> categories) {
    for (const Category category : categories) set(category, true);
  }

  void set(Category category, bool open) { open_.set(Index(category), open); }
  bool contains(Category category) const { return open_[Index(category)]; }
  int count() const { return static_cast<int>(open_.count()); }

 private:
  static std::size_t Index(Category category) { return static_cast<std::size_t>(category); }

  std::bitset<kCategoriesPerPlayer> open_;
};

// The categories still open on the sheet.
inline OpenCategories OpenOn(const ScoreSheet& sheet) {
  OpenCategories open;
  for (const CategoryInfo& category : kCategories) open.set(category.id, sheet.isOpen(category.id));
  return open;
}

// Whether each of the six dice is held, die by die as in Faces.
using Holds = std::array<bool, kDiceCount>;

// The holds as the game state keeps them, by die number 1..6, and back.
inline Holds HoldsOf(const ByDie<bool>& held) {
  Holds holds{};
  for (int die = 1; die <= kDiceCount; ++die) holds[static_cast<std::size_t>(die - 1)] = held[die];
  return holds;
}
inline ByDie<bool> HeldByDie(const Holds& holds) {
  ByDie<bool> held{};
  for (int die = 1; die <= kDiceCount; ++die) held[die] = holds[static_cast<std::size_t>(die - 1)];
  return held;
}

// What a computer player sees of its turn, after a throw.
struct TurnSituation {
  Faces faces{};
  Holds held{};  // the holds the throw was made with
  OpenCategories open;
  int throwsLeft = 0;
  int upperSum = 0;  // of the number categories entered so far, for the bonus
};

// A way of playing a computer seat. Its answers depend only on the situation.
class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;

  // An open category to enter the faces in at once, or none to go on throwing.
  virtual std::optional<Category> earlyEntry(const TurnSituation& situation) const = 0;
  // The holds for the next throw.
  virtual Holds holds(const TurnSituation& situation) const = 0;
  // The open category the faces go in when the turn ends without an early entry.
  virtual Category finalCategory(const TurnSituation& situation) const = 0;
};

}  // namespace ruvello
