#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/record.h"
#include "game/state.h"

namespace ruvello {

// A game rebuilt from its record, or the first move of the record that the rules refuse: a
// record is trusted whole or not at all.
struct Replayed {
  GameState state;                     // as the last move the rules allow left it
  std::optional<std::string> problem;  // "move 12 (a throw): the stock of seat 2 is used up"
};

// Plays the record's moves again on a fresh state under the rules, the computer's moves as
// they were recorded: the same record always gives the same state, and the record it keeps is
// the one replayed. The hi-score list is not touched; a game that ends is not placed.
Replayed Replay(const GameRecord& record);

// The same, showing `each` every move the rules take, with the state it was made in: what the
// review of a game walks. A move refused is not shown.
using ReplayWatcher = std::function<void(const GameState& before, const Move& move)>;
Replayed Replay(const GameRecord& record, const ReplayWatcher& each);

}  // namespace ruvello
