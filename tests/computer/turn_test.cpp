/*
 * Plays whole computer turns through PlayComputerTurn and checks the dice, holds, sheet, stock of
 * throws and host calls that result. Typically a test opens some categories, calls StartTurn to
 * blank the dice and set the stock, scripts the faces the host will deal, and then plays. Free
 * dice take the scripted faces in order of die number, so the length of a script also tells how
 * many dice were thrown. A scripted player pins down what the turn asks and when, while the
 * classic player makes real decisions. Near the end, thousands of random turns are held against
 * rules that apply whatever is chosen.
 */
#include "computer/turn.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "computer/classic_player.h"
#include "computer/player.h"
#include "game/dice.h"
#include "game/scoring.h"
#include "game/seats.h"
#include "game/sheet.h"
#include "tests/support/game_fixture.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

using testing::GameTest;

// The tests share this setup but not the game: each TEST_F gets a fresh object. Tests that play
// several turns in a loop have to reset the sheet themselves.
class TurnTest : public GameTest {
 protected:
  TurnTest() {
    game.state.settings.diceSpeed =
        DiceSpeed::Fast;  // no animation waits, so host.waits holds only the pause
    game.state.settings.computerDelay = ComputerDelay::Short;
    // Seats count from 1. With all of them named as computers, a test can move currentPlayer to
    // another seat without touching the names.
    for (int seat = 1; seat <= kMaxPlayers; ++seat) {
      game.state.playerNames[seat] = ComputerSeatName(seat);
    }
  }

  // The start of a computer turn: blank free dice and the stock on the display.
  void StartTurn(int throws) {
    // Clearing the holds along with the faces makes the first throw draw for all six dice.
    for (int die = 1; die <= kDiceCount; ++die) {
      game.state.dice[die] = 0;
      game.state.held[die] = 0;
    }
    // The stock goes to whoever is current at this moment, so a test for another seat must set
    // currentPlayer before it calls StartTurn.
    game.state.throwsLeft[game.state.currentPlayer] = static_cast<std::int16_t>(throws);
    game.state.phase = Phase::BeforeThrow;
  }

  // Dice as a throw leaves them, none held.
  void Lay(const std::vector<int>& faces) {
    // Has to come after StartTurn, which would blank these faces and set the phase back to
    // BeforeThrow.
    SetDice(faces);
    game.state.phase = Phase::AfterThrow;
  }

  // Every die shows the picture of its face in its hold state.
  void ExpectPicturesFollowHolds() {
    // Dice count from 1 but the display cells from 0, hence die - 1 below.
    for (int die = 1; die <= kDiceCount; ++die) {
      const int variant = game.state.held[die] ? kHeldVariant : kPlainVariant;
      EXPECT_EQ(DiceCellsOf(game.state)[die - 1], DieCell(game.state.dice[die], variant))
          << "die " << die;
    }
  }

  // Returns sheet rows, not category ids. A category entered for nothing shows "0" and counts as
  // filled; only an empty text means open.
  std::vector<int> FilledCategories(int player) {
    std::vector<int> filled;
    for (const CategoryInfo& category : kCategories) {
      if (!Cell(player, category.id).empty()) filled.push_back(RowOf(category.id));
    }
    return filled;
  }

  const ClassicPlayer classic{};
};

// A player that answers from a script and keeps every situation it was shown.
class ScriptedPlayer final : public ComputerPlayer {
 public:
  // Records first and compares afterwards, so seen.size() is the number of the current throw,
  // counted from 1. With enterEarlyAtThrow at 2, the first call returns nothing and the second
  // returns the category. A 0 cannot match, because the size is at least 1 by then.
  std::optional<Category> earlyEntry(const TurnSituation& situation) const override {
    seen.push_back(situation);
    return seen.size() == enterEarlyAtThrow ? std::optional<Category>(category) : std::nullopt;
  }
  // Relies on earlyEntry having recorded the same throw just before: after throw 2 the size is 2,
  // so holdsAfterThrow[1] is the answer. A script shorter than the turn makes at() throw instead
  // of reading past the end.
  Holds holds(const TurnSituation& situation) const override {
    EXPECT_EQ(situation.held, seen.back().held) << "holds asked of a situation not just shown";
    return holdsAfterThrow.at(seen.size() - 1);
  }
  // Recorded apart from the throws, so a test can tell a final choice from an early entry although
  // both return the same category.
  Category finalCategory(const TurnSituation& situation) const override {
    finalSeen.push_back(situation);
    return category;
  }

