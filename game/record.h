#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game/categories.h"
#include "game/numbered.h"
#include "game/settings.h"

namespace ruvello {

// A game as it was played: how it was set up, then every move in order. Replay rebuilds the
// game from it; the game in progress, the review of a game and a bug report all start here.
struct GameSetup {
  std::vector<std::string> names;  // seat 1 first; "D<seat>" for a computer seat
  ComputerLevel computerLevel = ComputerLevel::Classic;
  bool undoWithComputer = true;

  bool operator==(const GameSetup&) const = default;
};

// A throw from the stock: the dice held when it was made, and all six faces it left.
struct ThrowMove {
  ByDie<bool> held{};
  DiceFaces faces{};

  bool operator==(const ThrowMove&) const = default;
};

// The seat on turn entered its dice in a category, scoring `score`.
struct EntryMove {
  int seat = 0;
  Category category = Category::Ones;
  int score = 0;

  bool operator==(const EntryMove&) const = default;
};

// The dice held changed between throws: the dice held now. What a throw then holds is in the
// throw; these keep what a player saw when the game ends before it.
struct HoldMove {
  ByDie<bool> held{};

  bool operator==(const HoldMove&) const = default;
};

// The last entry taken back.
struct UndoMove {
  bool operator==(const UndoMove&) const = default;
};

// The player's answer before a computer seat played on after a human's entry: keep it or not.
// (Not keeping it is followed by the Undo it causes.)
struct AnswerMove {
  bool keep = true;

  bool operator==(const AnswerMove&) const = default;
};

// The coach was asked for advice at this point of the game.
struct HintMove {
  bool operator==(const HintMove&) const = default;
};

using Move = std::variant<ThrowMove, HoldMove, EntryMove, UndoMove, AnswerMove, HintMove>;

struct GameRecord {
  GameSetup setup;
  std::vector<Move> moves;

  bool operator==(const GameRecord&) const = default;
};

}  // namespace ruvello
