/*
 * Writes cfg.dat texts, loads them with LoadSettings and checks the result through the marks the
 * Settings menu would show, so that file, game state and view are tested together. The other way
 * round, menu commands change the settings, SaveSettings writes them and the bytes are compared.
 * Round trips load into a second Game, so a setting can reach it only through the file.
 */
#include "store/settings.h"
#include "flow/settings_menu.h"
#include "view/menu_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "tests/support/game_fixture.h"

namespace ruvello {
namespace {

using testing::CrlfLines;
using testing::TempFolder;

// The settings as the menu shows them: positions 1..3 in the dice and delay submenus.
struct Marks {
  bool undoWithComputer;
  bool tip;
  int dice;   // 1 "Slow", 2 "Medium", 3 "Fast"
  int delay;  // 1 "&Long", 2 "&Medium", 3 "&Short"
};

// What the Settings menu's marks say, read from its view.
Marks MarksOf(const Game& game) {
  const SettingsMarks marks = ruvello::MarksOf(game.state.settings);
  // A bool counts as 1 in the sum, so none or several checked items fail the test here; the
  // position returned then means nothing, for example 3 when none is checked.
  auto position = [](bool first, bool second, bool third) {
    EXPECT_EQ(first + second + third, 1) << "exactly one item checked";
    return first ? 1 : second ? 2 : 3;
  };
  return {marks.undoWithComputer, marks.tip,
          position(marks.diceSlow, marks.diceMedium, marks.diceFast),
          position(marks.delayLong, marks.delayMedium, marks.delayShort)};
}

bool operator==(const Marks& a, const Marks& b) {
  return a.undoWithComputer == b.undoWithComputer && a.tip == b.tip && a.dice == b.dice &&
         a.delay == b.delay;
}

std::ostream& operator<<(std::ostream& out, const Marks& marks) {
  return out << "{undo with computer " << marks.undoWithComputer << ", tip " << marks.tip
             << ", dice " << marks.dice << ", delay " << marks.delay << "}";
}

class SettingsTest : public testing::GameTest {
 protected:
  // Reads cfg.dat as the start-up does.
  void Load(const std::vector<std::string>& lines) {
    // A failed ASSERT below returns from Load alone; the test that called it runs on.
    folder.Write("cfg.dat", CrlfLines(lines));
    const std::optional<FileError> error = LoadSettings(game, folder.path());
    ASSERT_FALSE(error.has_value()) << error->Message();
  }