  std::vector<Holds> holdsAfterThrow;
  std::size_t enterEarlyAtThrow = 0;  // 0: never
  Category category = Category::Chance;
  // Mutable because the player's questions are const methods, yet answering them has to leave a
  // record.
  mutable std::vector<TurnSituation> seen;
  mutable std::vector<TurnSituation> finalSeen;
};

TEST_F(TurnTest, ThePlayerSeesEachThrowWithTheHoldsInForceAndItsHoldsAreApplied) {
  OpenOnly({Category::Fives, Category::Sixes, Category::Chance});
  StartTurn(3);
  host.setStrict(true);
  // Throw 1 draws six faces; dice 1 and 2 are held. Throw 2 draws four; die 1 is released and
  // die 3 held. Throw 3 draws four again (dice 1, 4, 5 and 6).
  host.scriptFaces({5, 5, 1, 2, 3, 4, 6, 6, 6, 6, 4, 4, 4, 4});
  ScriptedPlayer player;
  player.holdsAfterThrow = {{true, true, false, false, false, false},
                            {false, true, true, false, false, false},
                            {false, false, false, false, false, true}};
  player.category = Category::Sixes;
  PlayComputerTurn(game, player);

  EXPECT_EQ(host.facesLeft(), 0U);
  // Stops the test on a wrong count, since the indexing below would otherwise run past the end.
  ASSERT_EQ(player.seen.size(), 3U);
  EXPECT_EQ(player.seen[0].faces, (Faces{5, 5, 1, 2, 3, 4}));
  EXPECT_EQ(player.seen[0].held, (Holds{}));
  EXPECT_EQ(player.seen[1].faces, (Faces{5, 5, 6, 6, 6, 6}));
  EXPECT_EQ(player.seen[1].held, player.holdsAfterThrow[0]);
  // Dice 2 and 3 kept their 5 and 6, and the four scripted 4s went to dice 1, 4, 5 and 6. Die 1
  // was thrown again although it had been held before, so new holds replace the old ones rather
  // than add to them.
  EXPECT_EQ(player.seen[2].faces, (Faces{4, 5, 6, 4, 4, 4}));
  EXPECT_EQ(player.seen[2].held, player.holdsAfterThrow[1]);
  for (std::size_t pass = 0; pass < player.seen.size(); ++pass) {
    const TurnSituation& seen = player.seen[pass];
    // The throw is already paid for when the player is asked: from a stock of 3 it sees 2, then 1,
    // then 0.
    EXPECT_EQ(seen.throwsLeft, 2 - static_cast<int>(pass));
    EXPECT_EQ(seen.open.count(), 3);
    EXPECT_TRUE(seen.open.contains(Category::Fives));
    EXPECT_TRUE(seen.open.contains(Category::Sixes));
    EXPECT_TRUE(seen.open.contains(Category::Chance));
  }
  // The last holds are applied too, and the final entry is asked once, after them.
  ASSERT_EQ(player.finalSeen.size(), 1U);
  EXPECT_EQ(player.finalSeen[0].held, player.holdsAfterThrow[2]);
  EXPECT_EQ(game.state.held, (ByDie<bool>{false, false, false, false, false, true}));
  ExpectPicturesFollowHolds();
  // The last dice are 4-5-6-4-4-4, and their single six is worth 6. The total is 6 too, so the
  // categories that OpenOnly closed add no points.
  EXPECT_EQ(Cell(1, Category::Sixes), "6");
  EXPECT_EQ(Cell(1, kSumRow), "6");
  EXPECT_EQ(Cell(1, kTotalRow), "6");
  EXPECT_EQ(game.state.lastEntry, std::nullopt) << "a computer's entry is not Undo's";
  // Three categories were open and two remain, so the turn filled exactly one.
  EXPECT_EQ(FilledCategories(1).size(), kCategoriesPerPlayer - 2);
}

