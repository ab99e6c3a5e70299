// The "&Settings" menu's commands save the file their setting lives in as they change it, so
// that a program closed by its close box keeps them; a save that fails is told once.
#include "flow/settings_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "flow/startup.h"
#include "store/settings.h"
#include "tests/store/temp_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/game_fixture.h"

namespace ruvello {
namespace {

using testing::CrlfLines;
using testing::RunAsPlayer;
using testing::TempFolder;

std::string DefaultFile(const char* name) {
  return TempFolder::ReadFile(std::filesystem::path(RUVELLO_DEFAULTS_DIR) / name);
}

class SettingsMenuTest : public testing::GameTest {
 protected:
  SettingsMenuTest() {
    folder.Write("cfg.dat", DefaultFile("cfg.dat"));  // 1, 1, Medium, Medium
    folder.Write("hi.dat", DefaultFile("hi.dat"));
    EXPECT_TRUE(StartProgram(game, folder.path()));
  }

  // Replaces a data file by a folder of the same name, which no save can replace.
  void Block(const char* name) {
    std::filesystem::remove(folder.path() / name);
    std::filesystem::create_directories(folder.path() / name / "inside");
  }

  TempFolder folder;
};

TEST(SettingsMenu, EachChangeIsSavedInItsOwnFileAtOnce) {
  struct Case {
    const char* what;
    std::function<void(Game&)> command;
    std::vector<std::string> cfgDat;  // empty: as the default, untouched
    const char* playersDat;           // nullptr: not written
  };
  const Case cases[] = {
      {"Undo in games with Computer", ToggleUndoWithComputer, {"0", "1", "2", "2"}, nullptr},
      {"Tip", ToggleTip, {"1", "0", "2", "2"}, nullptr},
      {"Dices, Slow",
       [](Game& g) { ChooseDiceSpeed(g, DiceSpeed::Slow); },
       {"1", "1", "1", "2"},
       nullptr},
      {"Dices, Fast",
       [](Game& g) { ChooseDiceSpeed(g, DiceSpeed::Fast); },
       {"1", "1", "3", "2"},
       nullptr},
      {"Time delay, Long",
       [](Game& g) { ChooseComputerDelay(g, ComputerDelay::Long); },
       {"1", "1", "2", "1"},
       nullptr},
      {"Time delay, Short",
       [](Game& g) { ChooseComputerDelay(g, ComputerDelay::Short); },
       {"1", "1", "2", "3"},
       nullptr},
      {"Computer players, Strong",
       [](Game& g) { ChooseComputerLevel(g, ComputerLevel::Strong); },
       {},
       "2\r\n"},
      {"Computer players, Expert",
       [](Game& g) { ChooseComputerLevel(g, ComputerLevel::Expert); },
       {},
       "3\r\n"},
      // Choosing what is chosen already changes nothing and writes nothing.
      {"Dices, Medium again", [](Game& g) { ChooseDiceSpeed(g, DiceSpeed::Medium); }, {}, nullptr},
      {"Computer players, Classic again",
       [](Game& g) { ChooseComputerLevel(g, ComputerLevel::Classic); },
       {},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder caseFolder;
    caseFolder.Write("cfg.dat", DefaultFile("cfg.dat"));
    caseFolder.Write("hi.dat", DefaultFile("hi.dat"));
    FakeHost caseHost;
    Game caseGame(caseHost);
    ASSERT_TRUE(StartProgram(caseGame, caseFolder.path()));
    c.command(caseGame);
    EXPECT_EQ(caseFolder.Read("cfg.dat"),
              c.cfgDat.empty() ? DefaultFile("cfg.dat") : CrlfLines(c.cfgDat));
    const bool playersWritten = std::filesystem::exists(caseFolder.path() / "players.dat");
    EXPECT_EQ(playersWritten, c.playersDat != nullptr);
    if (c.playersDat != nullptr) {
      EXPECT_EQ(caseFolder.Read("players.dat"), c.playersDat);
    }
    EXPECT_EQ(caseFolder.Read("hi.dat"), DefaultFile("hi.dat")) << "the places are not touched";
    EXPECT_TRUE(caseHost.fileErrors.empty());
    EXPECT_TRUE(caseHost.fileWarnings.empty());
  }
}

// The player is told which file could not be saved, once, and plays on with the new setting;
// the other file is saved all the same, and a save that works again ends the silence.
TEST_F(SettingsMenuTest, AFailedSaveIsToldOnceUntilASaveOfThatFileWorks) {
  Block("cfg.dat");
  ChooseDiceSpeed(game, DiceSpeed::Slow);
  EXPECT_EQ(game.state.settings.diceSpeed, DiceSpeed::Slow) << "in force all the same";
  ASSERT_EQ(host.fileErrors.size(), 1U);
  const std::string& told = host.fileErrors[0];
  EXPECT_NE(told.find("\"cfg.dat\" could not be saved"), std::string::npos) << told;
  EXPECT_NE(told.find(PathText(folder.path() / "cfg.dat")), std::string::npos) << told;
  EXPECT_NE(told.find("saved again at the next change and at Exit"), std::string::npos) << told;

  ToggleTip(game);
  ChooseComputerDelay(game, ComputerDelay::Long);
  EXPECT_EQ(host.fileErrors.size(), 1U) << "not told again for the same file";
  ChooseComputerLevel(game, ComputerLevel::Strong);
  EXPECT_EQ(folder.Read("players.dat"), "2\r\n") << "the other file is saved";
  EXPECT_EQ(host.fileErrors.size(), 1U);

  std::filesystem::remove_all(folder.path() / "cfg.dat");  // the player mends it
  ChooseDiceSpeed(game, DiceSpeed::Fast);
  EXPECT_EQ(folder.Read("cfg.dat"), CrlfLines({"1", "0", "3", "1"})) << "every change so far";
  EXPECT_EQ(host.fileErrors.size(), 1U);

  Block("cfg.dat");
  ToggleUndoWithComputer(game);
  ASSERT_EQ(host.fileErrors.size(), 2U) << "failing again after a save that worked is told";
  EXPECT_NE(host.fileErrors[1].find("\"cfg.dat\""), std::string::npos);
  Block("players.dat");
  ChooseComputerLevel(game, ComputerLevel::Classic);
  ASSERT_EQ(host.fileErrors.size(), 3U) << "each file on its own";
  EXPECT_NE(host.fileErrors[2].find("\"players.dat\" could not be saved"), std::string::npos);
  EXPECT_TRUE(host.fileWarnings.empty());
}

// The start-up already said that cfg.dat cannot be replaced: a change does not say it again.
TEST(SettingsMenuAfterStartupWarning, AFileToldAtTheStartIsNotToldAgainAtAChange) {
  TempFolder folder;
  folder.Write("cfg.dat", DefaultFile("cfg.dat"));
  folder.Write("hi.dat", DefaultFile("hi.dat"));
  std::filesystem::permissions(folder.path() / "cfg.dat", std::filesystem::perms::owner_read);
  const std::string report = RunAsPlayer(folder.path(), [&] {
    FakeHost host;
    Game game(host);
    std::string text = StartProgram(game, folder.path()) ? "started\n" : "stopped\n";
    text += std::to_string(host.fileWarnings.size()) + " warning\n";
    ChooseDiceSpeed(game, DiceSpeed::Slow);
    ChooseComputerLevel(game, ComputerLevel::Strong);
    text += std::to_string(host.fileErrors.size()) + " errors\n";
    return text;
  });
  EXPECT_EQ(report, "started\n1 warning\n0 errors\n");
  EXPECT_EQ(folder.Read("cfg.dat"), DefaultFile("cfg.dat"));
  EXPECT_EQ(folder.Read("players.dat"), "2\r\n");
}

}  // namespace
}  // namespace ruvello
