#pragma once

#include <optional>

#include "computer/player.h"
#include "game/dice_kinds.h"

namespace ruvello {

// Plays for the highest expected total of the seat: after every throw it weighs each entry and
// each hold exactly over the rest of the turn (turn_solver.h), the game after the turn by its
// tuned estimate. It stops and keeps its throws when an entry is worth at least as much as the
// best hold. With one category left it throws on while that is expected to raise its score.
class StrongPlayer final : public ComputerPlayer {
 public:
  std::optional<Category> earlyEntry(const TurnSituation& situation) const override;
  Holds holds(const TurnSituation& situation) const override;
  Category finalCategory(const TurnSituation& situation) const override;
};

// Which dice to hold to keep the dice `kept` of the faces: those already held first, then the
// first dice showing each face.
Holds HoldsKeeping(const FaceTally& kept, const Faces& faces, const Holds& held);

}  // namespace ruvello