TEST_F(TurnTest, AnEarlyEntryEndsTheTurnWithTheScoreOfItsCategory) {
  OpenOnly({Category::Fives, Category::OnePair, Category::Chance});
  StartTurn(3);
  host.setStrict(true);
  host.scriptFaces({5, 1, 5, 2, 3, 4, 1, 2, 3, 4, 5, 6});
  ScriptedPlayer player;
  // One set of holds is enough: throw 2 enters early, and a request for holds after it would make
  // at(1) throw.
  player.holdsAfterThrow = {{}};
  player.enterEarlyAtThrow = 2;
  player.category = Category::Fives;
  PlayComputerTurn(game, player);

  EXPECT_EQ(host.facesLeft(), 0U);
  EXPECT_EQ(player.seen.size(), 2U);
  EXPECT_TRUE(player.finalSeen.empty());
  EXPECT_EQ(game.state.dice, (DiceFaces{1, 2, 3, 4, 5, 6}));
  // Throw 2 has a single five. Throw 1 had two and would have given 10, so the score comes from
  // the dice now on the table.
  EXPECT_EQ(Cell(1, Category::Fives), "5");
  EXPECT_EQ(Cell(1, kTotalRow), "5");
  EXPECT_EQ(game.state.throwsLeft[1], 1);
  EXPECT_EQ(ThrowsLeftText(game.state), "1");
}

TEST_F(TurnTest, ThePlayerSeesTheUpperSumOfTheSheet) {
  ClearSheet(game);
  // Twos and Sixes make the 30 expected below; counting House as well would give 58.
  Enter(1, Category::Twos, 6);
  Enter(1, Category::Sixes, 24);
  Enter(1, Category::House, 28);  // a combination: not in the upper sum
  StartTurn(3);
  host.scriptFaces({1, 2, 3, 4, 5, 6});
  ScriptedPlayer player;
  // An entry at throw 1 comes before holds are asked for, so holdsAfterThrow can stay empty.
  player.enterEarlyAtThrow = 1;
  player.category = Category::Chance;
  PlayComputerTurn(game, player);
  ASSERT_EQ(player.seen.size(), 1U);
  EXPECT_EQ(player.seen[0].upperSum, 30);
}

struct EarlyCase {
  const char* name;
  std::vector<int> firstThrow;
  std::vector<Category> open;
  std::optional<Category> entered;  // none: the first throw is not entered at once
  const char* score;
};

TEST_F(TurnTest, AnEarlyEntryOfTheClassicPlayerKeepsTheThrowsLeft) {
  // The two Tower rows bracket the cut: 4 * 4 + 2 * 5 = 26 is entered at once, while 4 * 3 + 2 * 6
  // = 24 is played on. Where two open categories both fit, the row fixes which goes first: five
  // sixes go to Sixes for 30, not to 5 of a kind.
  const std::vector<EarlyCase> cases{
      {"Zumbo before Sixes",
       {6, 6, 6, 6, 6, 6},
       {Category::Sixes, Category::Zumbo},
       Category::Zumbo,
       "50"},
      {"Tower worth 26",
       {4, 4, 4, 4, 5, 5},
       {Category::Tower, Category::Chance},
       Category::Tower,
       "26"},
      {"Tower worth 24", {3, 3, 3, 3, 6, 6}, {Category::Tower, Category::Chance}, std::nullopt, ""},
      {"Sixes before 5 of a kind",
       {6, 6, 6, 6, 6, 1},
       {Category::FiveOfAKind, Category::Sixes},
       Category::Sixes,
       "30"},
      {"two fives",
       {5, 5, 1, 2, 3, 6},
       {Category::OnePair, Category::Chance},
       Category::OnePair,
       "10"},
      {"Chance is never entered early",
       {6, 6, 6, 6, 6, 5},
       {Category::Chance, Category::Small},
       std::nullopt,
       ""},
  };
  for (const EarlyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one game, so the sheet of the case before has to go first.
    ClearSheet(game);
    OpenOnly(c.open);
    StartTurn(3);
    host.scriptFaces(c.firstThrow);  // later throws, if any, come from the seeded generator
    PlayComputerTurn(game, classic);
    if (c.entered) {
      EXPECT_EQ(game.state.throwsLeft[1], 2);
      EXPECT_EQ(Cell(1, *c.entered), c.score);
      EXPECT_FALSE(Sheet(1).isOpen(*c.entered));
    } else {
      // The later faces are random here, so the category that finally gets the entry is not known.
      // What is certain is a second throw, which takes the stock of 3 below 2.
      EXPECT_LT(game.state.throwsLeft[1], 2);
    }
    EXPECT_EQ(ThrowsLeftText(game.state), std::to_string(game.state.throwsLeft[1]));
    // With 20 categories and 2 of them open, 18 were closed beforehand and the entry makes 19.
    EXPECT_EQ(FilledCategories(1).size(), kCategoriesPerPlayer - c.open.size() + 1);
  }
}

