/*
 * Checks what the end of a game does to the hi-score list, to the announcements and to the files
 * in the data folder. Each test seats players with ready-made totals, calls EndGame and reads the
 * rows and messages it leaves. Two lists run side by side, the one on the screen and the one meant
 * for the disk, and they part when the player resets the list. The history is written behind the
 * game, so tests that look at it call FinishKeptGame first.
 */
#include <string>
#include <vector>

#include "flow/end_game.h"
#include "flow/hi_score_list.h"
#include "flow/kept_game.h"
#include "store/hiscores.h"
#include "store/history.h"
#include "tests/store/temp_folder.h"
#include "tests/support/game_fixture.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

using testing::CrlfLines;
using testing::GameTest;
using testing::TempFolder;

class EndGameTest : public GameTest {
 protected:
  // Both lists must start out equal; otherwise a save would write rows that the test never set up.
  EndGameTest() {
    game.state.hiScores = DesignedHiScoreTable();
    game.state.hiScoresOnDisk = game.state.hiScores;
  }
  // Seats count from 1. The player count only grows, so seating someone on a used seat replaces
  // the name and keeps the number of players.
  void Seat(int seat, const char* name, const char* total) {
    game.state.playerNames[seat] = name;
    // The whole total in one entry.
    Sheet(seat).enter(Category::Chance, std::stoi(total));
    game.state.playerCount = std::max(game.state.playerCount, seat);
  }
  // Sets the row in both lists, as if it had been loaded from disk.
  void Row(int row, const char* points, const char* name) {
    game.state.hiScores[row] = RowFromText(points, name);
    game.state.hiScoresOnDisk[row] = game.state.hiScores[row];
  }
  // hi.dat as a table whose first rows are given and whose others are ("000", "ABC").
  static std::string HiDat(const std::vector<std::string>& firstRows) {
    std::vector<std::string> lines = firstRows;
    // Each row takes two lines, points and then name, so firstRows must have an even length. Four
    // given lines fill rows 1 and 2, and the padding starts at row 3.
    while (lines.size() < 2 * static_cast<std::size_t>(kHiScoreRows)) {
      lines.emplace_back("000");
      lines.emplace_back("ABC");
    }
    return CrlfLines(lines);
  }
  const std::vector<std::string>& announcements = host.announcements;
};

TEST_F(EndGameTest, FreshTableOnePlayer) {
  Seat(1, "Eva", "250");
  EndGame(game);
  EXPECT_EQ(PointsText(game.state.hiScores[1]), "250");
  EXPECT_EQ(game.state.hiScores[1].name, "Eva");
  EXPECT_EQ(PointsText(game.state.hiScores[100]), "000");
  EXPECT_EQ(TopTenOf(game.state)[0], "Eva 250");
  for (int i = 1; i < 10; ++i) EXPECT_EQ(TopTenOf(game.state)[i], "ABC 000");
  EXPECT_EQ(announcements, std::vector<std::string>{"Player:Eva reached the 1 place!"});
}

// Ann and Bo stand in rows 1 and 2, yet both are told place 2: players with equal totals share the
// larger row number of their group.
TEST_F(EndGameTest, EqualTotalsKeepSeatOrderAndShareTheLargerPlace) {
  Seat(1, "Ann", "180");
  Seat(2, "Bo", "180");
  EndGame(game);
  EXPECT_EQ(game.state.hiScores[1].name, "Ann");
  EXPECT_EQ(game.state.hiScores[2].name, "Bo");
  EXPECT_EQ(announcements, (std::vector<std::string>{"Player:Ann reached the 2 place!",
                                                     "Player:Bo reached the 2 place!"}));
}

// As text "95" would rank above "120", because '9' sorts after '1'. As numbers the order is 120,
// 95, 90.
TEST_F(EndGameTest, TotalsAreComparedAsNumbersNotText) {
  Row(1, "120", "Top");
  Row(2, "90", "Low");
  Seat(1, "Mid", "95");
  EndGame(game);
  EXPECT_EQ(game.state.hiScores[1].name, "Top");
  EXPECT_EQ(game.state.hiScores[2].name, "Mid");
  EXPECT_EQ(game.state.hiScores[3].name, "Low");
  EXPECT_EQ(announcements, std::vector<std::string>{"Player:Mid reached the 2 place!"});
}

