#pragma once

#include <cstdint>
#include <functional>

#include "computer/player.h"
#include "computer/turn_solver.h"
#include "game/dice_kinds.h"
#include "game/score_sheet.h"

namespace ruvello {

// A seat's position at the start of a turn, or after its first throw.
struct SeatPosition {
  ScoreSheet sheet;
  int stock = 0;  // banked before the turn; after the first throw, the throws left
  Faces faces{};  // after the first throw
};

// A one-seat game played by the best moves as `rest` values the game after each turn, with dice
// of its own seeded by `seed` (the same seed, the same dice). `atTurn` sees each turn's start
// and then its first throw. Returns the Total sum. For the tools that measure and fit against
// the exact values.
int PlayOneSeat(
    const RestOfGame& rest, std::uint64_t seed,
    const std::function<void(const SeatPosition& start, const SeatPosition& thrown)>& atTurn);

}  // namespace ruvello
