// A record is trusted whole or not at all: the first move the rules refuse is named, and the
// state is the one the moves before it left.
#include "game/replay.h"

#include <gtest/gtest.h>

#include "game/scoring.h"

#include <string>
#include <vector>

namespace ruvello {
namespace {

constexpr DiceFaces kStraight{1, 2, 3, 4, 5, 6};
constexpr DiceFaces kSixes{6, 6, 6, 6, 6, 6};
constexpr ByDie<bool> kNoneHeld{};

// The faces are those of all six dice after the throw, so a held die has to appear with the face
// it already had.
ThrowMove Throw(const DiceFaces& faces, const ByDie<bool>& held = kNoneHeld) {
  return {held, faces};
}

// Ann is seat 1 and moves first, Bo is seat 2.
GameRecord TwoSeats(std::vector<Move> moves) {
  return {{{"Ann", "Bo"}, ComputerLevel::Classic, true}, std::move(moves)};
}

TEST(Replay, AGameReplaysToItsSheetsStockAndDice) {
  // Ann throws once, taking her stock from 3 to 2, and her entry passes the turn to Bo. Bo throws
  // twice, from 3 to 1, the second time with dice 1 and 2 held.
  const Replayed replayed =
      Replay(TwoSeats({Throw(kStraight), EntryMove{1, Category::Full, 25}, Throw(kSixes),
                       Throw(kSixes, {true, true, false, false, false, false})}));
  // The message is evaluated only when the assertion fails, which is when problem holds a text, so
  // dereferencing it there is valid.
  ASSERT_EQ(replayed.problem, std::nullopt) << *replayed.problem;
  const GameState& state = replayed.state;
  // Sheets are indexed from 0 but throwsLeft by seat number, so sheets[0] and throwsLeft[1] both
  // belong to Ann.
  EXPECT_EQ(state.sheets[0].entry(Category::Full), 25);
  EXPECT_EQ(state.currentPlayer, 2);
  EXPECT_EQ(state.throwsLeft[1], 2) << "carried over to Ann's next turn";
  EXPECT_EQ(state.throwsLeft[2], 1);
  EXPECT_EQ(state.dice, kSixes);
  EXPECT_EQ(state.held, (ByDie<bool>{true, true, false, false, false, false}));
  EXPECT_EQ(state.phase, Phase::AfterThrow);
  EXPECT_EQ(state.lastEntry, std::nullopt) << "Bo's throw keeps Ann's entry";
}

TEST(Replay, TheFirstMoveTheRulesRefuseIsNamed) {
  const ByDie<bool> firstHeld{true, false, false, false, false, false};
  // Each record is legal up to the move named, and moves count from 1. In the filled category
  // case, moves 1 and 2 are Ann's turn and 3 and 4 Bo's, so the refused move 6 is Ann's second
  // entry in Full. A bad number of seats is reported without a move number. The second Undo fails
  // because only the latest entry can be taken back.
  const struct {
    const char* name;
    GameRecord record;
    std::string problem;
  } cases[] = {
      {"no seats",
       {{{}, ComputerLevel::Classic, true}, {}},
       "the set-up holds 0 seats, not 1 to 4"},
      {"five seats",
       {{{"A", "B", "C", "D", "E"}, ComputerLevel::Classic, true}, {}},
       "the set-up holds 5 seats, not 1 to 4"},
      {"a fourth throw", TwoSeats({Throw(kSixes), Throw(kSixes), Throw(kSixes), Throw(kSixes)}),
       "move 4 (a throw): a throw with the stock of seat 1 used up"},
      {"a face of seven", TwoSeats({Throw({1, 2, 3, 4, 5, 7})}),
       "move 1 (a throw): a die with no face 1 to 6"},
      {"held before the first throw", TwoSeats({Throw(kSixes, firstHeld)}),
       "move 1 (a throw): a die held before the turn's first throw"},
      {"a held die that changed", TwoSeats({Throw(kStraight), Throw(kSixes, firstHeld)}),
       "move 2 (a throw): a held die that changed its face"},
      {"a hold before the first throw", TwoSeats({HoldMove{firstHeld}}),
       "move 1 (a hold): dice held outside the time between throws"},
      {"an entry before a throw", TwoSeats({EntryMove{1, Category::Chance, 0}}),
       "move 1 (an entry): an entry that the sheet or the dice refuse"},
      {"the wrong seat", TwoSeats({Throw(kStraight), EntryMove{2, Category::Full, 25}}),
       "move 2 (an entry): an entry of seat 2 while seat 1 is on turn"},
      {"a wrong score", TwoSeats({Throw(kStraight), EntryMove{1, Category::Full, 20}}),
       "move 2 (an entry): an entry of 20 where the dice score 25"},
      {"a filled category",
       TwoSeats({Throw(kStraight), EntryMove{1, Category::Full, 25}, Throw(kStraight),
                 EntryMove{2, Category::Full, 25}, Throw(kStraight),
                 EntryMove{1, Category::Full, 25}}),
       "move 6 (an entry): an entry that the sheet or the dice refuse"},
      {"an Undo of nothing", TwoSeats({UndoMove{}}),
       "move 1 (an Undo): an Undo with no entry to take back"},
      {"a second Undo",
       TwoSeats({Throw(kStraight), EntryMove{1, Category::Full, 25}, UndoMove{}, UndoMove{}}),
       "move 4 (an Undo): an Undo with no entry to take back"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Replayed replayed = Replay(c.record);
    // An empty problem never equals a text, so a record accepted by mistake fails here too.
    EXPECT_EQ(replayed.problem, c.problem);
  }
}

TEST(Replay, NoMoveAfterTheGamesEnd) {
  const DiceFaces dice{6, 6, 6, 6, 6, 1};
  GameRecord record{{{"Ann"}, ComputerLevel::Classic, true}, {}};
  for (const CategoryInfo& category : kCategories) {
    record.moves.push_back(Throw(dice));
    // The entry must carry the true score or Replay would refuse it, so it is computed, including
    // 0 for combinations that these dice do not form.
    record.moves.push_back(EntryMove{1, category.id, Score(category.id, *ThrownFaces(dice))});
  }
  // Twenty categories with a throw and an entry each make 40 moves. They are first replayed alone,
  // to show that move 41 is refused because of the game's end and not because of something
  // earlier.
  ASSERT_EQ(Replay(record).problem, std::nullopt);
  EXPECT_EQ(Replay(record).state.phase, Phase::GameOver);
  record.moves.push_back(Throw(kSixes));
  EXPECT_EQ(Replay(record).problem, "move 41 (a throw) after the game's end");
}

}  // namespace
}  // namespace ruvello
