#include "computer/turn.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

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

// A throw with a human throw's bookkeeping, refused when the stock is used up.
bool ThrowIfThrowsLeft(Game& game) {
  MainWindowModel& form = game.windows.mainWindow;
  if (game.state.throwsLeft[game.state.currentPlayer] <= 0) return false;
  form.undoButton.visible = false;
  ThrowDice(game);
  --game.state.throwsLeft[game.state.currentPlayer];
  return true;
}

// The early entry for the throw: the first row of the table whose category is open and whose
// score passes; 0 for none.
int FindEarlyEntry(const CategoryScores& scores, std::uint32_t shownButtons) {
  for (const EarlyEntry& entry : kEarlyEntries) {
    const int button = ButtonOfCategory(entry.category);
    const bool open = ((shownButtons >> button) & 1U) != 0;
    if (open && scores[static_cast<std::size_t>(button)] >= entry.minimumScore) {
      return entry.category;
    }
  }
  return 0;
}

// The throws of the turn up to its one entry.
void PlayPasses(Game& game) {
  GameState& state = game.state;
  const std::int16_t player = state.currentPlayer;
  for (;;) {
    // The buttons stay as they are for the whole pass: the throw drops all input.
    const std::uint32_t shownButtons = ShownCategoryButtons(game.windows.mainWindow);
    const bool threw = ThrowIfThrowsLeft(game);
    // Without a throw the dice are still blank (a display out of step with the stock): there
    // is nothing to judge, and entering a score for dice never thrown would be wrong.
    const std::optional<Faces> faces = ThrownFaces(state.dice);
    if (!faces) return;
    if (std::has_single_bit(shownButtons)) {
      // The last category gets every throw the player has: no early entry.
      ChooseHoldsForLastCategory(game);
    } else {
      const CategoryScores scores = ScoresOf(*faces);
      if (const int category = FindEarlyEntry(scores, shownButtons); category != 0) {
        RecordScore(game, player, scores[static_cast<std::size_t>(ButtonOfCategory(category))],
                    static_cast<std::int16_t>(category));
        UpdateSums(game, player);
        return;
      }
      ChooseHolds(game, shownButtons);
    }
    // A pass that could not throw would only repeat itself.
    if (threw && state.throwsLeft[player] > 0) continue;
    ChooseFinalCategory(game, *faces);
    UpdateSums(game, player);
    return;
  }
}

}  // namespace

void PlayComputerTurn(Game& game) {
  // Covers the pause too: input let through during the turn must not act for the computer.
  const BusySection busy(game);
  MainWindowModel& form = game.windows.mainWindow;
  form.throwButton.enabled = false;
  PlayPasses(game);
  if (game.state.computerDelay > 0) game.host.wait(game.state.computerDelay);
  form.throwButton.enabled = true;
}

}  // namespace ruvello