// The faces 1 to 6 form Full straight away, so one throw of three is spent. The 25 points count in
// the total but not in the upper sum, which stays at 0.
TEST_F(TurnTest, UnusedThrowsStayWithThePlayer) {
  StartTurn(3);
  host.setStrict(true);
  host.scriptFaces({1, 2, 3, 4, 5, 6});
  PlayComputerTurn(game, classic);
  EXPECT_EQ(Cell(1, Category::Full), "25");
  EXPECT_EQ(game.state.throwsLeft[1], 2);
  EXPECT_EQ(ThrowsLeftText(game.state), "2");
  EXPECT_EQ(Cell(1, kSumRow), "0");
  EXPECT_EQ(Cell(1, kTotalRow), "25");
}

TEST_F(TurnTest, SmallOnTheLastThrowIsEnteredEarlyNotAsAFinalChoice) {
  // With only straights and "Chance" open nothing is ever held, so each throw draws six faces;
  // the final choice would have put the last throw in "Chance".
  OpenOnly({Category::Small, Category::Chance});
  StartTurn(3);
  host.setStrict(true);
  // The throws are 1-1-2-2-3-3, 6-6-5-5-4-4 and 5-4-3-2-1-1. Only the last contains 1 to 5, worth
  // 15, and it comes when the stock is down to 0, so the early question must be asked after the
  // last throw too. "Chance" would have scored 16.
  host.scriptFaces({1, 1, 2, 2, 3, 3, 6, 6, 5, 5, 4, 4, 5, 4, 3, 2, 1, 1});
  PlayComputerTurn(game, classic);
  EXPECT_EQ(Cell(1, Category::Small), "15");
  EXPECT_EQ(Cell(1, Category::Chance), "");
  EXPECT_EQ(game.state.throwsLeft[1], 0);
}

TEST_F(TurnTest, NoEarlyEntryEndsWithTheFinalChoice) {
  OpenOnly({Category::Tower, Category::Chance});
  StartTurn(3);
  host.setStrict(true);
  // 3-3-3-3-6-6 (a Tower worth 24) and two throws without a pair hold nothing for "Tower".
  host.scriptFaces({3, 3, 3, 3, 6, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 6, 6});
  PlayComputerTurn(game, classic);
  // Eighteen faces are three throws of six, so an empty script shows that no die was held. The
  // last throw adds up to 1 + 2 + 3 + 4 + 6 + 6 = 22.
  EXPECT_EQ(host.facesLeft(), 0U);
  EXPECT_EQ(Cell(1, Category::Chance), "22");
  EXPECT_EQ(Cell(1, Category::Tower), "");
  EXPECT_EQ(game.state.throwsLeft[1], 0);
  EXPECT_EQ(Cell(1, kTotalRow), "22");
}

