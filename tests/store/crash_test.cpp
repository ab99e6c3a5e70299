#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>

#include "game/state.h"
#include "store/hiscores.h"
#include "store/line_reader.h"
#include "temp_folder.h"

#ifndef _WIN32
#include <signal.h>  // NOLINT(modernize-deprecated-headers): kill() is POSIX, declared here
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace ruvello {
namespace {

using testing::TempFolder;

#ifndef _WIN32
// A table whose names are as long as a line may be, so that a save takes long enough to be
// caught in the middle.
GameState LongTable(char letter, int points) {
  GameState state;
  for (int row = 1; row <= kHiScoreRows; ++row) {
    state.hiScores[row] = {points - row, std::string(kMaxLineBytes, letter)};
  }
  return state;
}

// Made with fork and SIGKILL, which Windows lacks: the case stands only where it can be made.
TEST(SaveHiScoresCrash, KilledWhileSavingLeavesTheOldOrTheNewFileComplete) {
  TempFolder folder;
  const GameState oldTable = LongTable('o', 1000);
  const GameState newTable = LongTable('n', 2000);
  ASSERT_FALSE(SaveHiScores(newTable, folder.path()).has_value());
  const std::string newBytes = folder.Read("hi.dat");
  ASSERT_FALSE(SaveHiScores(oldTable, folder.path()).has_value());
  const std::string oldBytes = folder.Read("hi.dat");

  constexpr int kKills = 40;
  int killsMidSave = 0;  // a temporary file was left, so the save was cut short
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      // Saves the two tables in turn until killed; gives up by itself after a while.
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      for (int save = 0; std::chrono::steady_clock::now() < giveUp; ++save) {
        if (SaveHiScores(save % 2 == 0 ? newTable : oldTable, folder.path())) _exit(2);
        if (save == 0 && write(ready[1], "r", 1) != 1) _exit(3);
      }
      _exit(0);
    }
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    usleep(static_cast<useconds_t>((kill * 397) % 3000));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";

    const std::string bytes = folder.Read("hi.dat");
    // cppcheck-suppress knownConditionTrueFalse ; each Read sees the file as it is then
    ASSERT_TRUE(bytes == oldBytes || bytes == newBytes)
        << "kill " << kill << ": hi.dat has " << bytes.size() << " bytes, a mix or a truncation";
    GameState loaded;
    ASSERT_FALSE(LoadHiScores(loaded, folder.path()).has_value());

    for (const std::string& entry : folder.Entries()) {
      if (entry == "hi.dat") continue;
      ++killsMidSave;
      std::filesystem::remove(folder.path() / entry);
    }
  }
  // Without this the test could pass having never interrupted a save.
  EXPECT_GT(killsMidSave, 0);
  std::cout << "[          ] " << killsMidSave << " of " << kKills << " kills interrupted a save\n";
}
#endif

}  // namespace
}  // namespace ruvello
