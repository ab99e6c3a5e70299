/*
 * Tests the coach, which turns a sheet, the dice and the throws left into a list of options
 * ordered by expected total. The tests compare that list with independent sources: the expert
 * player's own decisions, the turn solver, exact values and a few end games with known answers.
 * Sheets are built by SheetWith, and the shared Positions serve the tests of order, of agreement
 * with the expert and of completeness. The last tests build options by hand, to check their
 * wording and the choice of which to show without running the coach.
 */
#include "computer/coach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "computer/exact_values.h"
#include "computer/expert_player.h"
#include "computer/turn_solver.h"
#include "game/categories.h"
#include "game/dice_kinds.h"

namespace ruvello {
namespace {

using enum Category;
using Move = CoachOption::Move;

// Categories not listed stay open, so the entries decide both the points so far and what the coach
// can still advise.
ScoreSheet SheetWith(const std::vector<std::pair<Category, int>>& entries) {
  ScoreSheet sheet;
  for (const auto& [category, score] : entries) sheet.enter(category, score);
  return sheet;
}

struct PositionCase {
  const char* name;
  CoachPosition position;
};

// The order matters: other tests take the mid-game position by its index 1. Each position has dice
// on the table, which the comparison with the expert player relies on when it reads the faces.
std::vector<PositionCase> Positions() {
  const ScoreSheet midGame = SheetWith({{Ones, 3},
                                        {Threes, 12},
                                        {House, 23},
                                        {Small, 15},
                                        {Chance, 27},
                                        {TwoPairs, 18},
                                        {Zumbo, 0}});
  // Leaves Fives, FourOfAKind and Zumbo open with an upper sum of 4 + 8 + 12 + 16 + 24 = 64, so
  // what the fives bring decides the bonus.
  const ScoreSheet lateGame = SheetWith({{Ones, 4},
                                         {Twos, 8},
                                         {Threes, 12},
                                         {Fours, 16},
                                         {Sixes, 24},
                                         {OnePair, 12},
                                         {TwoPairs, 20},
                                         {ThreePairs, 0},
                                         {ThreeOfAKind, 15},
                                         {FiveOfAKind, 25},
                                         {Small, 15},
                                         {Medium, 20},
                                         {Full, 0},
                                         {House, 26},
                                         {Cottage, 27},
                                         {Tower, 0},
                                         {Chance, 25}});
  // The holds go by die, not by face: in the mid-game position the first two fours are already
  // held while the third, the fourth die, is free. With no throw left, entering is all that
  // remains.
  return {
      {"an empty sheet", {ScoreSheet{}, 2, Faces{5, 5, 5, 2, 1, 3}, {}}},
      {"mid game with holds", {midGame, 6, Faces{4, 4, 6, 4, 2, 2}, {true, true, false, false}}},
      {"no throw left", {midGame, 0, Faces{6, 6, 5, 5, 5, 1}, {}}},
      {"the bonus in reach", {lateGame, 3, Faces{5, 5, 5, 1, 2, 4}, {}}},
  };
}

TEST(CoachTest, OptionsComeBestFirstWithTheirDistanceFromTheBest) {
  for (const PositionCase& c : Positions()) {
    SCOPED_TRACE(c.name);
    const std::vector<CoachOption> options = Advise(c.position);
    ASSERT_FALSE(options.empty());
    // Equal totals may stand next to each other; only a rise further down the list fails.
    EXPECT_TRUE(
        std::ranges::is_sorted(options, std::ranges::greater{}, &CoachOption::expectedTotal));
    for (const CoachOption& option : options) {
      // As the front has the highest total, the distances are never negative and grow down the
      // list.
      EXPECT_DOUBLE_EQ(option.behindBest, options.front().expectedTotal - option.expectedTotal);
    }
    EXPECT_EQ(options.front().behindBest, 0);
  }
}

TEST(CoachTest, TheBestOptionIsWhatTheExpertPlayerDoes) {
  const ExpertPlayer player;
  for (const PositionCase& c : Positions()) {
    SCOPED_TRACE(c.name);
    const CoachPosition& p = c.position;
    // The expert gets the open categories and the upper sum, not the points in filled
    // combinations, since these change no decision.
    const TurnSituation situation{*p.faces, p.held, OpenOn(p.sheet), p.throwsLeft,
                                  p.sheet.upperSum()};
    const CoachOption best = Advise(p).front();
    if (best.move == Move::Enter) {
      // An early entry is the expert's way of ending the turn now. The position without a throw
      // left takes this branch too, so the expert must name a category there as well.
      EXPECT_EQ(player.earlyEntry(situation), best.category);
    } else {
      ASSERT_EQ(best.move, Move::Throw);
      EXPECT_EQ(player.earlyEntry(situation), std::nullopt);
      // Compares the marks of the single dice, not just the faces, so of several equal dice both
      // must pick the same ones.
      EXPECT_EQ(player.holds(situation), best.holds);
    }
  }
}

// Each case checks two things: the best option itself, and that the tempting wrong one is in the
// list at its known distance.
TEST(CoachTest, PutsTheExactBestFirstInTheEndGame) {
  // End games where a coach that valued the rest of the game by mid-game constants was
  // clearly wrong. The exact best, and how far behind it that advice is, were confirmed by two
  // separate solvers.
  struct EndGame {
    const char* name;
    std::vector<std::pair<Category, int>> entries;
    int throwsLeft;
    Faces faces;
    // When this is set, bestHold is empty and not looked at.
    std::optional<Category> bestEntry;  // none: the best is to throw, holding `bestHold`
    std::vector<int> bestHold;
    std::string wrongAdvice;
    double wrongAdviceBehind;
  };
  // The hold lists must run from high to low, as the coach gives them. The stock explains the
  // answers: in the third case Small scores nothing because the dice show no 1, but entering it
  // saves the one throw left for the sixes, which then have that throw and the three of the next
  // turn.
  const EndGame endGames[] = {
      {"a small straight to bank the throws",
       {{Ones, 3},
        {Twos, 6},
        {Threes, 12},
        {Fours, 12},
        {Sixes, 30},
        {OnePair, 6},
        {TwoPairs, 8},
        {ThreePairs, 0},
        {ThreeOfAKind, 0},
        {FourOfAKind, 0},
        {FiveOfAKind, 0},
        {Medium, 0},
        {House, 11},
        {Cottage, 0},
        {Tower, 0},
        {Chance, 20},
        {Zumbo, 0}},
       8,
       Faces{5, 4, 1, 3, 4, 2},
       Small,
       {},
       "Hold 5, throw",
       12.91},
      {"three ones for the bonus",
       {{Twos, 10},
        {Fours, 8},
        {Fives, 20},
        {Sixes, 24},
        {OnePair, 8},
        {TwoPairs, 18},
        {ThreePairs, 0},
        {ThreeOfAKind, 15},
        {FourOfAKind, 0},
        {FiveOfAKind, 0},
        {Small, 0},
        {Medium, 0},
        {House, 0},
        {Cottage, 0},
        {Tower, 10},
        {Chance, 13},
        {Zumbo, 0}},
       9,
       Faces{3, 1, 4, 1, 1, 6},
       std::nullopt,
       {1, 1, 1},
       "Enter 1 (3), keep 9 throws",
       8.72},
      {"a zero in Small to chase the sixes with four throws",
       {{Ones, 2},
        {Twos, 8},
        {Threes, 15},
        {Fours, 16},
        {Fives, 20},
        {OnePair, 8},
        {TwoPairs, 0},
        {ThreePairs, 0},
        {ThreeOfAKind, 12},
        {FourOfAKind, 0},
        {FiveOfAKind, 0},
        {Medium, 0},
        {Full, 0},
        {House, 26},
        {Cottage, 0},
        {Tower, 0},
        {Chance, 27},
        {Zumbo, 0}},
       1,
       Faces{6, 3, 5, 6, 4, 2},
       Small,
       {},
       "Hold 5 4 3 2, throw",
       7.27},
      {"a six to go on with",
       {{Ones, 3},
        {Threes, 9},
        {Fours, 12},
        {Fives, 10},
        {Sixes, 24},
        {OnePair, 2},
        {ThreePairs, 0},
        {ThreeOfAKind, 9},
        {FourOfAKind, 0},
        {FiveOfAKind, 0},
        {Small, 0},
        {Medium, 20},
        {Full, 0},
        {House, 22},
        {Cottage, 0},
        {Tower, 0},
        {Chance, 22},
        {Zumbo, 0}},
       7,
       Faces{1, 6, 2, 1, 4, 3},
       std::nullopt,
       {6},
       "Enter 2 (2), keep 7 throws",
       5.99},
  };
  for (const EndGame& e : endGames) {
    SCOPED_TRACE(e.name);
    const std::vector<CoachOption> options =
        Advise({SheetWith(e.entries), e.throwsLeft, e.faces, {}});
    ASSERT_FALSE(options.empty());
    const CoachOption& best = options.front();
    if (e.bestEntry) {
      EXPECT_EQ(best.move, Move::Enter);
      EXPECT_EQ(best.category, e.bestEntry);
    } else {
      EXPECT_EQ(best.move, Move::Throw);
      EXPECT_EQ(best.kept, e.bestHold);
    }
    // Looks the option up by its text, so a change in the wording of Describe makes this search
    // fail even when the advice is unchanged.
    const auto wrong = std::ranges::find(options, e.wrongAdvice, Describe);
    ASSERT_NE(wrong, options.end());
    // The distances are written to two decimals, which alone can be 0.005 off; the tolerance
    // leaves a little beyond that.
    EXPECT_NEAR(wrong->behindBest, e.wrongAdviceBehind, 0.006);
  }
}

// A hold is counted by its faces, not by which of the equal dice are kept. None to three fours,
// none to two twos and the six or not give 4 x 3 x 2 = 24, less the one that keeps all six dice.
TEST(CoachTest, EachEntryAndEachHoldIsAnOptionOnce) {
  const PositionCase c = Positions()[1];  // 4 4 6 4 2 2: 4 x 3 x 2 - 1 = 23 holds
  const std::vector<CoachOption> options = Advise(c.position);
  const int open = OpenOn(c.position.sheet).count();
  // Seven of the 20 categories are filled, so 13 entries and 23 holds make 36 options.
  ASSERT_EQ(options.size(), static_cast<std::size_t>(open) + 23);
  std::vector<std::vector<int>> holds;
  std::vector<Category> entries;
  for (const CoachOption& option : options) {
    if (option.move == Move::Enter) {
      entries.push_back(*option.category);
      EXPECT_EQ(option.score, Score(*option.category, *c.position.faces));
      // Entering now uses up no throw, so the whole stock of 6 goes on to the next turn.
      EXPECT_EQ(option.throwsKept, c.position.throwsLeft);
      continue;
    }
    ASSERT_EQ(option.move, Move::Throw);
    EXPECT_TRUE(std::ranges::is_sorted(option.kept, std::ranges::greater{}));
    // With the counts fixed above and below, no repeats among the holds means that 23 different
    // ones are offered.
    EXPECT_TRUE(std::ranges::find(holds, option.kept) == holds.end());
    holds.push_back(option.kept);
    // The dice marked to hold show exactly the faces kept, the ones already held first.
    std::vector<int> marked;
    for (std::size_t die = 0; die < kDiceCount; ++die) {
      if (option.holds[die]) marked.push_back((*c.position.faces)[die]);
    }
    // The marks were collected in the order of the dice, while the kept faces run from high to
    // low.
    std::ranges::sort(marked, std::ranges::greater{});
    EXPECT_EQ(marked, option.kept);
  }
  EXPECT_EQ(entries.size(), static_cast<std::size_t>(open));
  EXPECT_TRUE(std::ranges::find(holds, std::vector<int>{4, 4, 4, 6, 2, 2}) == holds.end())
      << "holding all six is no option";
}

TEST(CoachTest, ExpectedTotalsCountTheSheetAsItStands) {
  // Two sheets alike but for the points of a filled combination: the options are the same,
  // each expected 8 points higher on the sheet with 8 points more.
  CoachPosition low = Positions()[1].position;
  CoachPosition high = low;
  // House is already filled in this position, so entering it again leaves the open categories as
  // they were, and as a combination it does not touch the upper sum. Only the totals differ, by 28
  // - 20 = 8.
  low.sheet.enter(House, 20);
  high.sheet.enter(House, 28);
  const std::vector<CoachOption> lowOptions = Advise(low);
  const std::vector<CoachOption> highOptions = Advise(high);
  ASSERT_EQ(lowOptions.size(), highOptions.size());
  for (std::size_t i = 0; i < lowOptions.size(); ++i) {
    // Comparing by index works because adding the same points to each total cannot change the
    // order.
    EXPECT_EQ(Describe(lowOptions[i]), Describe(highOptions[i]));
    EXPECT_NEAR(highOptions[i].expectedTotal - lowOptions[i].expectedTotal, 8, 1e-9);
  }
  // An entry's expected total is the sheet's total, its score and the estimate of the rest.
  const CoachOption& entry = *std::ranges::find(lowOptions, Move::Enter, &CoachOption::move);
  // The estimate and the solver are built here from the open categories, upper sum and stock, so
  // the coach's figure is checked against a separate calculation.
  const ExpertRest rest(OpenOn(low.sheet), low.sheet.upperSum(), low.throwsLeft);
  const TurnSolver solver(OpenOn(low.sheet), low.sheet.upperSum(), low.throwsLeft, rest);
  // The solver knows dice by their kind, which depends on how often each face shows and not on the
  // order of the dice.
  const int kind = DiceKinds::Get().kindOf(TallyOf(*low.faces));
  EXPECT_NEAR(entry.expectedTotal, low.sheet.total() + solver.entryValue(*entry.category, kind),
              1e-9);
}

TEST(CoachTest, BeforeTheFirstThrowTheOneOptionIsToThrow) {
  CoachPosition position{SheetWith({{Chance, 22}, {Fives, 20}}), 5, std::nullopt, {}};
  const std::vector<CoachOption> options = Advise(position);
  ASSERT_EQ(options.size(), 1U);
  EXPECT_EQ(options[0].move, Move::FirstThrow);
  EXPECT_EQ(Describe(options[0]), "Throw");
  // Only the fives count for the upper sum, hence 20 here, while the 42 below is the whole sheet,
  // 22 + 20.
  const ExpertRest rest(OpenOn(position.sheet), 20, 5);
  const TurnSolver solver(OpenOn(position.sheet), 20, 5, rest);
  // The kind with no dice stands for holding nothing, so its throw value is that of throwing all
  // six.
  EXPECT_NEAR(options[0].expectedTotal, 42 + solver.throwValue(DiceKinds::Get().first(0)), 1e-9);
}

TEST(CoachTest, ExpectsTheExactTotalInTheEndGame) {
  // Six open, two throws banked before the turn: the Total sum expected is the sheet's and the
  // exact value of the rest, bonus chance included.
  const ScoreSheet sheet = SheetWith({{Ones, 3},
                                      {Twos, 8},
                                      {Threes, 9},
                                      {Fours, 16},
                                      {OnePair, 10},
                                      {TwoPairs, 18},
                                      {ThreePairs, 0},
                                      {ThreeOfAKind, 12},
                                      {Small, 15},
                                      {Medium, 20},
                                      {House, 24},
                                      {Cottage, 0},
                                      {Chance, 24},
                                      {Zumbo, 0}});
  // The coach counts the throws of the turn about to start in its stock, while the exact values
  // count only those banked before it: 2 + kThrowsPerTurn here is 2 there.
  const std::vector<CoachOption> options = Advise({sheet, 2 + kThrowsPerTurn, std::nullopt, {}});
  ASSERT_EQ(options.size(), 1U);
  const CategoryBits open = BitsOf(OpenOn(sheet));
  const ExactValues exact(open, 2, sheet.upperSum());
  EXPECT_NEAR(options[0].expectedTotal, sheet.total() + exact.at(open, sheet.upperSum(), 2), 1e-4);
}

// Two different reasons for an empty list: a full sheet, though dice and throws remain, and an
// open sheet with neither dice to enter nor a throw to make.
TEST(CoachTest, NothingToAdviseWithoutAMove) {
  ScoreSheet full;
  for (const CategoryInfo& category : kCategories) full.enter(category.id, 0);
  EXPECT_TRUE(Advise({full, 4, Faces{1, 2, 3, 4, 5, 6}, {}}).empty());
  EXPECT_TRUE(Advise({ScoreSheet{}, 0, std::nullopt, {}}).empty());
}

// Leaves the expected total at its default, so tests that use it depend on the order in which they
// list the options.
CoachOption Entry(Category category, int score, int kept) {
  CoachOption option;
  option.move = Move::Enter;
  option.category = category;
  option.score = score;
  option.throwsKept = kept;
  return option;
}

CoachOption Holding(std::vector<int> faces) {
  CoachOption option;
  option.move = Move::Throw;
  option.kept = std::move(faces);
  return option;
}

// Covers the special wordings: an empty hold, no mention of throws when none are kept, the
// singular for one throw, and number categories named by their digit.
TEST(CoachTest, DescribesEachOptionInTheGamesWords) {
  EXPECT_EQ(Describe(Holding({5, 5, 5})), "Hold 5 5 5, throw");
  EXPECT_EQ(Describe(Holding({})), "Throw all six again");
  EXPECT_EQ(Describe(Entry(House, 23, 0)), "Enter House (23)");
  EXPECT_EQ(Describe(Entry(Fives, 15, 1)), "Enter 5 (15), keep 1 throw");
  EXPECT_EQ(Describe(Entry(ThreeOfAKind, 18, 4)), "Enter 3 of a kind (18), keep 4 throws");
}

// The first options are shown as asked, and the best entry or best throw is added if it is not
// among them. Asking for 2 gives 0 and 1, both holds, so the first entry, 3, joins them; asking
// for 4 already includes it. Asking for 9 stops at the six there are.
TEST(CoachTest, ShowsTheBestEntryAndTheBestThrowBesideTheTopOptions) {
  const std::vector<CoachOption> options{Holding({6, 6}),     Holding({6}),
                                         Holding({}),         Entry(Chance, 20, 2),
                                         Entry(Sixes, 12, 2), Holding({6, 6, 1})};
  struct Case {
    std::size_t count;
    std::vector<std::size_t> shown;
  };
  for (const Case& c : std::vector<Case>{{1, {0, 3}},
                                         {2, {0, 1, 3}},
                                         {4, {0, 1, 2, 3}},
                                         {5, {0, 1, 2, 3, 4}},
                                         {9, {0, 1, 2, 3, 4, 5}}}) {
    EXPECT_EQ(OptionsToShow(options, c.count), c.shown) << c.count << " options asked for";
  }
  const std::vector<CoachOption> entriesOnly{Entry(Chance, 20, 0), Entry(Sixes, 12, 0)};
  // With no throw in the list there is nothing to add, so a single option stays single.
  EXPECT_EQ(OptionsToShow(entriesOnly, 1), (std::vector<std::size_t>{0}));
  const std::vector<CoachOption> entryFirst{Entry(Chance, 20, 2), Entry(Sixes, 12, 2),
                                            Holding({6})};
  // The same rule the other way round: an entry leads, so the best hold is added, skipping the
  // second entry.
  EXPECT_EQ(OptionsToShow(entryFirst, 1), (std::vector<std::size_t>{0, 2}));
}

}  // namespace
}  // namespace ruvello
