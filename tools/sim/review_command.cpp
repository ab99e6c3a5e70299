/*
 * Reviews one recorded game and prints the result as JSON, one object to a line. RunReview loads
 * the record, has ReviewGame judge it, and stops with a message if the rules refuse the game.
 * DecisionJson then shapes the line for a single decision and SumsJson the line for a seat's
 * totals.
 */
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "computer/review.h"
#include "tools/sim/commands.h"
#include "tools/sim/record_file.h"

namespace ruvello::sim {

namespace {

using Json = nlohmann::ordered_json;

// Points to the hundredth: the values are estimates, and more digits only hide the figures.
double Points(double value) {
  // Works for losses too: -1.236 becomes -123.6, rounds to -124 and gives -1.24.
  return std::round(value * 100) / 100;
}

Json DecisionJson(const SeatReview& seat, const ReviewedDecision& decision) {
  Json dice = Json::array();
  for (const int face : decision.faces) dice.push_back(face);
  return {{"seat", seat.seat},
          {"name", seat.name},
          {"turn", decision.turn},
          {"dice", dice},
          {"throwsLeft", decision.throwsLeft},
          {"made", Describe(decision.made)},
          {"madeTotal", Points(decision.made.expectedTotal)},
          {"best", Describe(decision.best)},
          {"bestTotal", Points(decision.best.expectedTotal)},
          {"cost", Points(decision.cost)},
          {"verdict", WordOf(decision.verdict)}};
}

Json SumsJson(const SeatReview& seat) {
  Json verdicts = Json::object();
  // Starting each word at 0 keeps verdicts a seat never got in the output, in the order of
  // kVerdicts, since ordered_json keeps insertion order.
  for (const VerdictLimit& limit : kVerdicts) verdicts[std::string(limit.word)] = 0;
  for (const ReviewedDecision& decision : seat.decisions) {
    // RunReview prints decisions by this same test, so a seat's verdict counts add up to its
    // printed decision lines.
    if (decision.choice) {
      Json& count = verdicts[std::string(WordOf(decision.verdict))];
      count = count.get<int>() + 1;
    }
  }
  // The mean cost keeps three decimals where the other rounded figures keep two: 0.0374 prints as
  // 0.037, not 0.04.
  return {{"seat", seat.seat},
          {"name", seat.name},
          {"computer", seat.computer},
          {"decisions", seat.choices()},
          {"cost", Points(seat.cost)},
          {"meanCost", std::round(seat.meanCost() * 1000) / 1000},
          {"verdicts", verdicts},
          {"hintsAsked", seat.hintsAsked},
          {"startExpected", Points(seat.startExpected)},
          {"luck", Points(seat.luck)},
          {"finalTotal", seat.finalTotal}};
}

}  // namespace

int RunReview(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1 || args[0].starts_with("--")) {
    err << "ruvello-sim review: give one game file\n";
    return kUsageError;
  }
  const std::string& file = args[0];
  const std::optional<GameRecord> record = ReadRecordFile(file, "review", err);
  if (!record) return kUsageError;
  const GameReview review = ReviewGame(*record);
  if (review.problem) {
    err << "ruvello-sim review: " << file << ": the rules refuse " << *review.problem << '\n';
    return kUsageError;
  }
  for (const SeatReview& seat : review.seats) {
    for (const ReviewedDecision& decision : seat.decisions) {
      if (decision.choice) out << DecisionJson(seat, decision).dump() << '\n';
    }
  }
  // A second loop, so that the totals follow the decisions of all the seats.
  for (const SeatReview& seat : review.seats) out << SumsJson(seat).dump() << '\n';
  return 0;
}

}  // namespace ruvello::sim
