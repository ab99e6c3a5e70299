#include <ostream>
#include <string>
#include <vector>

#include "game/replay.h"
#include "store/game_file.h"
#include "store/line_reader.h"
#include "tools/sim/commands.h"
#include "tools/sim/seats_json.h"

namespace ruvello::sim {

int RunReplay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1 || args[0].starts_with("--")) {
    err << "ruvello-sim replay: give one game file\n";
    return kUsageError;
  }
  const std::string& file = args[0];
  std::string text;
  if (const std::optional<FileError> error = ReadWholeFile(file, kMaxGameFileBytes, text)) {
    err << "ruvello-sim replay: " << file << ": " << error->Problem() << '\n';
    return kUsageError;
  }
  std::string problem;
  const std::optional<GameRecord> record = ParseGameFile(text, problem);
  if (!record) {
    err << "ruvello-sim replay: " << file << ": " << problem << '\n';
    return kUsageError;
  }
  const Replayed replayed = Replay(*record);
  if (replayed.problem) {
    err << "ruvello-sim replay: " << file << ": the rules refuse " << *replayed.problem << '\n';
    return kUsageError;
  }
  out << '{' << SeatsJson(replayed.state, replayed.state.playerCount) << "}\n";
  return 0;
}

}  // namespace ruvello::sim
