/*
 * Keeps finished games as lines of JSON, turning a game into a line with LineOf and back with
 * GameOf. Reading splits the whole file with LinesOf and parses line by line, so a bad line costs
 * only itself. Adding splits the file too, but only to count its lines and see whether the last
 * one is complete; it then either appends one line or rewrites the file with the newest ones. The
 * old lines are copied as text and not parsed, so even unreadable ones survive until they are old
 * enough to go.
 */
#include "store/history.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "game/text.h"
#include "store/atomic_file.h"
#include "store/game_file.h"
#include "store/line_reader.h"

namespace ruvello {

namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path HistoryIn(const std::filesystem::path& folder) {
  return folder / kHistoryFileName;
}

// To the thousandth of a point: the sums are estimates, and the lines stay short.
double Rounded(double points) {
  return std::round(points * 1000) / 1000;
}

std::string LineOf(const PlayedGame& game) {
  Json sums = Json::array();
  for (const ReviewedSums& seat : game.sums) {
    sums.push_back({{"luck", Rounded(seat.luck)},
                    {"cost", Rounded(seat.cost)},
                    {"decisions", seat.decisions}});
  }
  Json json = {{"ended", game.ended}, {"sums", sums}};
  // Merges the record's keys into the same object; ordered_json keeps them after "ended" and
  // "sums".
  json.update(RecordJson(game.record));
  return JsonLine(json) + "\n";
}

std::optional<PlayedGame> GameOf(std::string_view line, std::string& problem) {
  // With exceptions off, bad text gives a discarded value instead of a throw, so one broken line
  // cannot stop the reading of the rest.
  const Json json = Json::parse(line, nullptr, false);
  if (json.is_discarded()) {
    problem = Translated("File", "it is no JSON text");
    return std::nullopt;
  }
  // The order of the tests matters: on a const value, operator[] needs the key to be there, so
  // contains() has to come first.
  if (!json.is_object() || !json.contains("ended") || !json["ended"].is_string()) {
    problem = Filled(Translated("File", "no \"%1\""), {"ended"});
    return std::nullopt;
  }
  std::optional<GameRecord> record = RecordOf(json, problem);
  if (!record) return std::nullopt;
  PlayedGame game{json["ended"].get<std::string>(), std::move(*record), {}};
  // Sums that do not fit the seats are no sums: the statistics review the game again.
  const auto sums = json.find("sums");
  if (sums != json.end() && sums->is_array() && sums->size() == game.record.setup.names.size()) {
    for (const Json& seat : *sums) {
      if (!seat.is_object() || !seat.contains("luck") || !seat["luck"].is_number() ||
          !seat.contains("cost") || !seat["cost"].is_number() || !seat.contains("decisions") ||
          !seat["decisions"].is_number_integer()) {
        // One bad seat drops the seats read before it as well, so `sums` holds either an entry for
        // every seat or none. The game itself is still returned.
        game.sums.clear();
        break;
      }
      game.sums.push_back(
          {seat["luck"].get<double>(), seat["cost"].get<double>(), seat["decisions"].get<int>()});
    }
  }
  return game;
}

// The file's complete lines, and whether its end is cut short.
std::vector<std::string_view> LinesOf(std::string_view text, bool& cutShort) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // Text left after the last newline is a line whose end was never written. It is still handed
  // out, for it may be whole but for its newline.
  cutShort = start < text.size();
  if (cutShort) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

History ReadHistory(const std::filesystem::path& folder) {
  return ReadHistoryFile(HistoryIn(folder));
}

History ReadHistoryFile(const std::filesystem::path& file) {
  History history;
  std::error_code code;
  // symlink_status does not follow a link, so a link to nowhere counts as existing and goes on to
  // ReadWholeFile rather than passing for an empty history.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, code))) return history;
  std::string text;
  if (std::optional<FileError> error = ReadWholeFile(file, kMaxHistoryBytes, text)) {
    history.error = std::move(error);
    return history;
  }
  bool cutShort = false;
  // The views point into `text`, which must stay alive and unchanged while they are used; GameOf
  // copies out what it keeps.
  const std::vector<std::string_view> lines = LinesOf(text, cutShort);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    if (lines[index].empty()) continue;
    std::string problem;
    if (std::optional<PlayedGame> game = GameOf(lines[index], problem)) {
      history.games.push_back(std::move(*game));
      continue;
    }
    // Only the first skipped line is described; the later ones are just counted. Blank lines are
    // passed over uncounted, yet they do advance `index`, so the number given is the line's place
    // in the file.
    if (history.linesSkipped++ == 0) {
      history.firstSkipped =
          Filled(Translated("File", "line %1: %2"), {std::to_string(index + 1), problem});
    }
  }
  return history;
}

std::optional<FileError> AddToHistory(const std::filesystem::path& folder, const PlayedGame& game) {
  const std::filesystem::path file = HistoryIn(folder);
  std::string text;
  std::error_code code;
  if (std::filesystem::exists(std::filesystem::symlink_status(file, code))) {
    if (std::optional<FileError> error = ReadWholeFile(file, kMaxHistoryBytes, text)) return error;
  }
  bool cutShort = false;
  const std::vector<std::string_view> lines = LinesOf(text, cutShort);
  // The spare tenth keeps rewrites rare: with 1099 lines the new one is appended, with 1100 the
  // file shrinks to 1000, and the next hundred games are appends again. Lines are counted here,
  // readable or not.
  if (lines.size() + 1 > kHistoryGames + kHistoryGames / 10) {
    std::string kept;
    // Leaves room for the new game: of 1100 lines, those from index 101 on are kept, 999 of them,
    // and the game makes 1000.
    for (std::size_t index = lines.size() + 1 - kHistoryGames; index < lines.size(); ++index) {
      kept.append(lines[index]).push_back('\n');
    }
    return WriteFileAtomically(file, kept + LineOf(game));
  }
  std::ofstream out(file, std::ios::binary | std::ios::app);
  if (!out)
    return ErrorOf(file, FileProblem::NotWritable,
                   Translated("File", "it cannot be opened to add to it"));
  // Without the newline the new game would run on from the cut line, and both would be lost to the
  // reader.
  out << (cutShort ? "\n" : "") << LineOf(game);
  // Pushes the buffered text out now, so that a failed write shows in the test below.
  out.flush();
  if (!out)
    return ErrorOf(file, FileProblem::NotWritable,
                   Translated("File", "the disk took only part of the game"));
  return std::nullopt;
}

std::string TimeNow() {
  using namespace std::chrono;
  const auto now = floor<seconds>(system_clock::now());
  const auto day = floor<days>(now);
  const year_month_day date{day};
  // What is left of `now` after its midnight: 65051 seconds give 18:04:11.
  const hh_mm_ss time{now - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace ruvello
