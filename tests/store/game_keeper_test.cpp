// The game in progress saved behind the moves: the latest record is what the file ends up with,
// nothing kept is lost when the keeper goes, and a failed save comes back to be told.
#include "store/game_keeper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/game_file.h"
#include "temp_folder.h"

namespace ruvello {
namespace {

using testing::TempFolder;

// The record after `throws` throws of a one-seat game.
GameRecord After(int throws) {
  GameRecord record;
  record.setup = {{"Eva"}, ComputerLevel::Classic, true};
  for (int i = 0; i < throws; ++i) record.moves.emplace_back(ThrowMove{{}, {1, 2, 3, 4, 5, 6}});
  return record;
}

TEST(GameKeeper, TheLatestRecordIsWhatTheFileHolds) {
  const TempFolder folder;
  GameKeeper keeper(folder.path());
  for (int throws = 1; throws <= 50; ++throws) keeper.keep(After(throws));
  const std::optional<std::optional<FileError>> outcome = keeper.waitUntilWritten();
  ASSERT_TRUE(outcome.has_value()) << "a save has finished";
  EXPECT_EQ(*outcome, std::nullopt);
  EXPECT_EQ(LoadGameFile(folder.path()).record, After(50));
  EXPECT_EQ(keeper.finishedOutcome(), std::nullopt) << "the outcome is told once";
}

TEST(GameKeeper, WhatIsKeptIsWrittenBeforeTheKeeperGoes) {
  const TempFolder folder;
  {
    GameKeeper keeper(folder.path());
    keeper.keep(After(1));
    keeper.keep(After(2));
  }
  EXPECT_EQ(LoadGameFile(folder.path()).record, After(2));
}

TEST(GameKeeper, AFailedSaveComesBackNamingTheFile) {
  const TempFolder folder;
  std::filesystem::create_directory(folder.path() / kGameFileName);  // no file can go there
  GameKeeper keeper(folder.path());
  keeper.keep(After(1));
  const std::optional<std::optional<FileError>> outcome = keeper.waitUntilWritten();
  ASSERT_TRUE(outcome.has_value() && outcome->has_value());
  EXPECT_NE((*outcome)->Message().find("\"game.json\""), std::string::npos)
      << (*outcome)->Message();
}

}  // namespace
}  // namespace ruvello
