#include "game/dice.h"

#include <string>
#include <utility>

#include "game/categories.h"
#include "game/game.h"
#include "game/hints.h"
#include "game/seats.h"

namespace ruvello {

double FrameDelay(DiceSpeed speed) {
  switch (speed) {
    case DiceSpeed::Slow:
      return 0.1;
    case DiceSpeed::Medium:
      return 0.05;
    case DiceSpeed::Fast:
      break;
  }
  return 0.0;
}

namespace {

// Marks a human's roll for as long as it lives; a roll starts with no wish to see it land.
class HumanRollSection {
 public:
  explicit HumanRollSection(Game& game, bool human) : game_(game) {
    game_.humanRoll = {human, false};
  }
  ~HumanRollSection() { game_.humanRoll = {}; }
  HumanRollSection(const HumanRollSection&) = delete;
  HumanRollSection& operator=(const HumanRollSection&) = delete;

 private:
  Game& game_;
};

}  // namespace

void ThrowDice(Game& game) {
  // Input that the host lets through now must not act on a throw that is not yet counted; the
  // callers count it right after this returns, before any further event is processed.
  const BusySection busy(game);
  GameState& state = game.state;
  // The roll is only a show: a human may cut it short between its frames. The computer's
  // throws keep their pace, so that the player can follow them.
  const HumanRollSection roll(game, !IsComputerSeat(state, state.currentPlayer));
  state.marked.fill(false);
  game.host.processEvents();
  state.phase = Phase::AfterThrow;
  const double frameDelay = FrameDelay(state.settings.diceSpeed);
  // Frames nobody sees are not drawn; the dice end on the same cells either way.
  const bool animate = game.host.showsFrames();
  const Game::HumanRoll& human = game.humanRoll;
  for (int die = 1; die <= kDiceCount; ++die) {
    if (state.held[die]) continue;
    // The rolling die shows each face in turn before it lands.
    for (std::int16_t face = 1; animate && !(human.rolling && human.landNow) && face <= kFaces;
         ++face) {
      state.dice[die] = face;
      if (frameDelay > 0) game.host.wait(frameDelay);
      game.host.repaintDie(die);
      if (human.rolling) game.host.processEvents();
    }
    // Drawn after the frames, landed at once or not: the same faces either way.
    state.dice[die] = static_cast<std::int16_t>(static_cast<int>(game.host.random() * 6) + 1);
  }
  game.host.processEvents();
  MarkScoringCategories(game);
}

bool ThrowFromStock(Game& game) {
  GameState& state = game.state;
  if (state.phase != Phase::BeforeThrow && state.phase != Phase::AfterThrow) return false;
  int& stock = state.throwsLeft[state.currentPlayer];
  if (stock <= 0) return false;
  state.lastEntry.reset();  // a throw keeps the entry before it
  ++state.moves;
  const ByDie<bool> held = state.held;
  ThrowDice(game);
  --stock;
  state.record.moves.emplace_back(ThrowMove{held, state.dice});
  return true;
}

void ClearDice(Game& game) {
  game.state.dice.fill(0);
  game.state.held.fill(false);
}

}  // namespace ruvello
