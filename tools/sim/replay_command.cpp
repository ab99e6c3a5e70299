/*
 * Replays one recorded game by the rules and prints its final seats as a line of JSON; an
 * unreadable record or a refused move prints nothing on `out`.
 */
#include <ostream>
#include <string>
#include <vector>

#include "game/replay.h"
#include "tools/sim/commands.h"
#include "tools/sim/record_file.h"
#include "tools/sim/seats_json.h"

namespace ruvello::sim {

int RunReplay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1 || args[0].starts_with("--")) {
    err << "ruvello-sim replay: give one game file\n";
    return kUsageError;
  }
  const std::string& file = args[0];
  const std::optional<GameRecord> record = ReadRecordFile(file, "replay", err);
  if (!record) return kUsageError;
  const Replayed replayed = Replay(*record);
  if (replayed.problem) {
    err << "ruvello-sim replay: " << file << ": the rules refuse " << *replayed.problem << '\n';
    return kUsageError;
  }
  // SeatsJson returns a bare "seats" member, so the braces that make it an object are added here.
  out << '{' << SeatsJson(replayed.state, replayed.state.playerCount) << "}\n";
  return 0;
}

}  // namespace ruvello::sim
