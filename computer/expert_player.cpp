/*
 * Ranks the moves of a turn by what the rest of the game is worth after each, and answers the
 * three questions of a computer seat from that ranking. Each answer ranks the moves afresh from
 * the situation, so the player itself keeps nothing between calls. What is shared is the store of
 * end games: the entries chosen here ask it for the solve that later turns look up.
 */
#include "computer/expert_player.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "computer/calibrated_estimate.h"
#include "computer/end_games.h"
#include "computer/strong_player.h"
#include "game/categories.h"

namespace ruvello {

namespace {

// The end game left by entering the dice in `category`, solved ahead for the seat's next turn.
void PrepareAfter(const TurnSituation& situation, Category category) {
  OpenCategories rest = situation.open;
  rest.set(category, false);
  // A full sheet leaves nothing to solve, and a set above the limit is not asked for.
  if (rest.count() == 0 || rest.count() > EndGames::kExactOpen) return;
  const int upperAfter = IsCombination(category)
                             ? situation.upperSum
                             : situation.upperSum + Score(category, situation.faces);
  EndGames::Shared().prepare(BitsOf(rest), upperAfter, situation.throwsLeft);
}

}  // namespace

ExpertRest::ExpertRest(const OpenCategories& open, int upperSum, int throwsInHand) {
  // A solve keeps two more throws for each category filled since its root. With 5 in hand the root
  // needs 3, and the sets one entry later then keep 3 + 2 = 5.
  if (open.count() <= EndGames::kExactOpen) {
    // The positions after this turn's entries need the stocks up to the throws in hand.
    exact_ = EndGames::Shared().covering(BitsOf(open), upperSum,
                                         std::max(0, throwsInHand - (kThrowsPerTurn - 1)));
  }
}

double ExpertRest::stockless(const OpenCategories& rest, int upperSum) const {
  return exact_ ? 0 : CalibratedEstimate().stockless(rest, upperSum);
}

void ExpertRest::valuesAfter(const OpenCategories& rest, std::span<const int> upperSums,
                             int mostKept, std::vector<double>& values) const {
  if (exact_) {
    // The shared pointer keeps the solve alive while ExactRest refers to it.
    ExactRest(*exact_).valuesAfter(rest, upperSums, mostKept, values);
  } else {
    CalibratedEstimate().valuesAfter(rest, upperSums, mostKept, values);
  }
}

void ExactRest::valuesAfter(const OpenCategories& rest, std::span<const int> upperSums,
                            int mostKept, std::vector<double>& values) const {
  const CategoryBits bits = BitsOf(rest);
  const std::size_t perSum = static_cast<std::size_t>(mostKept) + 1;
  values.resize(upperSums.size() * perSum);
  for (std::size_t at = 0; at < upperSums.size(); ++at) {
    for (int kept = 0; kept <= mostKept; ++kept) {
      // Each upper sum has a run of stocks 0 to mostKept: with mostKept 2, the second sum's value
      // for 2 kept lands at 1 * 3 + 2 = 5.
      values[at * perSum + static_cast<std::size_t>(kept)] = values_.at(bits, upperSums[at], kept);
    }
  }
}

std::vector<TurnMove> ExpertMoves(const TurnSituation& situation) {
  const ExpertRest rest(situation.open, situation.upperSum, situation.throwsLeft);
  return RankedMoves(situation.open, situation.upperSum, situation.throwsLeft, situation.faces,
                     rest);
}

std::optional<Category> ExpertPlayer::earlyEntry(const TurnSituation& situation) const {
  // The best move has no entry when throwing on is worth more.
  const std::optional<Category> entry = ExpertMoves(situation).front().entry;
  if (entry) PrepareAfter(situation, *entry);
  return entry;
}

Holds ExpertPlayer::holds(const TurnSituation& situation) const {
  for (const TurnMove& move : ExpertMoves(situation)) {
    // The best move that throws on is taken, even where an entry ranks above it.
    if (!move.entry) return HoldsKeeping(move.kept, situation.faces, situation.held);
  }
  return situation.held;  // no throw in hand: nothing to hold for
}

Category ExpertPlayer::finalCategory(const TurnSituation& situation) const {
  for (const TurnMove& move : ExpertMoves(situation)) {
    // Moves that throw on are passed over, so the best entry wins whatever its rank.
    if (move.entry) {
      PrepareAfter(situation, *move.entry);
      return *move.entry;
    }
  }
  assert(false && "a turn with an open category");
  return Category::Chance;
}

}  // namespace ruvello
