#pragma once

#include <optional>
#include <span>
#include <vector>

#include "computer/player.h"
#include "game/categories.h"
#include "game/dice_kinds.h"
#include "game/scoring.h"

namespace ruvello {

// What the game after a turn is worth to a player, the bonus the turn's entry wins apart.
// Its value comes in two parts, added up as the turn solver always has: one whatever the stock,
// and the rest.
class RestOfGame {
 public:
  virtual ~RestOfGame() = default;
  // The part of the points still to come with the categories `rest` open and the upper sum at
  // `upperSum` that does not depend on the stock.
  virtual double stockless(const OpenCategories& /*rest*/, int /*upperSum*/) const { return 0; }
  // `values` [u * (mostKept + 1) + kept]: the other part, with the upper sum at `upperSums[u]`
  // and `kept` throws (0 .. mostKept) banked.
  virtual void valuesAfter(const OpenCategories& rest, std::span<const int> upperSums, int mostKept,
                           std::vector<double>& values) const = 0;
  // Both parts, for one position.
  double valueOf(const OpenCategories& rest, int upperSum, int kept) const;
};

// The strong player's estimate of it (future_value.h): the categories' part, and the stock's.
class StrongEstimate final : public RestOfGame {
 public:
  double stockless(const OpenCategories& rest, int upperSum) const override;
  void valuesAfter(const OpenCategories& rest, std::span<const int> upperSums, int mostKept,
                   std::vector<double>& values) const override;
};

// The exact best play of the rest of one turn, every throw's outcomes averaged, with an
// estimate of the game after the turn: the strong player's unless told otherwise. A seat's position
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
  TurnSolver(const OpenCategories& open, int upperSum, int throwsInHand,
             const RestOfGame& rest = StrongEstimate());

  // Entering the six dice of `kind` in the open `category`, keeping every throw in hand.
  double entryValue(Category category, int kind) const;
  // Holding the dice of `keptKind` (0..6 dice) and throwing the others once more, the best
  // played from there; needs a throw in hand.
  double throwValue(int keptKind) const;

 private:
  struct Entry {
    Category category;
    int face;  // of a number category, 0 for a combination
    // The score, the bonus won and the part of the rest's estimate without the stock, by kind
    // of six dice.
    std::vector<double> withDice;
    // The other part of the rest's estimate [dice of the face * (throws in hand + 1) + kept].
    std::vector<double> after;
  };
  double valueOf(const Entry& entry, int kind, int kept) const;

  const DiceKinds& kinds_;
  const ScoresByKind& scores_;
  int throwsInHand_;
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
                                  const Faces& faces, const RestOfGame& rest = StrongEstimate());

}  // namespace ruvello
