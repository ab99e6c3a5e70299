/*
 * Turns the player names of the last game into one line of JSON and back, and keeps that line in a
 * small file. Saving goes from LastPlayersLine through JoinLines to the atomic write; loading
 * reads one line and hands it to ParseLastPlayers. Whatever fails on loading gives an empty list,
 * while a failed write is returned as an error.
 */
#include "store/last_players.h"

#include <nlohmann/json.hpp>

#include "game/constants.h"
#include "store/atomic_file.h"
#include "store/line_reader.h"

namespace ruvello {

std::vector<std::string> ParseLastPlayers(std::string_view line) {
  // Without exceptions: a damaged file is an ordinary case here.
  const nlohmann::json file = nlohmann::json::parse(line, nullptr, false);
  if (!file.is_object()) return {};
  const auto found = file.find("names");
  if (found == file.end() || !found->is_array()) return {};
  if (found->empty() || found->size() > static_cast<std::size_t>(kMaxPlayers)) return {};
  std::vector<std::string> names;
  for (const nlohmann::json& name : *found) {
    // All or nothing: a name's place in the list is its seat, so skipping one bad name would move
    // the later ones up.
    if (!name.is_string()) return {};
    const std::string& text = name.get_ref<const std::string&>();
    if (text.empty() || text.size() > kMaxKeptNameBytes) return {};
    names.push_back(text);
  }
  return names;
}

std::string LastPlayersLine(const std::vector<std::string>& names) {
  const nlohmann::json file = {{"names", names}};
  // A name cut inside a character would make dump() throw; the replacement character stands in.
  return file.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<std::string> LoadLastPlayers(const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  // Success means one line was found, so lines[0] exists; an empty file ends here as TooShort.
  if (ReadFirstLines(folder / kLastPlayersFileName, 1, lines)) return {};
  return ParseLastPlayers(lines[0]);
}

std::optional<FileError> SaveLastPlayers(const std::vector<std::string>& names,
                                         const std::filesystem::path& folder) {
  return WriteFileAtomically(folder / kLastPlayersFileName, JoinLines({LastPlayersLine(names)}));
}

}  // namespace ruvello
