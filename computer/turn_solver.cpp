#include "computer/turn_solver.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "computer/future_value.h"
#include "game/constants.h"

namespace ruvello {

namespace {

std::size_t Index(int number) {
  return static_cast<std::size_t>(number);
}

bool IsUpper(Category category) {
  return static_cast<int>(category) < kFaces;
}

}  // namespace

double RestOfGame::valueOf(const OpenCategories& rest, int upperSum, int kept) const {
  std::vector<double> values;
  const int sums[] = {upperSum};
  valuesAfter(rest, sums, kept, values);
  return stockless(rest, upperSum) + values.back();
}

double StrongEstimate::stockless(const OpenCategories& rest, int upperSum) const {
  return CategoriesValue(rest, upperSum);
}

void StrongEstimate::valuesAfter(const OpenCategories& rest, std::span<const int> upperSums,
                                 int mostKept, std::vector<double>& values) const {
  const std::size_t perSum = Index(mostKept + 1);
  values.resize(upperSums.size() * perSum);
  for (std::size_t kept = 0; kept < perSum; ++kept) {
    const double stock = StockValue(rest, static_cast<int>(kept));
    for (std::size_t at = 0; at < upperSums.size(); ++at) values[at * perSum + kept] = stock;
  }
}

TurnSolver::TurnSolver(const OpenCategories& open, int upperSum, int throwsInHand,
                       const RestOfGame& rest)
    : kinds_(DiceKinds::Get()), scores_(ScoresByKind::Get()), throwsInHand_(throwsInHand) {
  assert(open.count() > 0 && throwsInHand >= 0);
  const int sixDice = kinds_.first(kDiceCount);
  const int allKinds = kinds_.count();
  std::vector<int> upperSums;
  for (const CategoryInfo& category : kCategories) {
    if (!open.contains(category.id)) continue;
    OpenCategories left = open;
    left.set(category.id, false);
    // What the entry brings besides its score depends on the dice only through the upper sum
    // after it: once for a combination, once for each count of the face for a number category.
    const int face = IsUpper(category.id) ? static_cast<int>(category.id) + 1 : 0;
    upperSums.clear();
    for (int count = 0; count <= (face > 0 ? kDiceCount : 0); ++count) {
      upperSums.push_back(upperSum + face * count);
    }
    std::array<double, kDiceCount + 1> afterFaceCount{};
    for (std::size_t count = 0; count < upperSums.size(); ++count) {
      const bool winsBonus = upperSum <= kBonusThreshold && upperSums[count] > kBonusThreshold;
      afterFaceCount[count] =
          (winsBonus ? kBonusAmount : 0) + rest.stockless(left, upperSums[count]);
    }
    Entry entry{category.id, face, {}, {}};
    entry.withDice.resize(Index(allKinds - sixDice));
    for (int kind = sixDice; kind < allKinds; ++kind) {
      const int count = face > 0 ? kinds_.tally(kind)[Index(face)] : 0;
      entry.withDice[Index(kind - sixDice)] =
          scores_.of(kind)[category.id] + afterFaceCount[Index(count)];
    }
    rest.valuesAfter(left, upperSums, throwsInHand, entry.after);
    entries_.push_back(std::move(entry));
  }

  // Level by level, from no throw in hand after the throw up to the throws in hand less one:
  // the worth of the dice on the table with that many in hand, then of each hold before the
  // throw that leaves them.
  std::vector<double> bestHold;  // the best hold within each kind, a level below; none at 0
  std::vector<double> throwing(Index(allKinds));
  for (int inHand = 0; inHand < throwsInHand; ++inHand) {
    for (int kind = sixDice; kind < allKinds; ++kind) {
      double best = inHand > 0 ? bestHold[Index(kind)] : -std::numeric_limits<double>::infinity();
      for (const Entry& entry : entries_) {
        best = std::max(best, valueOf(entry, kind, inHand));
      }
      throwing[Index(kind)] = best;
    }
    // Holding fewer dice: the free dice fall one at a time, each face alike likely.
    for (int dice = kDiceCount - 1; dice >= 0; --dice) {
      for (int kind = kinds_.first(dice); kind < kinds_.first(dice + 1); ++kind) {
        double sum = 0;
        for (int face = 1; face <= kFaces; ++face)
          sum += throwing[Index(kinds_.withDie(kind, face))];
        throwing[Index(kind)] = sum / kFaces;
      }
    }
    // The best hold among the dice of each kind: the kind itself, or the best with one die
    // fewer. All six held is no hold (it would only spend a throw).
    bestHold.assign(Index(allKinds), -std::numeric_limits<double>::infinity());
    for (int kind = 0; kind < allKinds; ++kind) {
      double best = kinds_.diceOf(kind) < kDiceCount ? throwing[Index(kind)]
                                                     : -std::numeric_limits<double>::infinity();
      for (int face = 1; face <= kFaces; ++face) {
        const int fewer = kinds_.withoutDie(kind, face);
        if (fewer >= 0) best = std::max(best, bestHold[Index(fewer)]);
      }
      bestHold[Index(kind)] = best;
    }
    if (inHand == throwsInHand - 1) throwValues_ = throwing;
  }
}

double TurnSolver::valueOf(const Entry& entry, int kind, int kept) const {
  const int count = entry.face > 0 ? kinds_.tally(kind)[Index(entry.face)] : 0;
  return entry.withDice[Index(kind - kinds_.first(kDiceCount))] +
         entry.after[Index(count) * Index(throwsInHand_ + 1) + Index(kept)];
}

double TurnSolver::entryValue(Category category, int kind) const {
  assert(kinds_.diceOf(kind) == kDiceCount);
  for (const Entry& entry : entries_) {
    if (entry.category == category) return valueOf(entry, kind, throwsInHand_);
  }
  assert(false && "an open category");
  return 0;
}

double TurnSolver::throwValue(int keptKind) const {
  assert(!throwValues_.empty() && "a throw in hand");
  return throwValues_[Index(keptKind)];
}

std::vector<TurnMove> RankedMoves(const OpenCategories& open, int upperSum, int throwsLeft,
                                  const Faces& faces, const RestOfGame& rest) {
  const TurnSolver solver(open, upperSum, throwsLeft, rest);
  const DiceKinds& kinds = DiceKinds::Get();
  const FaceTally tally = TallyOf(faces);
  const int kind = kinds.kindOf(tally);
  std::vector<TurnMove> moves;
  for (const CategoryInfo& category : kCategories) {
    if (open.contains(category.id)) {
      moves.push_back({category.id, {}, solver.entryValue(category.id, kind)});
    }
  }
  if (throwsLeft > 0) {
    // Each hold: up to as many dice of each face as the faces show, not all six.
    FaceTally kept{};
    auto each = [&](auto& self, int face) -> void {
      if (face > kFaces) {
        if (kept != tally)
          moves.push_back({std::nullopt, kept, solver.throwValue(kinds.kindOf(kept))});
        return;
      }
      for (int count = tally[Index(face)]; count >= 0; --count) {
        kept[Index(face)] = count;
        self(self, face + 1);
      }
    };
    each(each, 1);
  }
  std::ranges::stable_sort(moves,
                           [](const TurnMove& a, const TurnMove& b) { return a.value > b.value; });
  return moves;
}

}  // namespace ruvello
