#include "computer/turn.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "computer/final_choice.h"
#include "computer/holds.h"
#include "game/categories.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/scoring.h"
#include "game/sheet.h"

namespace ruvello {

namespace {

// A result good enough to enter at once: the category and the lowest score that passes.
struct EarlyEntry {
  int category;
  int minimumScore;
};

// By priority: the first row that passes and whose category is open is entered. "Chance" is
// kept for the end of a turn and never taken early.
constexpr std::array<EarlyEntry, 19> kEarlyEntries{{
    {kZumbo, 1},        {kTower, 26},        {kCottage, 27}, {kFull, 1}, {kMedium, 1},
    {kSmall, 1},        {kHouse, 22},        {kSixes, 24},  // four or more of the face
    {kFives, 20},       {kFours, 16},        {kThrees, 12},  {kTwos, 8}, {kOnes, 4},
    {kFiveOfAKind, 21},                       // five fives or five sixes
    {kFourOfAKind, 20},                       // four fives or four sixes
    {kThreePairs, 1},   {kThreeOfAKind, 15},  // three fives or three sixes
    {kTwoPairs, 18},    {kOnePair, 10},       // two fives or two sixes
}};

void RebuildCategoryOpen(Game& game, std::uint32_t shownButtons) {
  // Every flag is written, without a branch on it: which buttons are open is anybody's guess.
  for (int button = 0; button < kCategoriesPerPlayer; ++button) {
    game.state.categoryOpen[button] = static_cast<std::int16_t>((shownButtons >> button) & 1U);
  }
}

// A throw with a human throw's bookkeeping, refused while the display reads 0.
bool ThrowIfThrowsLeft(Game& game) {
  Form1Model& form = game.windows.Form1;
  if (CellValue(form.Label1.caption) == 0) return false;
  form.SSCommand4.visible = false;
  ThrowDice(game);
  --game.state.throwsLeft[game.state.currentPlayer];
  ShowThrowsLeft(game);
  return true;
}

bool AllDiceShowFaces(const Game& game) {
  for (int die = 1; die <= kDiceCount; ++die) {
    if (game.state.dice[die] == 0) return false;
  }
  return true;
}

// Probes the early-entry rows in order (evaluateOnly must be set); 0 when none is chosen.
int FindEarlyEntry(Game& game) {
  // With thrown dice every probe's score is known at once, without running it.
  const std::optional<CategoryScores> scores = ScoresOf(game.state.dice);
  auto probe = [&game, &scores](int category) {
    if (scores) return static_cast<int>((*scores)[ButtonOfCategory(category)]);
    EvaluateCategory(game, category);
    return game.state.lastScore;
  };
  int chosen = 0;
  int lastProbed = 0;
  for (const EarlyEntry& entry : kEarlyEntries) {
    lastProbed = entry.category;
    if (probe(entry.category) >= entry.minimumScore &&
        game.state.categoryOpen[ButtonOfCategory(entry.category)] == 1) {
      chosen = entry.category;
      break;
    }
  }
  // Probes read from the table have not run: the last one does now, for the lastScore (which an
  // early entry takes) and the sortedDice that probing leaves.
  if (scores) EvaluateCategory(game, lastProbed);
  return chosen;
}

// The throws of the turn up to its one entry.
void PlayPasses(Game& game) {
  GameState& state = game.state;
  const std::int16_t player = state.currentPlayer;
  for (;;) {
    // The buttons stay as they are for the whole pass: the throw drops all input.
    const std::uint32_t shownButtons = ShownCategoryButtons(game.windows.Form1);
    RebuildCategoryOpen(game, shownButtons);
    const bool threw = ThrowIfThrowsLeft(game);
    // Without a throw the dice are still blank (a display out of step with the stock): there
    // is nothing to judge, and entering a score for dice never thrown would be wrong.
    if (!AllDiceShowFaces(game)) return;
    if (CountBits(shownButtons) == 1) {
      // The last category gets every throw the player has: no early entry.
      ChooseHoldsForLastCategory(game);
    } else {
      state.evaluateOnly = 1;
      if (const int category = FindEarlyEntry(game); category != 0) {
        state.evaluateOnly = 0;
        RecordScore(game, player, state.lastScore, static_cast<std::int16_t>(category));
        UpdateSums(game, player);
        return;
      }
      ChooseHolds(game);
    }
    state.evaluateOnly = 0;
    // A pass that could not throw would only repeat itself.
    if (threw && state.throwsLeft[player] > 0) continue;
    ChooseFinalCategory(game);
    UpdateSums(game, player);
    return;
  }
}

}  // namespace

void PlayComputerTurn(Game& game) {
  // Covers the pause too: input let through during the turn must not act for the computer.
  const BusySection busy(game);
  Form1Model& form = game.windows.Form1;
  form.SSCommand3.enabled = false;
  PlayPasses(game);
  if (game.state.computerDelay > 0) game.host.wait(game.state.computerDelay);
  form.SSCommand3.enabled = true;
}

}  // namespace ruvello
