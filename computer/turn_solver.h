#pragma once

#include <optional>
#include <vector>

#include "computer/player.h"
#include "game/categories.h"
#include "game/dice_kinds.h"
#include "game/scoring.h"

namespace ruvello {

// The exact best play of the rest of one turn, every throw's outcomes averaged, with the
// strong player's estimate (future_value.h) for the game after the turn. A seat's position
// within its turn is the dice on the table and the throws in hand; to stop is to enter the
// dice in an open category and keep the throws in stock, to go on is to hold some dice and
// throw the others.
//
// The values count the points from here to the end of the game: the entry's score, the bonus
// when the entry wins it, and the estimate for the rest.
class TurnSolver {
 public:
  // `throwsInHand` (at least 0) is the seat's stock now: after the turn's throws so far, or
  // the whole stock before the first. At least one category must be open.
  TurnSolver(const OpenCategories& open, int upperSum, int throwsInHand);

  // Entering the six dice of `kind` in the open `category`, keeping every throw in hand.
  double entryValue(Category category, int kind) const;
  // Holding the dice of `keptKind` (0..6 dice) and throwing the others once more, the best
  // played from there; needs a throw in hand.
  double throwValue(int keptKind) const;

 private:
  struct Entry {
    Category category;
    std::vector<double> withDice;   // score, bonus and the rest's estimate, by six-dice kind
    std::vector<double> withStock;  // the stock's estimate after the entry, by throws kept
  };

  const DiceKinds& kinds_;
  const ScoresByKind& scores_;
  std::vector<Entry> entries_;
  std::vector<double> throwValues_;  // with the throws in hand less one after the throw
};

// A move after a throw: enter the dice in a category, or hold some and throw the others.
struct TurnMove {
  std::optional<Category> entry;  // set: enter the dice here
  FaceTally kept{};               // otherwise: the dice to hold, by face (none: throw all)
  double value = 0;               // from here to the end of the game, as TurnSolver counts it
};

// Every move the faces allow the seat, the best first: an entry in each open category, and
// while a throw is in hand each way of holding fewer than six dice. Equal values keep entries
// before throws, the categories in the sheet's order.
std::vector<TurnMove> RankedMoves(const OpenCategories& open, int upperSum, int throwsLeft,
                                  const Faces& faces);

}  // namespace ruvello