TEST_F(TurnTest, HoldsCarryOverToTheNextThrow) {
  OpenOnly({Category::Fives, Category::Chance});
  StartTurn(3);
  host.setStrict(true);
  // Throw 1 holds the two fives; throw 2 draws four faces and brings a third five, so throw 3
  // draws three.
  host.scriptFaces({5, 1, 5, 2, 3, 4, 5, 6, 6, 1, 2, 6, 6});
  PlayComputerTurn(game, classic);
  // The throws draw 6 + 4 + 3 = 13 faces. Dice 1 and 3 stay after throw 1, so the next four faces
  // go to dice 2, 4, 5 and 6, and the last three to dice 4, 5 and 6.
  EXPECT_EQ(host.facesLeft(), 0U);
  EXPECT_EQ(game.state.dice, (DiceFaces{5, 5, 5, 2, 6, 6}));
  // The three fives give 15 and the rest 2 + 6 + 6. The final choice prefers these 29 points to
  // the 15 that Fives would have scored.
  EXPECT_EQ(Cell(1, Category::Chance), "29");
}

TEST_F(TurnTest, TheLastCategoryGetsEveryThrowEvenWhenTheFirstIsPerfect) {
  OpenOnly({Category::Sixes});
  StartTurn(5);
  host.setStrict(true);
  host.scriptFaces({6, 6, 6, 6, 6, 6});  // all held afterwards: later throws draw nothing
  PlayComputerTurn(game, classic);
  // The stock runs from 5 to 0 on six drawn faces: a throw with all dice held still costs one.
  EXPECT_EQ(game.state.throwsLeft[1], 0);
  EXPECT_EQ(ThrowsLeftText(game.state), "0");
  EXPECT_EQ(Cell(1, Category::Sixes), "36");
  EXPECT_EQ(Cell(1, kSumRow), "36");
  ExpectPicturesFollowHolds();
}

TEST_F(TurnTest, TheLastCategoryIsEnteredWhateverItScores) {
  OpenOnly({Category::Small});
  StartTurn(3);
  host.setStrict(true);
  // Each throw keeps one die per face of 1..5 and rethrows the rest; 6 never lands.
  host.scriptFaces({6, 6, 6, 6, 6, 6, 1, 6, 6, 6, 6, 6, 2, 6, 6, 6, 6});
  PlayComputerTurn(game, classic);
  // The draws are 6 + 6 + 5 = 17: throw 1 keeps nothing, throw 2 keeps its 1, and throw 3 adds a
  // 2. The final 1-2-6-6-6-6 is no straight, but the turn has to end with an entry, so a 0 goes
  // in.
  EXPECT_EQ(host.facesLeft(), 0U);
  EXPECT_EQ(Cell(1, Category::Small), "0");
  EXPECT_EQ(game.state.throwsLeft[1], 0);
}

TEST_F(TurnTest, EntersForTheCurrentPlayerOnly) {
  game.state.playerCount = 3;
  // Set before StartTurn, so that seat 3 gets the stock.
  game.state.currentPlayer = 3;
  OpenOnly({Category::Chance, Category::OnePair});
  StartTurn(3);
  host.setStrict(true);
  // No throw has a pair of fives or sixes, and nothing is held for "1 Pair" or "Chance".
  host.scriptFaces({6, 5, 4, 3, 2, 2, 1, 1, 2, 3, 4, 6, 6, 5, 4, 3, 2, 2});
  PlayComputerTurn(game, classic);
  EXPECT_EQ(host.facesLeft(), 0U);
  EXPECT_EQ(Cell(3, Category::Chance), "22");
  EXPECT_EQ(Cell(3, kTotalRow), "22");
  EXPECT_EQ(Cell(1, Category::Chance), "");
  EXPECT_EQ(Cell(2, Category::Chance), "");
  EXPECT_EQ(game.state.lastEntry, std::nullopt);
  EXPECT_EQ(game.state.throwsLeft[3], 0);
}

