// The game in progress saved behind the moves: the latest record is what the file ends up with,
// nothing kept is lost when the keeper goes, a failed save comes back to be told, and an ended
// game goes into the history between its last save and the next game's first.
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
  const KeeperOutcomes outcomes = keeper.waitUntilDone();
  ASSERT_TRUE(outcomes.saved.has_value()) << "a save has finished";
  EXPECT_EQ(*outcomes.saved, std::nullopt);
  EXPECT_EQ(LoadGameFile(folder.path()).record, After(50));
  EXPECT_EQ(keeper.finishedOutcomes().saved, std::nullopt) << "the outcome is told once";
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
  const std::optional<std::optional<FileError>> outcome = keeper.waitUntilDone().saved;
  ASSERT_TRUE(outcome.has_value() && outcome->has_value());
  EXPECT_NE((*outcome)->Message().find("\"game.json\""), std::string::npos)
      << (*outcome)->Message();
}

TEST(GameKeeper, AnEndedGameGoesIntoTheHistoryBeforeTheNextGameIsSaved) {
  const TempFolder folder;
  GameKeeper keeper(folder.path());
  const std::vector<ReviewedSums> sums{{1.5, 2.25, 3}};
  keeper.keep(After(20));
  keeper.end({{"2026-12-31T18:04:11Z", After(20), {}}, [&](const GameRecord& record) {
                EXPECT_EQ(record, After(20));
                return sums;
              }});
  keeper.keep(After(1));  // the next game
  const KeeperOutcomes outcomes = keeper.waitUntilDone();
  EXPECT_TRUE(outcomes.saved && !*outcomes.saved) << "the next game's save worked";
  EXPECT_TRUE(outcomes.history && !*outcomes.history) << "the ended game is in the history";
  EXPECT_FALSE(outcomes.notRemoved.has_value());
  const History history = ReadHistory(folder.path());
  ASSERT_EQ(history.games.size(), 1U);
  EXPECT_EQ(history.games[0].record, After(20));
  EXPECT_EQ(history.games[0].sums, sums);
  EXPECT_EQ(LoadGameFile(folder.path()).record, After(1)) << "written after the ended game's went";
}

}  // namespace
}  // namespace ruvello
