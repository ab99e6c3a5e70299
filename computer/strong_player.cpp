/*
 * Answers each question about a turn by ranking the moves afresh and reading the list from the
 * best down. The answers share no stored state; they agree because the same situation gives the
 * same ranking.
 */
#include "computer/strong_player.h"

#include <cassert>
#include <cstddef>
#include <vector>

#include "computer/turn_solver.h"

namespace ruvello {

namespace {

std::vector<TurnMove> MovesIn(const TurnSituation& situation) {
  return RankedMoves(situation.open, situation.upperSum, situation.throwsLeft, situation.faces);
}

}  // namespace

Holds HoldsKeeping(const FaceTally& kept, const Faces& faces, const Holds& held) {
  // Counts down the dice still wanted per face. With fives on dice 0, 1 and 2, die 2 held and two
  // fives to keep, the first pass takes die 2, the second die 0.
  FaceTally toHold = kept;
  Holds holds{};
  for (const bool alreadyHeld : {true, false}) {
    for (std::size_t die = 0; die < faces.size(); ++die) {
      int& wanted = toHold[static_cast<std::size_t>(faces[die])];
      if (held[die] == alreadyHeld && !holds[die] && wanted > 0) {
        holds[die] = true;
        --wanted;
      }
    }
  }
  return holds;
}

std::optional<Category> StrongPlayer::earlyEntry(const TurnSituation& situation) const {
  return MovesIn(situation).front().entry;
}

Holds StrongPlayer::holds(const TurnSituation& situation) const {
  for (const TurnMove& move : MovesIn(situation)) {
    if (!move.entry) return HoldsKeeping(move.kept, situation.faces, situation.held);
  }
  return situation.held;  // no throw in hand: nothing to hold for
}

Category StrongPlayer::finalCategory(const TurnSituation& situation) const {
  // While throws remain the best move may be a hold, so holds are skipped until the first entry.
  for (const TurnMove& move : MovesIn(situation)) {
    if (move.entry) return *move.entry;
  }
  assert(false && "a turn with an open category");
  return Category::Chance;
}

}  // namespace ruvello