TEST_F(TurnTest, ThrowHidesUndoAndTheThrowButtonIsDisabledUntilTheEnd) {
  // Gives the throw an entry to withdraw. Without it, Undo could be hidden merely because there
  // was nothing to undo.
  game.state.lastEntry = LastEntry{2, Category::Chance, {}};
  StartTurn(3);
  int checks = 0;
  host.onProcessEvents = [&] {
    ++checks;
    EXPECT_FALSE(ThrowEnabled(game.state, game.busy > 0));
    EXPECT_FALSE(UndoButtonOf(game.state).visible);
  };
  PlayComputerTurn(game, classic);
  // Shows that the callback ran; otherwise its expectations would pass without being tried.
  EXPECT_GT(checks, 0);
  EXPECT_TRUE(ThrowEnabled(game.state, game.busy > 0));
  EXPECT_FALSE(UndoButtonOf(game.state).visible);
}

TEST_F(TurnTest, PausesForTheDelayOnlyWhenItIsAboveZero) {
  for (const ComputerDelay delay :
       {ComputerDelay::Short, ComputerDelay::Medium, ComputerDelay::Long}) {
    ClearSheet(game);
    OpenOnly({Category::Chance, Category::OnePair, Category::Sixes});
    StartTurn(3);
    // The host keeps adding to its list, so the waits of the previous delay have to go before the
    // next turn.
    host.waits.clear();
    game.state.settings.computerDelay = delay;
    PlayComputerTurn(game, classic);
    if (const int seconds = Seconds(delay); seconds == 0) {
      EXPECT_TRUE(host.waits.empty());
    } else {
      // The vector has one element, so the pause comes once a turn, not once a throw.
      EXPECT_EQ(host.waits, std::vector<double>{static_cast<double>(seconds)});
    }
  }
}

TEST_F(TurnTest, TheWholeTurnIsBusyForGameInput) {
  game.state.settings.diceSpeed = DiceSpeed::Slow;  // animation waits too
  game.state.settings.computerDelay = ComputerDelay::Long;
  int calls = 0;
  int idleCalls = 0;
  const auto check = [&] {
    ++calls;
    // Counted rather than expected on the spot, so a turn that is not busy gives one failure
    // instead of one for each callback.
    if (game.busy == 0) ++idleCalls;
  };
  host.onProcessEvents = check;
  host.onRepaintDie = [&](int) { check(); };
  host.onWait = [&](double) { check(); };
  OpenOnly({Category::Chance, Category::OnePair, Category::TwoPairs});
  StartTurn(3);
  PlayComputerTurn(game, classic);
  EXPECT_GT(calls, 0);
  EXPECT_EQ(idleCalls, 0);
  EXPECT_EQ(game.busy, 0);
}

TEST_F(TurnTest, NoStockThrowsNothingAndEntersNothing) {
  // The turn must neither judge blank dice nor loop for ever.
  StartTurn(0);
  host.setStrict(true);
  PlayComputerTurn(game, classic);
  EXPECT_EQ(host.facesDrawn(), 0U);
  EXPECT_TRUE(FilledCategories(1).empty());
  EXPECT_EQ(game.state.throwsLeft[1], 0);
  // The busy count must be given back on this short path too, or the throw button would stay
  // disabled.
  EXPECT_EQ(game.busy, 0);
}

TEST_F(TurnTest, NoStockOverThrownDiceEntersThemAtOnce) {
  // The dice on the table are judged once, and the turn does not go round again for a throw
  // it cannot make.
  OpenOnly({Category::Chance, Category::OnePair});
  StartTurn(0);
  // Here the empty stock meets real faces in phase AfterThrow: 1 + 2 + 3 + 3 + 5 + 6 = 20 goes to
  // "Chance", and the pair of threes is left alone.
  Lay({1, 2, 3, 3, 5, 6});
  host.setStrict(true);
  PlayComputerTurn(game, classic);
  EXPECT_EQ(Cell(1, Category::Chance), "20");
  EXPECT_EQ(game.state.throwsLeft[1], 0);
}

