#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "computer/exact_values.h"
#include "computer/player.h"
#include "computer/turn_solver.h"

namespace ruvello {

// The game after a turn valued by a solve that covers it.
class ExactRest final : public RestOfGame {
 public:
  explicit ExactRest(const ExactValues& values) : values_(values) {}

  void valuesAfter(const OpenCategories& rest, std::span<const int> upperSums, int mostKept,
                   std::vector<double>& values) const override;

 private:
  const ExactValues& values_;
};

// What the Expert player and the coach count the game after a turn worth: the exact values of
// the end game once few categories are open (end_games.h), the calibrated estimate before.
class ExpertRest final : public RestOfGame {
 public:
  // For the turn of a seat with `open`, its upper sum and the throws in hand after a throw.
  ExpertRest(const OpenCategories& open, int upperSum, int throwsInHand);

  double stockless(const OpenCategories& rest, int upperSum) const override;
  void valuesAfter(const OpenCategories& rest, std::span<const int> upperSums, int mostKept,
                   std::vector<double>& values) const override;

 private:
  std::shared_ptr<const ExactValues> exact_;
};

// The moves of a turn after a throw, the best first, as the Expert weighs them.
std::vector<TurnMove> ExpertMoves(const TurnSituation& situation);

// Plays for the highest expected total, as the strong player does, but with the rest of the game
// valued better: exactly in the end game and by the calibrated estimate before it. When an entry
// leaves the end game to play, its solve is started in the background.
class ExpertPlayer final : public ComputerPlayer {
 public:
  std::optional<Category> earlyEntry(const TurnSituation& situation) const override;
  Holds holds(const TurnSituation& situation) const override;
  Category finalCategory(const TurnSituation& situation) const override;
};

}  // namespace ruvello
