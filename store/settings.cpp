#include "store/settings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"
#include "store/atomic_file.h"
#include "store/line_reader.h"
#include "store/whole_number.h"

namespace ruvello {

namespace {

constexpr std::size_t kSettingsLines = 4;

// The number a settings line holds, or 0 (which no rule matches) for anything else.
std::int64_t LineValue(const std::string& line) {
  return ParseWholeNumber(TrimBlanks(line)).value_or(0);
}

}  // namespace

std::optional<FileError> LoadSettings(Game& game, const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  if (std::optional<FileError> error =
          ReadFirstLines(folder / kSettingsFileName, kSettingsLines, lines)) {
    return error;
  }
  Settings& settings = game.state.settings;
  settings.undoWithComputer = LineValue(lines[0]) == 1;
  settings.tip = LineValue(lines[1]) == 1;
  // Lines 3 and 4 are a position 1..3 in their menu; anything else keeps the setting as it was.
  if (const std::int64_t speed = LineValue(lines[2]); speed >= 1 && speed <= 3) {
    settings.diceSpeed = static_cast<DiceSpeed>(speed - 1);
  }
  if (const std::int64_t delay = LineValue(lines[3]); delay >= 1 && delay <= 3) {
    settings.computerDelay = static_cast<ComputerDelay>(delay - 1);
  }
  return std::nullopt;
}

std::optional<FileError> SaveSettings(const Game& game, const std::filesystem::path& folder) {
  const Settings& settings = game.state.settings;
  const std::vector<std::string> values = {
      settings.undoWithComputer ? "1" : "0",
      settings.tip ? "1" : "0",
      std::to_string(static_cast<int>(settings.diceSpeed) + 1),
      std::to_string(static_cast<int>(settings.computerDelay) + 1),
  };
  return WriteFileAtomically(folder / kSettingsFileName, JoinLines(values));
}

}  // namespace ruvello
