#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "computer/player.h"
#include "game/categories.h"
#include "game/score_sheet.h"
#include "game/scoring.h"

namespace ruvello {

// What the coach is asked about: a seat's position in its turn.
struct CoachPosition {
  ScoreSheet sheet;
  int throwsLeft = 0;          // the seat's stock now
  std::optional<Faces> faces;  // the dice on the table; none before the turn's first throw
  Holds held{};                // the holds in force, die by die as in faces
};

// One thing the seat can do, and what the coach expects of it.
struct CoachOption {
  enum class Move {
    FirstThrow,  // the turn has not been thrown yet: throw all six
    Throw,       // hold `kept` (none: all six are thrown again) and throw the others
    Enter,       // enter the dice in `category`, keeping the throws left in stock
  };
  Move move = Move::FirstThrow;
  std::vector<int> kept;             // Throw: the faces to hold, highest first
  Holds holds{};                     // Throw: the dice to hold for them (those already held first)
  std::optional<Category> category;  // Enter
  int score = 0;                     // Enter: what the category scores
  int throwsKept = 0;                // Enter: the stock the seat keeps for its next turns
  // The seat's Total sum at the end of the game as the coach expects it, playing at its best from
  // here: exact once the end game is solved (at most 8 open), before it the calibrated estimate.
  double expectedTotal = 0;
  double behindBest = 0;  // points below the best option, 0 for the best
};

// Every option of the position, the best first, as the Expert computer player weighs them: the
// option it would take is always first. Before the first throw the one option is to throw. Nothing
// when the sheet is full, or before the first throw with no throw in hand.
std::vector<CoachOption> Advise(const CoachPosition& position);

// The seat's entry has left `sheet`, with `throwsKept` in its stock: once at most the end game's
// categories are open, the end game is solved ahead, in the background, so that the seat's next
// hint (and the review of its game) does not wait for it.
void PrepareAdvice(const ScoreSheet& sheet, int throwsKept);

// Which options to show, as indexes into `options` in their order: the first `count`, and
// besides them the best entry and the best throw when they rank lower. Stopping to keep the
// throws against throwing again is where the most points are won or lost, so the best of both
// is always shown.
std::vector<std::size_t> OptionsToShow(const std::vector<CoachOption>& options, std::size_t count);

// The option as the coach says it: "Throw", "Hold 5 5 5, throw", "Throw all six again",
// "Enter House (23)", "Enter 5 (15), keep 2 throws".
std::string Describe(const CoachOption& option);

}  // namespace ruvello
