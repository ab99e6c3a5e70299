#include "store/computer_players.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"
#include "store/atomic_file.h"
#include "store/line_reader.h"
#include "store/whole_number.h"

namespace ruvello {

namespace {

// The menu's last item, counted from 1.
constexpr std::int64_t kLastPosition = static_cast<std::int64_t>(ComputerLevel::Expert) + 1;

}  // namespace

std::optional<FileError> LoadComputerPlayers(Game& game, const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  if (std::optional<FileError> error =
          ReadFirstLines(folder / kComputerPlayersFileName, 1, lines)) {
    // No file (or a link to none, whose target "&Exit" makes), nothing in it or a line past all
    // bounds: no choice was kept.
    const bool noChoice =
        error->problem == FileProblem::Missing || error->problem == FileProblem::BrokenLink ||
        error->problem == FileProblem::TooShort || error->problem == FileProblem::LineTooLong;
    if (noChoice) return std::nullopt;
    return error;
  }
  const std::int64_t position = ParseWholeNumber(TrimBlanks(lines[0])).value_or(0);
  if (position >= 1 && position <= kLastPosition) {
    game.state.settings.computerLevel = static_cast<ComputerLevel>(position - 1);
  }
  return std::nullopt;
}

std::optional<FileError> SaveComputerPlayers(const Game& game,
                                             const std::filesystem::path& folder) {
  const int position = static_cast<int>(game.state.settings.computerLevel) + 1;
  return WriteFileAtomically(folder / kComputerPlayersFileName,
                             JoinLines({std::to_string(position)}));
}

}  // namespace ruvello
