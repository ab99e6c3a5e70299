#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ruvello {

struct Windows;
struct Statistics;  // computer/statistics.h
struct StatisticsWindowModel;
struct GameRecord;

// A game of the history as the statistics window lists it.
struct ListedGame {
  std::string ended;  // "2026-12-31T18:04:11Z"
  const GameRecord* record = nullptr;
  std::vector<int> totals;  // by seat; none for a game the statistics left out
};

// "&Statistics": the statistics of the history's games, a line for each player, the one with
// the most games chosen; `note` says what could not be read or counted.
void OpenStatistics(Windows& windows, const Statistics& statistics,
                    const std::vector<ListedGame>& games, const std::string& note);
void CloseStatistics(Windows& windows);

// What the statistics say of the history they could not count: the file's error, lines of it
// that could not be read (the first one's problem), and games the rules refuse; empty for none.
std::string HistoryNote(const std::string& fileError, const std::string& fileName,
                        std::size_t linesSkipped, const std::string& firstSkipped,
                        std::size_t gamesLeftOut);
void ChoosePlayer(StatisticsWindowModel& statistics, std::size_t player);

// The chosen player's game `game` (of their list, the latest first) in the review window.
void ReviewPlayersGame(Windows& windows, std::size_t game);

}  // namespace ruvello
