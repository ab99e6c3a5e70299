/*
 * Rebuilds a game by making its recorded moves again through the same rule functions that live
 * play uses, with a host that supplies the recorded faces in place of chance. Replay sets up a
 * fresh Game, then hands the moves in order to Apply, which checks each against the current state
 * before or while making it. The first move refused ends the run, and its number, kind and reason
 * go into the problem text. Because the rule functions append to state.record themselves, the
 * rebuilt game gathers a record of its own.
 */
#include "game/replay.h"

#include <deque>
#include <type_traits>
#include <variant>

#include "game/dice.h"
#include "game/game.h"
#include "game/host.h"
#include "game/moves.h"
#include "game/text.h"

namespace ruvello {

namespace {

// The host of a replay: each die lands on the face the record gives it; nothing is shown and
// nothing is asked.
class RecordedDice : public Host {
 public:
  // Faces queue up here and random() hands them out first in, first out, one for each call.
  void land(int face) { faces_.push_back(face); }

  double random() override {
    const int face = faces_.empty() ? 1 : faces_.front();
    if (!faces_.empty()) faces_.pop_front();
    // The middle of the face's sixth, so rounding cannot tip it into a neighbour: face 3 gives 2.5
    // / 6, about 0.417, between 2/6 and 3/6. An empty queue counts as face 1.
    return (face - 0.5) / kFaces;  // the throw makes face 1..6 of [0, 1) in sixths
  }
  void processEvents() override {}
  void repaintDie(int) override {}
  void wait(double) override {}
  std::optional<std::vector<std::string>> askPlayers() override { return std::nullopt; }
  bool confirmEntry() override { return true; }
  bool askToContinue(const std::string&) override { return false; }
  bool confirmResetHiScores() override { return false; }
  void announce(const std::string&) override {}
  void showFileError(const std::string&) override {}
  void showFileWarning(const std::string&) override {}
  bool showsFrames() const override { return false; }

