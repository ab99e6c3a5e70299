/*
 * Finds a seat's score column: seats 1 to 4 map to indexes 0 to 3, and other numbers give null.
 */
#include "game/categories.h"

namespace ruvello {

ScoreColumn* PlayerColumn(MainWindowModel& form, int player) {
  if (player < 1 || player > kMaxPlayers) return nullptr;
  return &form.scoreColumns[static_cast<std::size_t>(player - 1)];
}

const ScoreColumn* PlayerColumn(const MainWindowModel& form, int player) {
  return PlayerColumn(const_cast<MainWindowModel&>(form), player);
}

}  // namespace ruvello
