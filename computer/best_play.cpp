/*
 * Plays a one-seat game to its end: each turn throws all dice, then takes the first of RankedMoves
 * again and again until that move is an entry.
 */
#include "computer/best_play.h"

#include <cstddef>
#include <random>

#include "game/categories.h"
#include "game/constants.h"
#include "game/scoring.h"

namespace ruvello {

int PlayOneSeat(
    const RestOfGame& rest, std::uint64_t seed,
    const std::function<void(const SeatPosition& start, const SeatPosition& thrown)>& atTurn) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> die(1, kFaces);
  SeatPosition seat;
  for (int turn = 0; turn < kCategoriesPerPlayer; ++turn) {
    SeatPosition thrown = seat;
    // The first throw is already taken off.
    thrown.stock = seat.stock + kThrowsPerTurn - 1;
    for (int& face : thrown.faces) face = die(random);
    atTurn(seat, thrown);
    int left = thrown.stock;
    Faces faces = thrown.faces;
    for (;;) {
      const TurnMove best =
          RankedMoves(OpenOn(seat.sheet), seat.sheet.upperSum(), left, faces, rest).front();
      if (best.entry) {
        seat.sheet.enter(*best.entry, Score(*best.entry, faces));
        // Unused throws are carried into the next turn.
        seat.stock = left;
        break;
      }
      // Kept dice are packed to the front and the rest thrown anew: keeping three 5s fills places
      // 0 to 2, and throwing starts at 3.
      std::size_t at = 0;
      for (int face = 1; face <= kFaces; ++face) {
        for (int n = 0; n < best.kept[static_cast<std::size_t>(face)]; ++n) faces[at++] = face;
      }
      for (; at < faces.size(); ++at) faces[at] = die(random);
      --left;
    }
  }
  return seat.sheet.total();
}

}  // namespace ruvello
