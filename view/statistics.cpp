/*
 * Fills the statistics window's model from computed statistics and the history's games, and leads
 * from a player's line back to a recorded game. OpenStatistics rebuilds the whole model;
 * ChoosePlayer then moves the selection, and ReviewPlayersGame follows it to the review. The
 * players' game indexes point into the model's games, so both lists must come from the same
 * history in the same order.
 */
#include "view/statistics.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "computer/statistics.h"
#include "game/text.h"
#include "view/points_text.h"
#include "view/review.h"
#include "view/windows.h"

namespace ruvello {

namespace {

StatisticsLine LineOf(const PlayerStatistics& player) {
  StatisticsLine line;
  line.name = player.name;
  line.games = std::to_string(player.games);
  line.mean = PointsText(player.mean, 1);
  line.best = std::to_string(player.best);
  line.worst = std::to_string(player.worst);
  // Rounded to a whole percentage first: a share of 0.923 becomes 92.3, then "92 %".
  line.bonus = PointsText(std::round(player.bonusShare * 100), 0) + " %";
  line.meanCost = PointsText(player.meanCost, 2);
  // The plus begins at 0.05, so a value such as 0.04, which is nil to one decimal, gets no sign.
  line.luck = (player.luckPerGame >= 0.05 ? "+" : "") + PointsText(player.luckPerGame, 1);
  line.histogram.assign(player.histogram.begin(), player.histogram.end());
  line.costTrend = player.costTrend;
  // Reversed to put the latest game first: 0, 3, 7 becomes 7, 3, 0. The values still index the
  // games in their original order.
  line.gameIndexes.assign(player.gameIndexes.rbegin(), player.gameIndexes.rend());
  return line;
}

// "2026-12-31 18:04: Eva 365, D2 402"; the names alone for a game left out.
std::string CaptionOf(const ListedGame& game) {
  // Sixteen characters reach the end of the minutes, so both cuts stay in range; a shorter text is
  // shown whole.
  std::string caption = game.ended.size() >= 16
                            ? game.ended.substr(0, 10) + " " + game.ended.substr(11, 5)
                            : game.ended;
  caption += ":";
  const std::vector<std::string>& names = game.record->setup.names;
  for (std::size_t seat = 0; seat < names.size(); ++seat) {
    caption += (seat == 0 ? " " : ", ") + names[seat];
    if (seat < game.totals.size()) caption += " " + std::to_string(game.totals[seat]);
  }
  return caption;
}

}  // namespace

void OpenStatistics(Windows& windows, const Statistics& statistics,
                    const std::vector<ListedGame>& games, const std::string& note) {
  StatisticsWindowModel& model = windows.statisticsWindow;
  model.players.clear();
  for (const PlayerStatistics& player : statistics.players) model.players.push_back(LineOf(player));
  model.games.clear();
  model.gameCaptions.clear();
  for (const ListedGame& game : games) {
    // Copies the record, so the window does not depend on the caller's pointer later. Games left
    // out of the statistics are added too, or the players' indexes would shift.
    model.games.push_back(*game.record);
    model.gameCaptions.push_back(CaptionOf(game));
  }
  model.note = games.empty() && note.empty()
                   ? Translated("Statistics", "No game has been finished yet.")
                   : note;
  // Also valid without players, since ReviewPlayersGame checks the choice against the list.
  model.chosen = 0;
  model.visible = true;
}

void CloseStatistics(Windows& windows) {
  windows.statisticsWindow.visible = false;
}

std::string HistoryNote(const std::string& fileError, const std::string& fileName,
                        std::size_t linesSkipped, const std::string& firstSkipped,
                        std::size_t gamesLeftOut) {
  // Counts as the translation tools read them: a plain name for the number.
  const int lines = static_cast<int>(linesSkipped);
  const int games = static_cast<int>(gamesLeftOut);
  std::string note = fileError;
  if (lines > 0) {
    note = Filled(Translated("Statistics", "%n lines of \"%1\" could not be read (%2).",
                             "%n line of \"%1\" could not be read (%2).", lines),
                  {fileName, firstSkipped});
  }
  if (games > 0) {
    note += (note.empty() ? "" : " ") +
            Translated("Statistics", "%n games are left out: the rules refuse them.",
                       "%n game is left out: the rules refuse them.", games);
  }
  return note;
}

void ChoosePlayer(StatisticsWindowModel& statistics, std::size_t player) {
  // A player out of range leaves the earlier choice standing.
  if (player < statistics.players.size()) statistics.chosen = player;
}

// Goes through two lists: with indexes 7, 3, 0, game 1 opens the record at 3. Each step is
// checked, and a bad position does nothing.
void ReviewPlayersGame(Windows& windows, std::size_t game) {
  const StatisticsWindowModel& statistics = windows.statisticsWindow;
  if (statistics.chosen >= statistics.players.size()) return;
  const std::vector<std::size_t>& games = statistics.players[statistics.chosen].gameIndexes;
  if (game >= games.size() || games[game] >= statistics.games.size()) return;
  OpenReviewOf(windows, statistics.games[games[game]]);
}

}  // namespace ruvello
