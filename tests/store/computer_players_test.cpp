/*
 * Checks that the chosen computer level survives a save and a load through a file of its own, and
 * that bad or missing files do no harm. The fixture holds a folder beside the inherited game; each
 * test puts a level in the game's settings, saves or loads, then looks at the setting, the
 * returned error or the folder. An unusable text counts as no choice and gives no error, while a
 * path that cannot be read or written gives one.
 */
#include "store/computer_players.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "store/line_reader.h"
#include "temp_folder.h"
#include "tests/support/game_fixture.h"

namespace ruvello {
namespace {

using testing::CrlfLines;
using testing::TempFolder;

class ComputerPlayersTest : public testing::GameTest {
 protected:
  // Reads players.dat with the setting at `before`; it must load without an error.
  ComputerLevel LoadFrom(const std::string& bytes, ComputerLevel before) {
    folder.Write(kComputerPlayersFileName, bytes);
    game.state.settings.computerLevel = before;
    const std::optional<FileError> error = LoadComputerPlayers(game, folder.path());
    // The message is built only when the expectation fails, so the empty optional is not
    // dereferenced on success.
    EXPECT_FALSE(error.has_value()) << error->Message();
    return game.state.settings.computerLevel;
  }

  TempFolder folder;
};

TEST_F(ComputerPlayersTest, EachChoiceRoundTripsAsItsMenuPosition) {
  // Each pass saves over the file of the pass before, so Classic, the level a new game starts
  // with, must replace a 3.
  for (const auto& [level, line] :
       std::vector<std::pair<ComputerLevel, std::string>>{{ComputerLevel::Strong, "2"},
                                                          {ComputerLevel::Expert, "3"},
                                                          {ComputerLevel::Classic, "1"}}) {
    game.state.settings.computerLevel = level;
    ASSERT_FALSE(SaveComputerPlayers(game, folder.path()).has_value());
    EXPECT_EQ(folder.Read(kComputerPlayersFileName), CrlfLines({line}));
    // Only players.dat is written: cfg.dat keeps its four lines.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{kComputerPlayersFileName});

    FakeHost nextHost;
    Game next(nextHost);
    // Starts from a level other than the saved one, so a load that does nothing cannot pass.
    next.state.settings.computerLevel =
        level == ComputerLevel::Strong ? ComputerLevel::Classic : ComputerLevel::Strong;
    ASSERT_FALSE(LoadComputerPlayers(next, folder.path()).has_value());
    EXPECT_EQ(next.state.settings.computerLevel, level);
  }
}

struct ContentCase {
  const char* name;
  std::string bytes;
  ComputerLevel read;  // with Strong chosen before the reading
};

TEST_F(ComputerPlayersTest, ContentsThatAreNoChoiceKeepTheSetting) {
  // Only the first line counts: "1", then "2" gives Classic, while an empty line before "1" keeps
  // Strong. The huge number is 2^64 + 1, which would wrap to 1 in 64 bits and pass for Classic.
  // The binary text needs its length of 5, as it begins with a zero byte.
  const std::vector<ContentCase> cases{
      {"classic", "1\r\n", ComputerLevel::Classic},
      {"blanks around, no line end", " \t1 ", ComputerLevel::Classic},
      {"a leading zero and LF", "01\n", ComputerLevel::Classic},
      {"more lines after the first", "1\r\n2\r\nstrong\r\n", ComputerLevel::Classic},
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       "1\r\n",
       ComputerLevel::Classic},
      {"empty", "", ComputerLevel::Strong},
      {"an empty line", "\r\n1\r\n", ComputerLevel::Strong},
      {"no such position", "4\r\n", ComputerLevel::Strong},
      {"zero", "0\r\n", ComputerLevel::Strong},
      {"negative", "-1\r\n", ComputerLevel::Strong},
      {"a word", "classic\r\n", ComputerLevel::Strong},
      {"a fraction", "1.0\r\n", ComputerLevel::Strong},
      {"a huge number", "18446744073709551617\r\n", ComputerLevel::Strong},
      {"a line past all bounds", std::string(kMaxLineBytes + 10, '1') + "\r\n",
       ComputerLevel::Strong},
      {"binary", std::string("\0\x01\xFF\r\n", 5), ComputerLevel::Strong},
  };
  for (const ContentCase& c : cases) {
    EXPECT_EQ(LoadFrom(c.bytes, ComputerLevel::Strong), c.read) << c.name;
  }
}

TEST_F(ComputerPlayersTest, NoFileKeepsTheSettingWithoutAnError) {
  game.state.settings.computerLevel = ComputerLevel::Strong;
  EXPECT_FALSE(LoadComputerPlayers(game, folder.path()).has_value());
  EXPECT_EQ(game.state.settings.computerLevel, ComputerLevel::Strong);
  // Strong above shows that the setting is kept; a new game shows which level holds when none was
  // ever chosen.
  FakeHost freshHost;
  Game fresh(freshHost);
  EXPECT_FALSE(LoadComputerPlayers(fresh, folder.path()).has_value());
  EXPECT_EQ(fresh.state.settings.computerLevel, ComputerLevel::Classic) << "as designed";
}

TEST_F(ComputerPlayersTest, AFileThatCannotBeReadIsAnErrorAndChangesNothing) {
  // A folder under the file's name exists but cannot be read as a file, whoever runs the test.
  std::filesystem::create_directory(folder.path() / kComputerPlayersFileName);
  game.state.settings.computerLevel = ComputerLevel::Strong;
  const std::optional<FileError> error = LoadComputerPlayers(game, folder.path());
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->problem, FileProblem::NotAFile);
  EXPECT_EQ(game.state.settings.computerLevel, ComputerLevel::Strong);
}

TEST_F(ComputerPlayersTest, AFailedSaveIsReported) {
  const std::optional<FileError> error = SaveComputerPlayers(game, folder.path() / "no folder");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->problem, FileProblem::NotWritable);
  // The missing folder must not be created by the failed save.
  EXPECT_TRUE(folder.Entries().empty());
}

}  // namespace
}  // namespace ruvello