// Many turns from random sheets, stocks, seats and delays, with random dice.
TEST_F(TurnTest, RandomTurnsEachEnterExactlyOneOpenCategory) {
  // The fixed seed gives the same turns on each run with the same standard library, so a failing
  // turn number can be played again.
  std::mt19937 states(20240611);
  host.recordRepaints = false;
  int negativeStock = 0;
  host.onProcessEvents = [&] {
    // Looks at the stock during the turn, where a dip below zero would escape the checks made
    // afterwards.
    if (game.state.throwsLeft[game.state.currentPlayer] < 0) ++negativeStock;
  };
  constexpr int kTurns = 4000;
  int lastCategoryTurns = 0;
  for (int turn = 0; turn < kTurns; ++turn) {
    ClearSheet(game);
    game.state.playerCount = static_cast<int>(states() % 4) + 1;
    // Uses the player count drawn just above, so the current seat is always one that takes part.
    game.state.currentPlayer = static_cast<std::int16_t>(states() % game.state.playerCount + 1);
    const int player = game.state.currentPlayer;
    // Every player has used 0..19 categories, so nearly full sheets come up as often as
    // empty ones.
    for (int p = 1; p <= kMaxPlayers; ++p) {
      std::array<Category, kCategoriesPerPlayer> order{};
      std::ranges::transform(kCategories, order.begin(), &CategoryInfo::id);
      std::ranges::shuffle(order, states);
      // At most 19 of the 20 are used, so at least one category is open and the turn has somewhere
      // to enter.
      const int used = static_cast<int>(states() % kCategoriesPerPlayer);
      for (int i = 0; i < used; ++i) {
        // Points from 0 to 29, whether or not the category could score them: the checks below ask
        // only which cells change.
        Enter(p, order[i], static_cast<int>(states() % 30));
      }
    }
    ShowSums(game, static_cast<std::int16_t>(player));
    const int openBefore = kCategoriesPerPlayer - CountUsedCategories(game);
    StartTurn(static_cast<int>(states() % 10) + 3);
    game.state.settings.computerDelay = static_cast<ComputerDelay>(states() % 3);
    const int stockBefore = game.state.throwsLeft[player];
    // A full copy, because the turn changes the state in place and the cells are compared with it
    // afterwards.
    const GameState before = game.state;

    PlayComputerTurn(game, classic);

    SCOPED_TRACE("turn " + std::to_string(turn));
    int entered = 0;
    for (const CategoryInfo& category : kCategories) {
      const std::string was =
          ScoreColumnOf(*SheetOf(before, player))[static_cast<std::size_t>(RowOf(category.id))];
      const std::string is = Cell(player, category.id);
      if (was != is) {
        ++entered;
        EXPECT_TRUE(was.empty()) << "category " << RowOf(category.id) << " was already used";
        EXPECT_FALSE(is.empty());
      }
    }
    ASSERT_EQ(entered, 1);
    for (int p = 1; p <= kMaxPlayers; ++p) {
      if (p == player) continue;
      EXPECT_EQ(ScoreColumnOf(Sheet(p)), ScoreColumnOf(*SheetOf(before, p)));
    }
    EXPECT_TRUE(Sheet(player).sumsShown()) << "the entry's sums are on the sheet";
    const int stock = game.state.throwsLeft[player];
    EXPECT_GE(stock, 0);
    // Strictly less, since even an entry after the first throw has cost one throw.
    EXPECT_LT(stock, stockBefore);
    if (openBefore == 1) {
      ++lastCategoryTurns;
      EXPECT_EQ(stock, 0);
    }
    EXPECT_EQ(ThrowsLeftText(game.state), std::to_string(stock));
    EXPECT_EQ(game.busy, 0);
    ExpectPicturesFollowHolds();
    // Stops at the first bad turn, so that one fault is not reported thousands of times.
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_EQ(negativeStock, 0);
  // One sheet in twenty should have a single open category, about 200 of the 4000, so a zero would
  // mean the rule for the last category was not tried.
  EXPECT_GT(lastCategoryTurns, 0);
}

}  // namespace
}  // namespace ruvello
