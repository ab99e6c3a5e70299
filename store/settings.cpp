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

// Menu position 1..3 of the checked item of a three-item submenu; the menu keeps exactly one
// of them checked.
int CheckedPosition(const MenuItem& first, const MenuItem& third) {
  if (first.checked) return 1;
  if (third.checked) return 3;
  return 2;
}

void CheckOnly(int position, MenuItem& first, MenuItem& second, MenuItem& third) {
  first.checked = position == 1;
  second.checked = position == 2;
  third.checked = position == 3;
}

int DiceSpeedFromMarks(const Form1Model& form1) {
  return CheckedPosition(form1.lang, form1.snabb) - 1;
}

std::int16_t ComputerDelayFromMarks(const Form1Model& form1) {
  constexpr std::int16_t kSecondsByPosition[] = {0, 4, 2, 0};
  return kSecondsByPosition[CheckedPosition(form1.lan, form1.inte)];
}

// The number a settings line holds, or 0 (which no rule matches) for anything else.
std::int64_t LineValue(const std::string& line) {
  return ParseWholeNumber(TrimBlanks(line)).value_or(0);
}

}  // namespace

void ToggleUndoWithComputer(Game& game) {
  MenuItem& ang = game.windows.Form1.ang;
  ang.checked = !ang.checked;
  game.state.undoWithComputer = ang.checked ? 1 : 0;
}

void ToggleTip(Game& game) {
  game.windows.Form1.tip.checked = !game.windows.Form1.tip.checked;
}

void ChooseDiceSpeed(Game& game, int speed) {
  if (speed < 0 || speed > 2) return;
  Form1Model& form1 = game.windows.Form1;
  CheckOnly(speed + 1, form1.lang, form1.mellan, form1.snabb);
  game.state.diceSpeed = speed;
}

void ChooseComputerDelay(Game& game, int seconds) {
  int position = 0;
  if (seconds == 4) position = 1;
  if (seconds == 2) position = 2;
  if (seconds == 0) position = 3;
  if (position == 0) return;
  Form1Model& form1 = game.windows.Form1;
  CheckOnly(position, form1.lan, form1.kort, form1.inte);
  game.state.computerDelay = static_cast<std::int16_t>(seconds);
}

void TakeComputerSettingsFromMarks(Game& game) {
  game.state.computerDelay = ComputerDelayFromMarks(game.windows.Form1);
  game.state.undoWithComputer = game.windows.Form1.ang.checked ? 1 : 0;
}

std::optional<FileError> LoadSettings(Game& game, const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  if (std::optional<FileError> error =
          ReadFirstLines(folder / kSettingsFileName, kSettingsLines, lines)) {
    return error;
  }
  Form1Model& form1 = game.windows.Form1;
  form1.ang.checked = LineValue(lines[0]) == 1;
  form1.tip.checked = LineValue(lines[1]) == 1;
  if (const std::int64_t speed = LineValue(lines[2]); speed >= 1 && speed <= 3) {
    CheckOnly(static_cast<int>(speed), form1.lang, form1.mellan, form1.snabb);
  }
  if (const std::int64_t delay = LineValue(lines[3]); delay >= 1 && delay <= 3) {
    CheckOnly(static_cast<int>(delay), form1.lan, form1.kort, form1.inte);
  }
  // Taken from the marks even when line 3 matched nothing, so that the checked item and the
  // animation always agree.
  game.state.diceSpeed = DiceSpeedFromMarks(form1);
  return std::nullopt;
}

std::optional<FileError> SaveSettings(const Game& game, const std::filesystem::path& folder) {
  const Form1Model& form1 = game.windows.Form1;
  const std::vector<std::string> values = {
      form1.ang.checked ? "1" : "0",
      form1.tip.checked ? "1" : "0",
      std::to_string(CheckedPosition(form1.lang, form1.snabb)),
      std::to_string(CheckedPosition(form1.lan, form1.inte)),
  };
  return WriteFileAtomically(folder / kSettingsFileName, JoinLines(values));
}

}  // namespace ruvello
