/*
 * Tests the strong player's choices against the solver's ranked moves, then the levels against one
 * another over whole games. The situations are fixed turns, and for each the player's three
 * answers (enter now, which category at the end, which dice to hold) must follow from a single
 * ranking. PlayGames runs seeded games through the real game flow with a fake host, so the
 * comparisons of mean totals come out the same on each run.
 */
#include "computer/strong_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "computer/classic_player.h"
#include "computer/expert_player.h"
#include "computer/players.h"
#include "computer/turn_solver.h"
#include "flow/rotation.h"
#include "game/categories.h"
#include "game/game.h"
#include "game/sheet.h"
#include "store/hiscores.h"
#include "tests/support/fake_host.h"

namespace ruvello {
namespace {

using enum Category;

const StrongPlayer kPlayer{};

struct SituationCase {
  const char* name;
  TurnSituation situation;
};

// Every category open but those given.
OpenCategories AllBut(std::initializer_list<Category> used) {
  OpenCategories open;
  for (const CategoryInfo& category : kCategories) open.set(category.id, true);
  for (const Category category : used) open.set(category, false);
  return open;
}

// Each situation gives faces, dice held, open categories, throws left and upper sum. In the last,
// four fives take the upper sum from 64 to 84, where the bonus is won.
std::vector<SituationCase> Situations() {
  return {
      {"first throw of a game", {{5, 5, 5, 2, 1, 3}, {}, AllBut({}), 2, 0}},
      {"a Tower with throws in hand",
       {{6, 6, 6, 6, 2, 2}, {}, {Sixes, Tower, Chance, Zumbo}, 5, 40}},
      {"no throw left",
       {{1, 2, 3, 3, 5, 6},
        {true, false, false, false, false, true},
        {Full, Threes, OnePair},
        0,
        70}},
      {"the last category", {{4, 4, 1, 2, 4, 6}, {}, {FourOfAKind}, 3, 90}},
      {"the bonus in reach", {{5, 5, 5, 5, 1, 2}, {}, {Fives, FourOfAKind, Chance, Small}, 4, 64}},
  };
}

TEST(StrongPlayerTest, TakesTheBestOfTheRankedMoves) {
  for (const SituationCase& c : Situations()) {
    SCOPED_TRACE(c.name);
    const TurnSituation& s = c.situation;
    const std::vector<TurnMove> moves = RankedMoves(s.open, s.upperSum, s.throwsLeft, s.faces);
    // When a throw ranks first its entry is empty, and the player must likewise decline to enter
    // early.
    EXPECT_EQ(kPlayer.earlyEntry(s), moves.front().entry);
    std::optional<Category> bestEntry;
    std::optional<TurnMove> bestThrow;
    for (const TurnMove& move : moves) {
      // The moves come best first, so the first of each kind is the best of its kind, even if the
      // other kind ranks above it.
      if (move.entry && !bestEntry) bestEntry = move.entry;
      if (!move.entry && !bestThrow) bestThrow = move;
    }
    EXPECT_EQ(kPlayer.finalCategory(s), *bestEntry);
    // With no throw left the ranking holds entries only, and the player must return the dice held
    // as they are.
    EXPECT_EQ(kPlayer.holds(s),
              bestThrow ? HoldsKeeping(bestThrow->kept, s.faces, s.held) : s.held);
  }
}

TEST(StrongPlayerTest, EntersDiceThatNoThrowCanBetterAndThrowsAgainOtherwise) {
  // Only Chance open, the last turn: six sixes are entered, six ones thrown again, all six.
  const TurnSituation best{{6, 6, 6, 6, 6, 6}, {}, {Chance}, 2, 50};
  // 36 is the most Chance can score, so another throw could only lose points.
  EXPECT_EQ(kPlayer.earlyEntry(best), Chance);
  const TurnSituation worst{{1, 1, 1, 1, 1, 1}, {}, {Chance}, 2, 50};
  EXPECT_EQ(kPlayer.earlyEntry(worst), std::nullopt);
  // A one kept is worth 1, a die thrown 3.5 on average, so none is held.
  EXPECT_EQ(kPlayer.holds(worst), Holds{});
}

TEST(StrongPlayerTest, HoldsTheDiceAlreadyHeldFirstThenTheFirstOnes) {
  const Faces faces{5, 2, 5, 5, 1, 5};
  const Holds held{false, false, false, true, false, true};
  FaceTally two{};
  two[5] = 2;
  // Four dice show a five, at places 0, 2, 3 and 5; the two already held are chosen, not the first
  // two.
  EXPECT_EQ(HoldsKeeping(two, faces, held), held);
  FaceTally three = two;
  three[5] = 3;
  three[2] = 1;
  // Places 3 and 5 stay held, the third five is the first free one, place 0, and the two is at
  // place 1.
  EXPECT_EQ(HoldsKeeping(three, faces, held), (Holds{true, true, false, true, false, true}));
  // An empty tally releases the dice held before.
  EXPECT_EQ(HoldsKeeping(FaceTally{}, faces, held), Holds{});
}

TEST(ComputerPlayersTest, EachLevelHasItsPlayer) {
  // The cast gives null when the player is of another type.
  EXPECT_NE(dynamic_cast<const ExpertPlayer*>(&PlayerOf(ComputerLevel::Expert)), nullptr);
  EXPECT_NE(dynamic_cast<const ClassicPlayer*>(&PlayerOf(ComputerLevel::Classic)), nullptr);
  EXPECT_NE(dynamic_cast<const StrongPlayer*>(&PlayerOf(ComputerLevel::Strong)), nullptr);
}

// Seeded one-seat games played through the game as a computer seat at the level.
struct Tally {
  double meanTotal = 0;
  int bonuses = 0;
};

Tally PlayGames(ComputerLevel level, std::uint64_t seed, int games) {
  FakeHost host(seed);
  // Nothing here looks at repaints, so the many games run without recording them.
  host.recordRepaints = false;
  Game game(host);
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  game.state.settings.computerDelay = ComputerDelay::Short;
  game.state.settings.computerLevel = level;
  FillDesignedHiScores(game.state);
  Tally tally;
  for (int number = 0; number < games; ++number) {
    // The whole game has been played when this returns; the full sheet checked below confirms it,
    // as a game cut short would lower the mean.
    StartGameOf(game, {"D1"});
    const ScoreSheet& sheet = *SheetOf(game.state, 1);
    EXPECT_EQ(sheet.usedCount(), kCategoriesPerPlayer);
    // Each total adds its share of the mean; the cast keeps the fraction that whole-number
    // division would drop.
    tally.meanTotal += static_cast<double>(sheet.total()) / games;
    tally.bonuses += sheet.hasBonus() ? 1 : 0;
  }
  return tally;
}

TEST(StrongPlayerTest, OutscoresTheClassicPlayerByFarInSeededGames) {
  constexpr int kGames = 30;
  const Tally classic = PlayGames(ComputerLevel::Classic, 11, kGames);
  const Tally strong = PlayGames(ComputerLevel::Strong, 11, kGames);
  // Over many games the two are some 67 points apart; 30 games stay well clear of 40.
  EXPECT_GT(strong.meanTotal, classic.meanTotal + 40)
      << "classic " << classic.meanTotal << ", strong " << strong.meanTotal;
  // Equal counts pass, since the bonus is a rarer and coarser measure than the total.
  EXPECT_GE(strong.bonuses, classic.bonuses);
}

TEST(ExpertPlayerTest, OutscoresTheStrongPlayerInSeededGames) {
  // Over 3,000 games the Expert is some 9 points ahead; in runs of 100 games from 1.4 to 15.
  constexpr int kGames = 100;
  const Tally strong = PlayGames(ComputerLevel::Strong, 12, kGames);
  const Tally expert = PlayGames(ComputerLevel::Expert, 12, kGames);
  // No margin is asked for, as the lead in a run of this length can be small.
  EXPECT_GT(expert.meanTotal, strong.meanTotal)
      << "strong " << strong.meanTotal << ", expert " << expert.meanTotal;
}

}  // namespace
}  // namespace ruvello
