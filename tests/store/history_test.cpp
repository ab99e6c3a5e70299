// The finished games' history: added a line at a time and read back in order, a line cut short
// skipped and counted rather than the history lost, and only the last thousand games kept.
#include "store/history.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "temp_folder.h"

namespace ruvello {
namespace {

using testing::TempFolder;

// Makes a two-seat game with one set of sums for each seat. The first luck value is half of
// `total`, so games with different totals never compare equal, even when seconds and dice repeat.
// For 1 the game ends at second 11, its last die is 2 and the luck is 0.5.
PlayedGame GameOf(int total) {
  GameRecord record;
  record.setup = {{"Eva", "D2"}, ComputerLevel::Strong, true};
  record.moves = {ThrowMove{{}, {6, 6, 6, 6, 6, total % 6 + 1}}, HintMove{}};
  // Adding 10 to a remainder below 50 keeps the seconds at two digits, from 10 to 59.
  return {"2026-12-31T18:04:" + std::to_string(10 + total % 50) + "Z",
          record,
          {{total * 0.5, 1.25, 20}, {-3.0, 0.0, 18}}};
}

std::string FileText(const TempFolder& folder) {
  return TempFolder::ReadFile(folder.path() / kHistoryFileName);
}

TEST(History, GamesReadBackInTheOrderTheyWereAdded) {
  const TempFolder folder;
  EXPECT_TRUE(ReadHistory(folder.path()).games.empty()) << "no file is an empty history";
  for (int game = 1; game <= 3; ++game) {
    ASSERT_EQ(AddToHistory(folder.path(), GameOf(game)), std::nullopt);
  }
  const History history = ReadHistory(folder.path());
  EXPECT_EQ(history.error, std::nullopt);
  EXPECT_EQ(history.linesSkipped, 0U);
  EXPECT_EQ(history.games, (std::vector<PlayedGame>{GameOf(1), GameOf(2), GameOf(3)}));
  // Pins the stored form: the end time and sums come first in the line, ahead of the record's own
  // fields.
  EXPECT_TRUE(FileText(folder).starts_with(
      "{\"ended\":\"2026-12-31T18:04:11Z\",\"sums\":[{\"luck\":0.5,\"cost\":1.25,"
      "\"decisions\":20},{\"luck\":-3.0,\"cost\":0.0,\"decisions\":18}],\"format\":1,"))
      << FileText(folder);
}

TEST(History, ALineCutShortIsSkippedAndTheNextGameStillAdded) {
  const TempFolder folder;
  ASSERT_EQ(AddToHistory(folder.path(), GameOf(1)), std::nullopt);
  ASSERT_EQ(AddToHistory(folder.path(), GameOf(2)), std::nullopt);
  const std::string whole = FileText(folder);
  // The 40 bytes have no line end, so the next game cannot simply be appended: it would join the
  // cut line and be lost with it.
  folder.Write(kHistoryFileName, whole + whole.substr(0, 40));  // a crash in the third
  History history = ReadHistory(folder.path());
  EXPECT_EQ(history.games.size(), 2U);
  EXPECT_EQ(history.linesSkipped, 1U);
  EXPECT_EQ(history.firstSkipped, "line 3: it is no JSON text");

  ASSERT_EQ(AddToHistory(folder.path(), GameOf(3)), std::nullopt);
  history = ReadHistory(folder.path());
  // Adding game 3 had to start a new line first. The file now holds two games, the cut piece and
  // game 3, and reading goes on past the piece.
  EXPECT_EQ(history.games, (std::vector<PlayedGame>{GameOf(1), GameOf(2), GameOf(3)}));
  EXPECT_EQ(history.linesSkipped, 1U) << "the cut line stays on its own";

  folder.Write(kHistoryFileName, "{\"format\":1}\n" + FileText(folder));
  history = ReadHistory(folder.path());
  EXPECT_EQ(history.games.size(), 3U);
  EXPECT_EQ(history.firstSkipped, "line 1: no \"ended\"");
}

TEST(History, SumsThatDoNotFitTheSeatsAreNone) {
  const TempFolder folder;
  ASSERT_EQ(AddToHistory(folder.path(), GameOf(1)), std::nullopt);
  const std::string line = FileText(folder);
  // The sums stand before the record, so the first "[{" opens their list. The end is set just past
  // its "]", which leaves the comma in place for the text put in between.
  const std::size_t from = line.find("[{");
  const std::size_t to = line.find("}],") + 2;
  for (const char* sums : {"[]", "[{\"luck\":1,\"cost\":2,\"decisions\":3}]", "7",
                           "[{\"luck\":1,\"cost\":2},{\"luck\":1,\"cost\":2}]"}) {
    SCOPED_TRACE(sums);
    folder.Write(kHistoryFileName, line.substr(0, from) + sums + line.substr(to));
    const History history = ReadHistory(folder.path());
    ASSERT_EQ(history.games.size(), 1U) << history.firstSkipped;
    // Sums that are too few, of the wrong type or without their decisions cost only the sums; the
    // game itself is still read.
    EXPECT_TRUE(history.games[0].sums.empty());
    EXPECT_EQ(history.games[0].record, GameOf(1).record);
  }
}

TEST(History, OnlyTheLastThousandGamesAreKept) {
  const TempFolder folder;
  // With a thousand games kept this adds 1101, so the oldest must go. The first one left is 1101 +
  // 1 - 1000 = 102, and games 102 to 1101 make a thousand.
  const int added = static_cast<int>(kHistoryGames + kHistoryGames / 10) + 1;
  for (int game = 1; game <= added; ++game) {
    ASSERT_EQ(AddToHistory(folder.path(), GameOf(game)), std::nullopt) << game;
  }
  const History history = ReadHistory(folder.path());
  ASSERT_EQ(history.games.size(), kHistoryGames);
  EXPECT_EQ(history.games.front(), GameOf(added + 1 - static_cast<int>(kHistoryGames)));
  EXPECT_EQ(history.games.back(), GameOf(added));
}

// Checks the shape only, since the clock moves on: a time such as 2026-12-31T18:04:11Z has 20
// characters, with the T at index 10.
TEST(History, TimeNowIsUtcToTheSecond) {
  const std::string now = TimeNow();
  ASSERT_EQ(now.size(), 20U) << now;
  EXPECT_TRUE(now.starts_with("20")) << now;
  EXPECT_EQ(now[10], 'T');
  EXPECT_EQ(now.back(), 'Z');
}

}  // namespace
}  // namespace ruvello
