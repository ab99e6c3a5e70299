// "&Exit" when the player protected hi.dat: nothing is replaced, the player is told which file
// could not be saved, and cfg.dat, which is saved after hi.dat, is not written at all.
#include "flow/exit.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "store/hiscores.h"
#include "tests/store/temp_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/fake_host.h"

namespace ruvello {
namespace {

using testing::RunAsPlayer;
using testing::TempFolder;

TEST(SaveOnExit, ReadOnlyHiDatIsKeptAndStopsTheSaveBeforeCfgDat) {
  TempFolder folder;
  const std::filesystem::path hiDat = folder.path() / kHiScoreFileName;
  ASSERT_FALSE(SaveHiScores(GameState(), folder.path()).has_value());
  std::filesystem::permissions(hiDat, std::filesystem::perms::owner_read |
                                          std::filesystem::perms::group_read |
                                          std::filesystem::perms::others_read);
  const std::string before = folder.Tree();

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
  // hi.dat as it was, still read-only; no cfg.dat and no temporary file.
  EXPECT_EQ(folder.Tree(), before);
}

}  // namespace
}  // namespace ruvello