  TempFolder folder;
};

struct ReadCase {
  const char* name;
  std::vector<std::string> lines;
  Marks marks;
};
void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

// SettingsTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ReadSettingsTest : public SettingsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadSettingsTest, Marks) {
  // Each test starts from the designed menu, as the program does before it reads cfg.dat.
  game.state.settings = Settings{};
  Load(GetParam().lines);
  EXPECT_EQ(MarksOf(game), GetParam().marks);
}

// The two flags are on only for the number 1; the other texts here, such as "yes" or "2", switch
// them off although they start on. Speed and delay take 1 to 3 and stay at 2 for the rest. Blanks
// around a number, a plus sign and a leading zero are accepted, so "+3 " is 3, while "1 1", "1x"
// and "1.0" do not count as numbers.
INSTANTIATE_TEST_SUITE_P(
    CfgDat, ReadSettingsTest,
    ::testing::Values(
        ReadCase{"Designed", {"1", "1", "2", "2"}, {true, true, 2, 2}},
        ReadCase{"AllOffSlowLong", {"0", "0", "1", "1"}, {false, false, 1, 1}},
        ReadCase{"FastLongDelay", {"1", "1", "3", "1"}, {true, true, 3, 1}},
        ReadCase{"UnknownSpeedKeepsMedium", {"1", "1", "7", "2"}, {true, true, 2, 2}},
        ReadCase{"BlanksAroundNumbers", {" 1 ", "\t0", "02", "+3 "}, {true, false, 2, 3}},
        ReadCase{"TextMatchesNothing", {"yes", "", "abc", "1.0"}, {false, false, 2, 2}},
        ReadCase{"OtherNumbersMatchNothing",
                 {"-1", "2", "0", "99999999999999999999"},
                 {false, false, 2, 2}},
        ReadCase{"InnerBlankIsNotANumber", {"1 1", "1x", "3", "4"}, {false, false, 3, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, MenuCommandsChangeTheirMarks) {
  game.state.settings = Settings{};
  ToggleUndoWithComputer(game);
  EXPECT_FALSE(MarksOf(game).undoWithComputer);
  EXPECT_FALSE(game.state.settings.undoWithComputer);
  ToggleUndoWithComputer(game);
  EXPECT_TRUE(MarksOf(game).undoWithComputer);
  EXPECT_TRUE(game.state.settings.undoWithComputer);

  ToggleTip(game);
  EXPECT_FALSE(MarksOf(game).tip);
  ToggleTip(game);
  EXPECT_TRUE(MarksOf(game).tip);

  // Medium is the starting value, so it comes last: each choice then really moves the mark, and
  // the final check finds the designed menu again.
  const std::array<std::pair<DiceSpeed, int>, 3> speeds = {
      {{DiceSpeed::Fast, 3}, {DiceSpeed::Slow, 1}, {DiceSpeed::Medium, 2}}};
  for (const auto& [speed, position] : speeds) {
    ChooseDiceSpeed(game, speed);
    EXPECT_EQ(MarksOf(game).dice, position);
  }
  const std::array<std::pair<ComputerDelay, int>, 3> delays = {
      {{ComputerDelay::Short, 3}, {ComputerDelay::Long, 1}, {ComputerDelay::Medium, 2}}};
  for (const auto& [delay, position] : delays) {
    ChooseComputerDelay(game, delay);
    EXPECT_EQ(MarksOf(game).delay, position);
  }
  EXPECT_EQ(MarksOf(game), (Marks{true, true, 2, 2}));
}

TEST_F(SettingsTest, ShortThenSaveShowsShortAtTheNextStart) {
  Load({"1", "1", "2", "2"});
  ChooseComputerDelay(game, ComputerDelay::Short);
  ASSERT_FALSE(SaveSettings(game, folder.path()).has_value());
  EXPECT_EQ(folder.Read("cfg.dat"), "1\r\n1\r\n2\r\n3\r\n");

  FakeHost nextHost;
  Game next(nextHost);
  ASSERT_FALSE(LoadSettings(next, folder.path()).has_value());
  EXPECT_EQ(MarksOf(next).delay, 3) << "\"&Short\"";
  EXPECT_EQ(next.state.settings.computerDelay, ComputerDelay::Short);
}

TEST_F(SettingsTest, EveryCombinationRoundTrips) {
  for (int combination = 0; combination < 36; ++combination) {
    const Marks marks{combination % 2 == 1, combination / 2 % 2 == 1, combination / 4 % 3 + 1,
                      combination / 12 + 1};
    FakeHost savingHost;
    Game saving(savingHost);
    // The commands only flip a flag, so this relies on a new Game starting with both on.
    if (!marks.undoWithComputer) ToggleUndoWithComputer(saving);
    if (!marks.tip) ToggleTip(saving);
    // The enumerators count from 0 and the positions from 1, hence the step down.
    ChooseDiceSpeed(saving, static_cast<DiceSpeed>(marks.dice - 1));
    ChooseComputerDelay(saving, static_cast<ComputerDelay>(marks.delay - 1));
    ASSERT_FALSE(SaveSettings(saving, folder.path()).has_value());
    const std::string bytes = folder.Read("cfg.dat");
    EXPECT_EQ(bytes, CrlfLines({marks.undoWithComputer ? "1" : "0", marks.tip ? "1" : "0",
                                std::to_string(marks.dice), std::to_string(marks.delay)}));

    FakeHost loadingHost;
    Game loading(loadingHost);
    ASSERT_FALSE(LoadSettings(loading, folder.path()).has_value());
    EXPECT_EQ(MarksOf(loading), marks);
    ASSERT_FALSE(SaveSettings(loading, folder.path()).has_value());
    EXPECT_EQ(folder.Read("cfg.dat"), bytes);
  }
}

TEST_F(SettingsTest, ShippedDefaultIsTheDesignedMenu) {
  ASSERT_FALSE(LoadSettings(game, RUVELLO_DEFAULTS_DIR).has_value());
  EXPECT_EQ(MarksOf(game), (Marks{true, true, 2, 2}));
  ASSERT_FALSE(SaveSettings(game, folder.path()).has_value());
  // The comparison is of bytes, so the shipped file must have the exact form that SaveSettings
  // writes, CRLF included.
  EXPECT_EQ(folder.Read("cfg.dat"), TempFolder::ReadFile(RUVELLO_DEFAULTS_DIR "/cfg.dat"));
}

TEST_F(SettingsTest, FailedLoadChangesNothing) {
  game.state.settings = Settings{};
  // The three values are valid and differ from the designed ones, so applying them before the
  // missing fourth line is noticed would show in the marks.
  folder.Write("cfg.dat", "0\r\n0\r\n1\r\n");
  const std::optional<FileError> error = LoadSettings(game, folder.path());
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->problem, FileProblem::TooShort);
  EXPECT_EQ(MarksOf(game), (Marks{true, true, 2, 2}));
}

}  // namespace
}  // namespace ruvello
