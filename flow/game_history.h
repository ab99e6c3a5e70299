#pragma once

namespace ruvello {

struct Game;
struct History;     // store/history.h
struct Statistics;  // computer/statistics.h

// The game that has just ended goes into the history in the data folder, with what its review
// made of each seat; a failure is told once, and play goes on.
void KeepInHistory(Game& game);

// The statistics of the games of a history, from the sums kept with each (a game without them is
// reviewed now). A game that does not replay to its end is left out, and counted; the players'
// games are told by their places in the history.
Statistics StatisticsOfHistory(const History& history);

}  // namespace ruvello
