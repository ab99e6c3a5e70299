#pragma once

#include <vector>

#include "computer/statistics.h"

namespace ruvello {

struct GameRecord;    // game/record.h
struct History;       // store/history.h
struct ReviewedSums;  // store/history.h

// What the review of an ended game makes of each seat, kept with it in the history.
std::vector<ReviewedSums> ReviewedSumsOf(const GameRecord& record);

// The statistics of the games of a history, from the sums kept with each (a game without them is
// reviewed now). A game that does not replay to its end is left out, and counted; the players'
// games are told by their places in the history.
struct CountedHistory {
  Statistics statistics;
  std::vector<std::vector<int>> totals;  // by game of the history, by seat; none if left out
};
CountedHistory StatisticsOfHistory(const History& history);

}  // namespace ruvello
