#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "computer/coach.h"
#include "game/dice_kinds.h"
#include "game/record.h"
#include "game/text.h"

namespace ruvello {

// How a decision is called by the points it cost against the best the coach knows.
enum class Verdict { Best, Good, Inaccuracy, Mistake, Blunder };

struct VerdictLimit {
  Verdict verdict;
  std::string_view word;
  double below;  // the decisions costing less than this (and at least the row before's)
};
// From the best down. A point or two is what a fair player gives away on a close call; eight
// and more is a throw of the game.
inline constexpr std::array<VerdictLimit, 5> kVerdicts = {{
    {Verdict::Best, RUVELLO_TEXT("Review", "best"), 0.005},
    {Verdict::Good, RUVELLO_TEXT("Review", "good"), 1.0},
    {Verdict::Inaccuracy, RUVELLO_TEXT("Review", "inaccuracy"), 3.0},
    {Verdict::Mistake, RUVELLO_TEXT("Review", "mistake"), 8.0},
    {Verdict::Blunder, RUVELLO_TEXT("Review", "blunder"), 1e300},
}};
Verdict VerdictOf(double cost);
std::string_view WordOf(Verdict verdict);

// One decision of a seat: after a throw, to enter the dice (where) or to hold some and throw.
struct ReviewedDecision {
  int turn = 0;        // the seat's turn, 1 to 20
  Faces faces{};       // the dice on the table
  int throwsLeft = 0;  // the seat's stock then
  CoachOption made;    // with the Total sum the coach expects of it
  CoachOption best;
  double cost = 0;  // best.expectedTotal - made.expectedTotal, never below 0
  Verdict verdict = Verdict::Best;
  bool choice = true;           // there was another way to go
  std::size_t coursePoint = 0;  // its point in SeatReview::course
};

// A seat's game looked back at. Its luck and its decisions' cost add up to its Total sum:
// startExpected + luck - cost = finalTotal, up to the rounding of the values.
struct SeatReview {
  int seat = 0;
  std::string name;
  bool computer = false;
  double startExpected = 0;  // the Total sum expected before the first throw
  double luck = 0;           // what the dice gave above (or below) what was expected of them
  double cost = 0;           // the points the decisions gave away
  int finalTotal = 0;        // the Total sum on the sheet
  bool bonus = false;        // the sheet has the bonus
  int hintsAsked = 0;
  std::vector<ReviewedDecision> decisions;
  // The Total sum expected after every throw and every decision, the start first.
  std::vector<double> course;

  // The decisions that had more than one way to go, and their mean cost.
  int choices() const;
  double meanCost() const;
};

struct GameReview {
  std::vector<SeatReview> seats;       // in seat order
  std::optional<std::string> problem;  // the record's first move the rules refuse; no review
  bool finished = false;               // the game has ended
};

// Replays the record and prices each seat's decisions with the coach: a finished game, or a
// game in progress up to its last move. An entry taken back by Undo is not counted.
GameReview ReviewGame(const GameRecord& record);

}  // namespace ruvello
