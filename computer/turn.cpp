#include "computer/turn.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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

// The open flags of four buttons at a time, by the four bits of those buttons.
using FourFlags = std::array<std::int16_t, 4>;
constexpr std::array<FourFlags, 16> MakeFourFlags() {
  std::array<FourFlags, 16> flags{};
  for (std::size_t bits = 0; bits < flags.size(); ++bits) {
    for (std::size_t i = 0; i < 4; ++i) {
      flags[bits][i] = static_cast<std::int16_t>((bits >> i) & 1U);
    }
  }
  return flags;
}
constexpr std::array<FourFlags, 16> kFourFlags = MakeFourFlags();
static_assert(kCategoriesPerPlayer % 4 == 0);

void RebuildCategoryOpen(Game& game, std::uint32_t shownButtons) {
  // Every flag is written, four at a time and without a branch on any: which buttons are open
  // is anybody's guess.
  for (std::size_t first = 0; first < kCategoriesPerPlayer; first += 4) {
    const FourFlags& flags = kFourFlags[(shownButtons >> first) & 0xFU];
    std::memcpy(&game.state.categoryOpen[first], flags.data(), sizeof flags);
  }
}

// The rows of kEarlyEntries (as bits, row 0 the lowest) whose category has its button among
// five buttons from `first` on, by the bits of those buttons.
using RowsByFiveButtons = std::array<std::uint32_t, 32>;
constexpr RowsByFiveButtons RowsOfButtons(int first) {
  RowsByFiveButtons rows{};
  for (std::size_t bits = 0; bits < rows.size(); ++bits) {
    for (std::size_t row = 0; row < kEarlyEntries.size(); ++row) {
      const int button = ButtonOfCategory(kEarlyEntries[row].category);
      const bool among = button >= first && button < first + 5 && ((bits >> (button - first)) & 1U);
      rows[bits] |= static_cast<std::uint32_t>(among) << row;
    }
  }
  return rows;
}
constexpr std::array<RowsByFiveButtons, 4> kRowsOfButtons{RowsOfButtons(0), RowsOfButtons(5),
                                                          RowsOfButtons(10), RowsOfButtons(15)};

// The rows whose category is open. categoryOpen holds the shown buttons' bits, just written
// from them; the bits are read as they are, five buttons a look-up.
std::uint32_t OpenEntries(std::uint32_t shownButtons) {
  std::uint32_t rows = 0;
  for (std::size_t part = 0; part < kRowsOfButtons.size(); ++part) {
    rows |= kRowsOfButtons[part][(shownButtons >> (5 * part)) & 0x1FU];
  }
  return rows;
}

// The rows whose score passes, for each kind of throw: what a row's probe scores depends only on
// the kind, so the whole table is judged once.
std::uint32_t PassingEntries(int kind) {
  using Table = std::array<std::uint32_t, kThrowKinds>;
  static const Table table = [] {
    Table passing{};
    for (int k = 0; k < kThrowKinds; ++k) {
      const CategoryScores& scores = ScoresOfKind(k);
      for (std::size_t row = 0; row < kEarlyEntries.size(); ++row) {
        const EarlyEntry& entry = kEarlyEntries[row];
        const bool passes = scores[ButtonOfCategory(entry.category)] >= entry.minimumScore;
        passing[k] |= static_cast<std::uint32_t>(passes) << row;
      }
    }
    return passing;
  }();
  return table.at(static_cast<std::size_t>(kind));
}

// A throw with a human throw's bookkeeping, refused while the display reads 0.
bool ThrowIfThrowsLeft(Game& game) {
  MainWindowModel& form = game.windows.mainWindow;
  if (form.throwsLeftLabel.caption.value() == 0) return false;
  form.undoButton.visible = false;
  ThrowDice(game);
  --game.state.throwsLeft[game.state.currentPlayer];
  ShowThrowsLeft(game);
  return true;
}

// The early entry for thrown dice of the kind (evaluateOnly must be set), 0 when none is chosen.
// The rows are probed in order and the first that passes with its category open is chosen; as
// the scores are known by kind, only the last probe is run, for the lastScore (which an early
// entry takes) and the sortedDice that probing leaves.
int FindEarlyEntry(Game& game, int kind, std::uint32_t shownButtons) {
  const std::uint32_t chosen = PassingEntries(kind) & OpenEntries(shownButtons);
  const std::size_t lastProbed =
      chosen != 0 ? static_cast<std::size_t>(std::countr_zero(chosen)) : kEarlyEntries.size() - 1;
  EvaluateCategory(game, kEarlyEntries[lastProbed].category);
  return chosen != 0 ? kEarlyEntries[lastProbed].category : 0;
}

// The throws of the turn up to its one entry.
void PlayPasses(Game& game) {
  GameState& state = game.state;
  const std::int16_t player = state.currentPlayer;
  for (;;) {
    // The buttons stay as they are for the whole pass: the throw drops all input.
    const std::uint32_t shownButtons = ShownCategoryButtons(game.windows.mainWindow);
    RebuildCategoryOpen(game, shownButtons);
    const bool threw = ThrowIfThrowsLeft(game);
    // Without a throw the dice are still blank (a display out of step with the stock): there
    // is nothing to judge, and entering a score for dice never thrown would be wrong.
    const int kind = ThrowKindOf(state.dice);
    if (kind == kNoThrowKind) return;
    // One button left; not std::has_single_bit, a library call on processors not known to
    // count bits.
    if (shownButtons != 0 && (shownButtons & (shownButtons - 1)) == 0) {
      // The last category gets every throw the player has: no early entry.
      ChooseHoldsForLastCategory(game);
    } else {
      state.evaluateOnly = 1;
      if (const int category = FindEarlyEntry(game, kind, shownButtons); category != 0) {
        state.evaluateOnly = 0;
        RecordScore(game, player, state.lastScore, static_cast<std::int16_t>(category));
        UpdateSums(game, player);
        return;
      }
      ChooseHolds(game, shownButtons);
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
  MainWindowModel& form = game.windows.mainWindow;
  form.throwButton.enabled = false;
  PlayPasses(game);
  if (game.state.computerDelay > 0) game.host.wait(game.state.computerDelay);
  form.throwButton.enabled = true;
}

}  // namespace ruvello