// Entering takes more than the last row's points. New's 150 only ties with it and stays out, while
// Big's 151 goes to row 1 and pushes one Old row off the end.
TEST_F(EndGameTest, TotalEqualToTheLastRowDoesNotEnter) {
  for (int row = 1; row <= kHiScoreRows; ++row) Row(row, "150", "Old");
  Seat(1, "New", "150");
  Seat(2, "Big", "151");
  EndGame(game);
  EXPECT_EQ(game.state.hiScores[1].name, "Big");
  for (int row = 2; row <= kHiScoreRows; ++row) EXPECT_EQ(game.state.hiScores[row].name, "Old");
  EXPECT_EQ(announcements, std::vector<std::string>{"Player:Big reached the 1 place!"});
}

TEST_F(EndGameTest, EmptySeatsTakeNoPart) {
  Seat(1, "Ann", "0");
  Seat(2, "D2", "210");
  EndGame(game);
  EXPECT_EQ(game.state.hiScores[1].name, "D2");
  EXPECT_EQ(game.state.hiScores[2].name, "ABC") << "0 does not beat 000";
  EXPECT_EQ(announcements, std::vector<std::string>{"Player:D2 reached the 1 place!"});
}

// The places are on disk when the game ends; a "Reset" since the last save is not (only
// "&Exit" keeps it), and a game that places nobody writes only its history.
TEST_F(EndGameTest, PlacesAreSavedAtOnceWithoutAResetOfTheList) {
  TempFolder folder;
  game.dataFolder = folder.path();
  game.state.record.setup.names = {"Eva"};
  Row(1, "300", "Old");
  Seat(1, "Low", "0");
  EndGame(game);
  FinishKeptGame(game);  // the history is written behind the game
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{kHistoryFileName}) << "nobody placed";

  // Resetting empties the list on the screen only; the disk list still holds Old with 300.
  host.onConfirmResetHiScores = [] { return true; };
  ASSERT_TRUE(ResetHiScores(game));
  Seat(1, "Eva", "250");
  EndGame(game);
  EXPECT_EQ(game.state.hiScores[1].name, "Eva") << "the list on the screen is the reset one";
  // The same 250 lands in row 1 of the reset list but in row 2 of the saved one, below 300. The
  // place announced is the one on the screen.
  EXPECT_EQ(folder.Read(kHiScoreFileName), HiDat({"300", "Old", "250", "Eva"}));
  EXPECT_EQ(announcements, std::vector<std::string>{"Player:Eva reached the 1 place!"});
  FinishKeptGame(game);
  EXPECT_EQ(ReadHistory(folder.path()).games.size(), 2U) << "both games are in the history";
}

TEST_F(EndGameTest, AFailedSaveIsToldAndPlayGoesOn) {
  TempFolder folder;
  // Nothing creates this subfolder, so neither file can be written.
  game.dataFolder = folder.path() / "gone";
  Seat(1, "Eva", "250");
  EndGame(game);
  FinishKeptGame(game);  // the history is written behind the game
  // The order is fixed: hi.dat is saved within EndGame, and the history's failure is told after
  // it.
  ASSERT_EQ(host.fileErrors.size(), 2U);
  EXPECT_NE(host.fileErrors[0].find("\"hi.dat\" could not be saved"), std::string::npos)
      << host.fileErrors[0];
  EXPECT_NE(host.fileErrors[1].find("\"history.jsonl\" could not be saved"), std::string::npos)
      << host.fileErrors[1];
  EXPECT_EQ(announcements, std::vector<std::string>{"Player:Eva reached the 1 place!"});

  // Eva's row stayed in the disk list although its save failed, so the next save that works writes
  // it together with Bo's.
  game.dataFolder = folder.path();
  Seat(1, "Bo", "100");
  EndGame(game);
  EXPECT_EQ(folder.Read(kHiScoreFileName), HiDat({"250", "Eva", "100", "Bo"}))
      << "the next game's end saves the earlier places too";
}

}  // namespace
}  // namespace ruvello
