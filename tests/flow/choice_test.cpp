/*
 * Plays the human side of a game: a category is chosen after a throw, the seat passes on, computer
 * seats that follow play within the same call, and Undo can take the entry back. ChoiceTest
 * answers the host's question about an entry through a flag. The closing test uses a host and game
 * of its own: it plays one click twice from the same seed, once with game input fired from the
 * host's callbacks during the computer turns, and compares the outcomes.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "flow/choice.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "tests/flow/flow_fixture.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

using testing::FlowTest;

class ChoiceTest : public FlowTest {
 protected:
  ChoiceTest() {
    game.state.settings.diceSpeed = DiceSpeed::Fast;
    // The flag is read when the question comes, so a test can change it between games. True lets
    // the entry stand; false takes it back.
    host.onConfirmEntry = [this] { return !answerNo; };
  }

  // Everything Undo must restore, as one comparable snapshot.
  struct Snapshot {
    std::array<ScoreColumnTexts, kMaxPlayers> columns;
    BySeat<int> throwsLeft;
    DiceFaces dice;
    int currentPlayer;
    std::array<bool, 20> buttons;
    // Compares member by member, so a new member joins the comparison by itself, but Take must
    // then fill it. Holds are not part of it: Undo frees the dice instead of restoring holds,
    // which the round-trip test checks separately.
    bool operator==(const Snapshot& other) const = default;
  };
  Snapshot Take() {
    Snapshot s;  // every member is set below
    for (int p = 1; p <= 4; ++p) s.columns[p - 1] = ScoreColumnOf(Sheet(p));
    s.throwsLeft = game.state.throwsLeft;
    s.dice = game.state.dice;
    s.currentPlayer = game.state.currentPlayer;
    // The buttons follow the current player's sheet, so they also show whether Undo went back to
    // the right seat.
    const ByCategory<CategoryButtonView> buttons = CategoryButtonsOf(game.state);
    for (const CategoryInfo& category : kCategories) {
      s.buttons[static_cast<std::size_t>(category.id)] = buttons[category.id].visible;
    }
    return s;
  }

  bool answerNo = false;
};

TEST_F(ChoiceTest, CategoryBeforeTheFirstThrowIsIgnored) {
  Start({"Ann", "Bo"});
  EXPECT_FALSE(ChooseCategory(game, Category::Chance));
  EXPECT_EQ(Cell(1, Category::Chance), "");
  EXPECT_EQ(game.state.currentPlayer, 1);
}

TEST_F(ChoiceTest, UnformedCombinationEntersZeroAndStaysUsed) {
  Start({"Ann", "Bo"});
  Throw({6, 6, 6, 6, 2, 2});
  ChooseCategory(game, Category::Small);  // Small
  // A "0" marks the category as used, unlike the empty text of an open one.
  EXPECT_EQ(Cell(1, Category::Small), "0");
  EXPECT_EQ(Cell(1, kSumRow), "0");
  EXPECT_EQ(Cell(1, kTotalRow), "0");
  EXPECT_EQ(game.state.currentPlayer, 2);
  EXPECT_TRUE(CategoryButtonsOf(game.state)[Category::Small].visible) << "player 2 has Small open";
  Throw({1, 1, 1, 1, 1, 1});
  ChooseCategory(game, Category::Zumbo);
  EXPECT_FALSE(CategoryButtonsOf(game.state)[Category::Small].visible)
      << "back to player 1, who used Small";
  EXPECT_TRUE(CategoryButtonsOf(game.state)[Category::Zumbo].visible);
}

TEST_F(ChoiceTest, UndoRoundTripRestoresEverything) {
  Start({"Ann", "Bo"});
  Throw({3, 3, 3, 3, 3, 3});
  ChooseCategory(game, Category::Threes);  // Ann: Threes 18
  Throw({6, 6, 6, 6, 6, 6});
  ChooseCategory(game, Category::Sixes);  // Bo: Sixes 36
  Throw({3, 3, 3, 1, 2, 2});
  KeyTyped(game, '4');
  const Snapshot before = Take();
  // Ann began with 3 throws, spent 1, received 3 for her second turn and spent 1 again.
  ASSERT_EQ(before.throwsLeft[1], 4);
  ChooseCategory(game, Category::OnePair);  // Ann: 1 Pair 6
  ASSERT_EQ(game.state.currentPlayer, 2);
  ASSERT_EQ(game.state.throwsLeft[2], 5);
  // Besides Ann's 6 points and the seat, this has to take back the 3 throws Bo received, from 5 to
  // 2.
  UndoLastEntry(game);
  EXPECT_TRUE(Take() == before);
  EXPECT_FALSE(UndoButtonOf(game.state).visible);
  EXPECT_EQ(game.state.phase, Phase::AfterThrow);
  EXPECT_EQ(game.state.held, ByDie<bool>{}) << "restored dice are all free";
  EXPECT_EQ(DiceCellsOf(game.state)[4 - 1], DieCell(1, kPlainVariant));
  EXPECT_EQ(NamePanelsOf(game.state)[0].backColour, kCyan);
  EXPECT_EQ(NamePanelsOf(game.state)[1].backColour, kDarkGrey);
  ChooseCategory(game, Category::OnePair);
  EXPECT_EQ(Cell(1, Category::OnePair), "6") << "the restored player may choose again";
}

TEST_F(ChoiceTest, UndoRemovesTheBonusTheEntryBrought) {
  Start({"Ann"});
  // The upper sum starts at 24 + 30 + 30 = 84, which earns the bonus without Threes. Undo
  // therefore has to work the bonus out afresh and not simply remove it.
  Enter(1, Category::Fours, 24);
  Enter(1, Category::Fives, 30);
  Enter(1, Category::Sixes, 30);
  Throw({3, 3, 3, 1, 2, 4});
  ChooseCategory(game, Category::Threes);  // Threes: 9, Sum 93
  ASSERT_EQ(Cell(1, kBonusRow), "50");
  ASSERT_EQ(Cell(1, kTotalRow), "143");
  UndoLastEntry(game);
  EXPECT_EQ(Cell(1, Category::Threes), "");
  EXPECT_EQ(Cell(1, kSumRow), "84");
  EXPECT_EQ(Cell(1, kBonusRow), "50") << "84 still earns it";
  // Lowers the sum to 78, which is too little for the bonus. The 9 for Threes lifts it to 87, so
  // this time Undo must remove the bonus as well as the points.
  Enter(1, Category::Sixes, 24);
  Throw({3, 3, 3, 1, 2, 4});
  ChooseCategory(game, Category::Threes);  // Sum 87
  UndoLastEntry(game);
  EXPECT_EQ(Cell(1, kSumRow), "78");
  EXPECT_EQ(Cell(1, kBonusRow), "");
  EXPECT_EQ(Cell(1, kTotalRow), "78");
}

TEST_F(ChoiceTest, UndoStaysOfferedToTheNextHumanUntilHeThrows) {
  Start({"Ann", "Bo"});
  Throw({1, 2, 3, 4, 5, 6});
  EXPECT_TRUE(ChooseCategory(game, Category::Full));
  // Bo is current by now, yet Ann's entry can still be taken back; his throw is what ends the
  // offer.
  EXPECT_TRUE(UndoButtonOf(game.state).visible);
  Throw({2, 2, 2, 2, 2, 2});
  EXPECT_FALSE(UndoButtonOf(game.state).visible);
}

TEST_F(ChoiceTest, ComputerFollowingAskedWhenTheSettingIsOn) {
  struct Case {
    int setting;
    bool answerNo;
    bool asked;
    bool computerPlayed;
  };
  for (const Case& c :
       {Case{1, true, true, false}, Case{1, false, true, true}, Case{0, false, false, true}}) {
    // The host outlives the cases, so its count starts again for each one.
    host.confirmationsAsked = 0;
    game.state.settings.undoWithComputer = c.setting == 1;
    answerNo = c.answerNo;
    Start({"Ann", "D2"});
    Throw({1, 2, 3, 4, 5, 6});
    const DiceFaces entered = game.state.dice;
    ChooseCategory(game, Category::Full);
    EXPECT_EQ(host.confirmationsAsked, c.asked ? 1 : 0) << "setting " << c.setting;
    if (c.computerPlayed) {
      EXPECT_EQ(Cell(1, Category::Full), "25");
      EXPECT_EQ(CountUsedCategories(game), 1) << "back to Ann after one computer turn";
      EXPECT_FALSE(Cell(2, kTotalRow).empty()) << "the computer entered";
      EXPECT_FALSE(UndoButtonOf(game.state).visible) << "the computer's first throw hid Undo";
    } else {
      EXPECT_EQ(Cell(1, Category::Full), "");
      EXPECT_EQ(game.state.currentPlayer, 1);
      EXPECT_EQ(game.state.dice, entered);
      EXPECT_EQ(Cell(2, kTotalRow), "") << "no computer turn";
    }
    EXPECT_EQ(game.state.currentPlayer, 1);
    // The first throw leaves 2 of 3. If the computer played, the turn has come round and Ann has 3
    // more, which makes 5; if the entry was taken back, she keeps the 2.
    EXPECT_EQ(game.state.throwsLeft[1], 2 + (c.computerPlayed ? 3 : 0));
  }
}

TEST_F(ChoiceTest, OneClickPlaysEveryComputerSeatThatFollows) {
  game.state.settings.undoWithComputer = false;
  Start({"Ann", "D2", "D3", "D4"});
  Throw({1, 1, 1, 1, 1, 1});
  ChooseCategory(game, Category::Zumbo);
  // Three computer turns have run before ChooseCategory returns.
  EXPECT_EQ(game.state.currentPlayer, 1);
  for (const int seat : {2, 3, 4}) EXPECT_FALSE(Cell(seat, kTotalRow).empty()) << seat;
}

TEST_F(ChoiceTest, LastEntryOfTheGameAsksNothingAndEndsIt) {
  game.state.settings.undoWithComputer = true;
  Start({"Ann", "D2"});
  // Leaves "Chance" on Ann's sheet as the only open category of the whole game, so her entry
  // finishes it although a computer seat follows.
  for (const CategoryInfo& category : kCategories) {
    if (category.id != Category::Chance) Enter(1, category.id, 0);
    Enter(2, category.id, 0);
  }
  Throw({1, 2, 3, 4, 5, 5});
  ChooseCategory(game, Category::Chance);
  EXPECT_EQ(host.confirmationsAsked, 0);
  EXPECT_FALSE(ThrowShown(game.state));
  EXPECT_FALSE(ThrowEnabled(game.state, game.busy > 0));
  EXPECT_FALSE(UndoButtonOf(game.state).visible) << "a finished game cannot be undone";
  EXPECT_TRUE(NewGameOffered(game.state));
  EXPECT_EQ(CountUsedCategories(game), 20);
}

}  // namespace
}  // namespace ruvello

namespace ruvello {
namespace {

// Plays "Ann" then three computer seats from one click, with or without a storm of game input
// fired from inside the computer turns; returns the computer seats' columns.
struct SeatsAfterTheClick {
  std::array<ScoreColumnTexts, kMaxPlayers> columns;
  int annsStock = 0;
};
SeatsAfterTheClick ComputerTurnsAfterOneClick(bool interfere) {
  // Both runs use this seed, so a single extra face drawn by the input would shift the dice that
  // follow and show up in the columns.
  FakeHost host(99);
  Game game(host);
  game.state.settings.diceSpeed = DiceSpeed::Slow;
  game.state.settings.computerDelay = ComputerDelay::Medium;
  StartGameOf(game, {"Ann", "D2", "D3", "D4"});
  HumanThrow(game);
  int fired = 0;
  auto storm = [&] {
    // While Ann is current, input may be legitimate and would change the result; only input during
    // the computer seats' turns has to be ignored.
    if (!interfere || game.state.currentPlayer == 1) return;
    ++fired;
    HumanThrow(game);
    KeyTyped(game, 'k');
    // The counter walks through the possible targets: keys '1' to '6', dice 1 to 6 and category
    // indexes 0 to 19. At fired = 7 these are key '2', die 2 and index 7.
    KeyTyped(game, static_cast<char>('1' + fired % 6));
    ToggleHold(game, fired % 6 + 1);
    ResetHolds(game);
    UndoLastEntry(game);
    ChooseCategory(game, kCategories[static_cast<std::size_t>(fired % 20)].id);
    EXPECT_GE(game.state.throwsLeft[game.state.currentPlayer], 0);
  };
  // Set only after Ann's throw, so that throw is the same in both runs. The slow dice and the
  // delay chosen above give the storm callbacks to fire from.
  host.onProcessEvents = storm;
  host.onRepaintDie = [&](int) { storm(); };
  host.onWait = [&](double) { storm(); };
  ChooseCategory(game, Category::Chance);
  EXPECT_EQ(game.state.currentPlayer, 1);
  EXPECT_EQ(game.busy, 0);
  if (interfere) {
    // Without a real storm, the comparison of the two runs would prove nothing.
    EXPECT_GT(fired, 100);
  }
  SeatsAfterTheClick seats;
  for (int seat = 1; seat <= 4; ++seat)
    seats.columns[seat - 1] = ScoreColumnOf(*SheetOf(game.state, seat));
  seats.annsStock = game.state.throwsLeft[1];
  return seats;
}

TEST(BusyInput, GameInputDuringComputerTurnsChangesNothing) {
  const auto quiet = ComputerTurnsAfterOneClick(false);
  const auto stormy = ComputerTurnsAfterOneClick(true);
  for (int seat = 0; seat < kMaxPlayers; ++seat) {
    EXPECT_EQ(stormy.columns[seat], quiet.columns[seat]) << "seat " << seat + 1;
  }
  // Her stock is compared as well, because a stray throw or Undo could change it while the columns
  // still match.
  EXPECT_EQ(stormy.annsStock, quiet.annsStock);
}

}  // namespace
}  // namespace ruvello
