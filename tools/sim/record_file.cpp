/*
 * Loads a game record in two steps, reading the file whole within a size limit and then parsing
 * its text; a failure in either step is reported under the calling command's name.
 */
#include "tools/sim/record_file.h"

#include <ostream>

#include "store/game_file.h"
#include "store/line_reader.h"

namespace ruvello::sim {

std::optional<GameRecord> ReadRecordFile(const std::string& file, const char* command,
                                         std::ostream& err) {
  std::string text;
  if (const std::optional<FileError> error = ReadWholeFile(file, kMaxGameFileBytes, text)) {
    err << "ruvello-sim " << command << ": " << file << ": " << error->Problem() << '\n';
    return std::nullopt;
  }
  std::string problem;
  std::optional<GameRecord> record = ParseGameFile(text, problem);
  if (!record) err << "ruvello-sim " << command << ": " << file << ": " << problem << '\n';
  return record;
}

}  // namespace ruvello::sim