 private:
  std::deque<int> faces_;
};

// What the rules say against the move, or nothing when it may be made.
std::optional<std::string> ThrowRefused(const GameState& state, const ThrowMove& move) {
  if (state.phase != Phase::BeforeThrow && state.phase != Phase::AfterThrow) {
    return Translated("Game", "a throw outside a seat's turn");
  }
  if (state.throwsLeft[state.currentPlayer] <= 0) {
    return Filled(Translated("Game", "a throw with the stock of seat %1 used up"),
                  {std::to_string(state.currentPlayer)});
  }
  for (int die = 1; die <= kDiceCount; ++die) {
    if (move.faces[die] < 1 || move.faces[die] > kFaces)
      return Translated("Game", "a die with no face 1 to 6");
    // A free die may land on any valid face. A held one needs an earlier throw in this turn and
    // must repeat its face: die 2 held on a 5 but recorded as a 4 is refused.
    if (!move.held[die]) continue;
    if (state.phase == Phase::BeforeThrow)
      return Translated("Game", "a die held before the turn's first throw");
    if (move.faces[die] != state.dice[die])
      return Translated("Game", "a held die that changed its face");
  }
  return std::nullopt;
}

std::optional<std::string> Apply(Game& game, RecordedDice& dice, const Move& move) {
  GameState& state = game.state;
  if (const auto* thrown = std::get_if<ThrowMove>(&move)) {
    if (std::optional<std::string> refused = ThrowRefused(state, *thrown)) return refused;
    // The holds are set directly, not by HoldDice, which would append a HoldMove that the record
    // being replayed does not have at this point.
    state.held = thrown->held;
    for (int die = 1; die <= kDiceCount; ++die) {
      // Held dice keep their faces, so only the free ones are queued, in die order.
      if (!thrown->held[die]) dice.land(thrown->faces[die]);
    }
    ThrowFromStock(game);
    return std::nullopt;
  }
  if (const auto* hold = std::get_if<HoldMove>(&move)) {
    // HoldDice also returns false when the holds are already the same, so the phase is tested here
    // and its result is left unused.
    if (state.phase != Phase::AfterThrow)
      return Translated("Game", "dice held outside the time between throws");
    HoldDice(game, hold->held);
    return std::nullopt;
  }
  if (const auto* entry = std::get_if<EntryMove>(&move)) {
    if (entry->seat != state.currentPlayer) {
      return Filled(Translated("Game", "an entry of seat %1 while seat %2 is on turn"),
                    {std::to_string(entry->seat), std::to_string(state.currentPlayer)});
    }
    if (!EnterDice(game, entry->category))
      return Translated("Game", "an entry that the sheet or the dice refuse");
    // EnterDice has just appended its own EntryMove, so back() holds the score worked out from the
    // dice. The recorded score is only compared with it, never entered.
    const auto& made = std::get<EntryMove>(state.record.moves.back());
    if (made.score != entry->score) {
      return Filled(Translated("Game", "an entry of %1 where the dice score %2"),
                    {std::to_string(entry->score), std::to_string(made.score)});
    }
    // The result can be ignored: at the end of the game PassTurn sets Phase::GameOver, which
    // Replay tests before the next move.
    PassTurn(game);
    return std::nullopt;
  }
  if (std::holds_alternative<UndoMove>(move)) {
    if (!TakeBackEntry(game)) return Translated("Game", "an Undo with no entry to take back");
    return std::nullopt;
  }
  if (const auto* answer = std::get_if<AnswerMove>(&move)) {
    // A refusal to keep the entry undoes nothing here; the Undo is a separate move of the record.
    RecordAnswer(game, answer->keep);
    return std::nullopt;
  }
  RecordHintAsked(game);
  return std::nullopt;
}

std::string KindOf(const Move& move) {
  return std::visit(
      [](const auto& made) -> std::string {
        using Made = std::decay_t<decltype(made)>;
        if constexpr (std::is_same_v<Made, ThrowMove>) return Translated("Game", "a throw");
        if constexpr (std::is_same_v<Made, HoldMove>) return Translated("Game", "a hold");
        if constexpr (std::is_same_v<Made, EntryMove>) return Translated("Game", "an entry");
        if constexpr (std::is_same_v<Made, UndoMove>) return Translated("Game", "an Undo");
        if constexpr (std::is_same_v<Made, AnswerMove>) return Translated("Game", "an answer");
        return Translated("Game", "a hint");
      },
      move);
}

}  // namespace

Replayed Replay(const GameRecord& record) {
  return Replay(record, nullptr);
}

Replayed Replay(const GameRecord& record, const ReplayWatcher& each) {
  RecordedDice dice;
  Game game(dice);
  // The settings go in before BeginGame, which copies them into the new record's setup.
  game.state.settings.computerLevel = record.setup.computerLevel;
  game.state.settings.undoWithComputer = record.setup.undoWithComputer;
  if (!BeginGame(game, record.setup.names)) {
    return {game.state, Filled(Translated("Game", "the set-up holds %1 seats, not 1 to 4"),
                               {std::to_string(record.setup.names.size())})};
  }
  for (std::size_t index = 0; index < record.moves.size(); ++index) {
    const Move& move = record.moves[index];
    if (game.state.phase == Phase::GameOver) {
      return {game.state, Filled(Translated("Game", "move %1 (%2) after the game's end"),
                                 {std::to_string(index + 1), KindOf(move)})};
    }
    // The watcher sees only what the rules take: a copy of the state the move is made in.
    std::optional<GameState> before;
    // The copy is taken before Apply changes the state, and only when there is a watcher to see
    // it.
    if (each) before = game.state;
    if (std::optional<std::string> problem = Apply(game, dice, move)) {
      return {game.state, Filled(Translated("Game", "move %1 (%2): %3"),
                                 {std::to_string(index + 1), KindOf(move), *problem})};
    }
    if (before) each(*before, move);
  }
  return {game.state, std::nullopt};
}

}  // namespace ruvello
