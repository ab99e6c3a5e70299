/*
 * Prints a history file's statistics as JSON, one line for each player. RunStats checks that the
 * file is there, reads it, and passes the history on to be summed up. Problems with the file as a
 * whole end the command, while skipped lines and left-out games are only noted on `err`, so `out`
 * carries nothing but JSON.
 */
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "computer/statistics.h"
#include "flow/game_history.h"
#include "store/history.h"
#include "tools/sim/commands.h"

namespace ruvello::sim {

namespace {

using Json = nlohmann::ordered_json;

double Rounded(double value, double steps) {
  // `steps` is the number of parts a unit is divided into: 0.12345 with 1000 becomes 123.45, then
  // 123, then 0.123.
  return std::round(value * steps) / steps;
}

Json PlayerJson(const PlayerStatistics& player) {
  Json trend = Json::array();
  for (const double cost : player.costTrend) trend.push_back(Rounded(cost, 1000));
  return {{"name", player.name},
          {"computer", player.computer},
          {"games", player.games},
          {"mean", Rounded(player.mean, 100)},
          {"best", player.best},
          {"worst", player.worst},
          {"bonusShare", Rounded(player.bonusShare, 1000)},
          {"meanCost", Rounded(player.meanCost, 1000)},
          {"luckPerGame", Rounded(player.luckPerGame, 100)},
          {"histogram", player.histogram},
          {"costTrend", trend}};
}

}  // namespace

int RunStats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1 || args[0].starts_with("--")) {
    err << "ruvello-sim stats: give one history file\n";
    return kUsageError;
  }
  const std::string& file = args[0];
  std::error_code code;
  // symlink_status looks at the link itself, so a dangling link counts as present and goes on to
  // ReadHistoryFile. Taking `code` makes a failure come back as a value for the message instead of
  // an exception.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, code))) {
    err << "ruvello-sim stats: " << file << ": " << ErrorOf(file, FileProblem::Missing).Problem()
        << '\n';
    return kUsageError;
  }
  const History history = ReadHistoryFile(file);
  if (history.error) {
    err << "ruvello-sim stats: " << file << ": " << history.error->Problem() << '\n';
    return kUsageError;
  }
  // The remaining lines still count, and the exit status stays 0.
  if (history.linesSkipped > 0) {
    err << "ruvello-sim stats: " << file << ": " << history.linesSkipped
        << (history.linesSkipped == 1 ? " line" : " lines") << " skipped (" << history.firstSkipped
        << ")\n";
  }
  const Statistics statistics = StatisticsOfHistory(history).statistics;
  if (statistics.gamesLeftOut > 0) {
    err << "ruvello-sim stats: " << file << ": " << statistics.gamesLeftOut
        << (statistics.gamesLeftOut == 1 ? " game" : " games")
        << " left out (refused by the rules, or not ended)\n";
  }
  // With no players nothing is printed, and the command still succeeds.
  for (const PlayerStatistics& player : statistics.players)
    out << PlayerJson(player).dump() << '\n';
  return 0;
}

}  // namespace ruvello::sim
