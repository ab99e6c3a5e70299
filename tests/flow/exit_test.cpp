// "&Exit" when the player protected hi.dat: it is not replaced, the player is told which file
// could not be saved, and the other files are saved all the same.
#include "flow/exit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "store/hiscores.h"
#include "tests/store/temp_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/fake_host.h"

namespace ruvello {
namespace {

using testing::RunAsPlayer;
using testing::TempFolder;

TEST(SaveOnExit, ReadOnlyHiDatIsKeptAndTheOtherFilesAreSaved) {
  TempFolder folder;
  const std::filesystem::path hiDat = folder.path() / kHiScoreFileName;
  ASSERT_FALSE(SaveHiScores(GameState(), folder.path()).has_value());
  std::filesystem::permissions(hiDat, std::filesystem::perms::owner_read |
                                          std::filesystem::perms::group_read |
                                          std::filesystem::perms::others_read);
  const std::string hiBefore = folder.Read(kHiScoreFileName);

  const std::string report = RunAsPlayer(folder.path(), [&] {
    FakeHost host;
    Game game(host);
    game.state.hiScores[1] = {2000, "New best"};
    std::string text = SaveOnExit(game, folder.path()) ? "saved\n" : "failed\n";
    for (const std::string& message : host.fileErrors) text += message + "\n";
    return text;
  });

  EXPECT_EQ(report,
            "failed\n"
            "The data file \"hi.dat\" could not be saved: the file cannot be written (Permission "
            "denied); any previous file is left as it was.\nFull path: " +
                PathText(std::filesystem::absolute(hiDat).lexically_normal()) + "\n");
  // hi.dat as it was, still read-only; the settings and the choice of computer player saved
  // beside it, and no temporary file.
  EXPECT_EQ(folder.Read(kHiScoreFileName), hiBefore);
  EXPECT_EQ(std::filesystem::status(hiDat).permissions() & std::filesystem::perms::owner_write,
            std::filesystem::perms::none);
  EXPECT_EQ(folder.Read("cfg.dat"), "1\r\n1\r\n2\r\n2\r\n");
  EXPECT_EQ(folder.Read("players.dat"), "1\r\n");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"cfg.dat", "hi.dat", "players.dat"}));
}

}  // namespace
}  // namespace ruvello
