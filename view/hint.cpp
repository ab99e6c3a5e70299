/*
 * Asks the coach about the position and keeps the answer in the hint model, stamped with the move
 * count. ShowHint chooses the lines and the dice to mark, and Show stores them. HintShown compares
 * the stamp with the present count, so a move makes the advice lapse without a call to clear it,
 * and HintedHolds then marks no dice.
 */
#include "view/hint.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "computer/coach.h"
#include "game/game.h"
#include "game/seats.h"
#include "game/sheet.h"
#include "game/text.h"
#include "view/points_text.h"
#include "view/windows.h"

namespace ruvello {

namespace {

// The options shown: the best few, and the best entry and the best throw besides.
constexpr std::size_t kOptionsShown = 4;

std::string LineOf(const CoachOption& option) {
  std::string line =
      Filled(Translated("Hint", "%1: %2"), {Describe(option), PointsText(option.expectedTotal)});
  // A gap too small to matter is left out, as for the best option itself: 0.04 adds nothing, 0.3
  // adds the "less" part.
  if (option.behindBest < 0.05) return line;
  return Filled(Translated("Hint", "%1, %2 less"), {line, PointsText(option.behindBest)});
}

CoachPosition PositionOf(const GameState& state) {
  const int seat = state.currentPlayer;
  CoachPosition position;
  // Dereferenced untested, so ShowHint first turns away a game that is over or has no players.
  position.sheet = *SheetOf(state, seat);
  position.throwsLeft = state.throwsLeft[seat];
  // Dice count only after a throw of this turn; in other phases the faces are left unset.
  if (state.phase == Phase::AfterThrow) position.faces = ThrownFaces(state.dice);
  position.held = HoldsOf(state.held);
  return position;
}

// Left out, the holds are all false, so a plain message also wipes the marks of earlier advice.
void Show(HintWindowModel& hint, const GameState& state, std::vector<std::string> lines,
          const ByDie<bool>& holds = {}) {
  hint.visible = true;
  hint.lines = std::move(lines);
  hint.holds = holds;
  hint.askedAtMove = state.moves;
  ++hint.timesShown;
}

}  // namespace

bool ShowHint(HintWindowModel& hint, const Game& game) {
  if (game.busy > 0) return false;
  const GameState& state = game.state;
  if (state.playerCount == 0 || GameIsOver(game)) {
    Show(hint, state,
         {Translated("Hint", "No game is being played: \"&New game\" (F2) starts one.")});
    return false;
  }
  // After the test for a game, since it asks about the seat on turn.
  if (IsComputerSeat(state, state.currentPlayer)) {
    Show(hint, state, {Translated("Hint", "The computer plays this seat.")});
    return false;
  }
  const std::vector<CoachOption> options = Advise(PositionOf(state));
  // Must precede the calls of front() below, which need at least one option.
  if (options.empty()) {
    Show(hint, state, {Translated("Hint", "No throw is left for this turn.")});
    return false;
  }
  if (options.front().move == CoachOption::Move::FirstThrow) {
    Show(hint, state,
         {Translated("Hint", "Throw first: a turn begins with a throw of all six dice."),
          Filled(Translated("Hint", "Expected Total sum: %1"),
                 {PointsText(options.front().expectedTotal)})});
    return true;
  }
  std::vector<std::string> lines;
  for (const std::size_t index : OptionsToShow(options, kOptionsShown)) {
    lines.push_back(LineOf(options[index]));
  }
  ByDie<bool> holds{};
  const CoachOption& best = options.front();
  // Only a throw keeps dice back. When the best move is an entry, no die is marked.
  if (best.move == CoachOption::Move::Throw) holds = HeldByDie(best.holds);
  Show(hint, state, std::move(lines), holds);
  return true;
}

bool HintShown(const HintWindowModel& hint, const GameState& state) {
  return hint.visible && hint.askedAtMove == state.moves;
}

ByDie<bool> HintedHolds(const HintWindowModel& hint, const GameState& state) {
  return HintShown(hint, state) ? hint.holds : ByDie<bool>{};
}

void CloseHint(HintWindowModel& hint) {
  hint = {};
}

}  // namespace ruvello
