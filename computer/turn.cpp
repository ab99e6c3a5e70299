#include "computer/turn.h"

#include <cassert>
#include <cstdint>
#include <optional>

#include "computer/player.h"
#include "game/categories.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/moves.h"
#include "game/scoring.h"
#include "game/sheet.h"

namespace ruvello {

namespace {

// The throws of the turn up to its one entry.
void PlayThrows(Game& game, const ComputerPlayer& player) {
  GameState& state = game.state;
  const std::int16_t seat = state.currentPlayer;
  for (;;) {
    const bool threw = ThrowFromStock(game);
    // A turn begun without stock has blank dice: there is nothing to judge, and entering a
    // score for dice never thrown would be wrong.
    const std::optional<Faces> faces = ThrownFaces(state.dice);
    if (!faces) return;
    const ScoreSheet& sheet = *SheetOf(state, seat);
    TurnSituation situation{*faces, HoldsOf(state.held), OpenOn(sheet), state.throwsLeft[seat],
                            sheet.upperSum()};
    assert(situation.open.count() > 0);
    if (const std::optional<Category> category = player.earlyEntry(situation)) {
      assert(situation.open.contains(*category));
      EnterDice(game, *category);
      return;
    }
    situation.held = player.holds(situation);
    state.held = HeldByDie(situation.held);
    // A pass that could not throw would only repeat itself.
    if (threw && state.throwsLeft[seat] > 0) continue;
    const Category category = player.finalCategory(situation);
    assert(situation.open.contains(category));
    EnterDice(game, category);
    return;
  }
}

}  // namespace

void PlayComputerTurn(Game& game, const ComputerPlayer& player) {
  // Covers the pause too: input let through during the turn must not act for the computer.
  const BusySection busy(game);
  PlayThrows(game, player);
  if (const int seconds = Seconds(game.state.settings.computerDelay); seconds > 0) {
    game.host.wait(seconds);
  }
}

}  // namespace ruvello
