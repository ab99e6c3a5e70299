#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/categories.h"
#include "game/constants.h"
#include "game/hi_score_table.h"
#include "game/numbered.h"
#include "game/record.h"
#include "game/score_sheet.h"
#include "game/settings.h"

namespace ruvello {

// What may happen next in the game; every operation asks this, never a control.
enum class Phase : std::uint8_t {
  NoGame,       // none has been started since the program started
  BeforeThrow,  // a seat is on turn and has not thrown yet this turn
  AfterThrow,   // the seat on turn has dice on the table: it may hold, throw again or enter
  GameOver,     // the last game has ended; its sheets stay up until the next one starts
};

// The last entry, for as long as Undo may take it back: until the next throw or the game's end.
struct LastEntry {
  int seat = 0;
  Category category = Category::Ones;
  DiceFaces dice{};  // as they lay when the entry was made

  bool operator==(const LastEntry&) const = default;
};

// The one shared state of the program: the truth that the windows show.
struct GameState {
  HiScoreTable hiScores = DesignedHiScoreTable();
  // The table as hi.dat holds it: loaded with it, and given every place won since, so that a
  // game's end can keep its places without keeping a "Reset" that only "&Exit" may keep.
  HiScoreTable hiScoresOnDisk;
  int playerCount = 0;
  Phase phase = Phase::NoGame;
  std::optional<LastEntry> lastEntry;
  // Since the program started: the moves made (new games, throws, entries, undos), so that
  // what was worked out for one position is known to be out of date, and the games ended.
  int moves = 0;
  int gamesEnded = 0;
  DiceFaces dice{};
  ByDie<bool> held{};
  // The combinations the throws of the turn scored in.
  ByCategory<bool> marked{};
  BySeat<int> throwsLeft{};                      // each seat's stock of throws
  std::array<ScoreSheet, kMaxPlayers> sheets{};  // by seat - 1
  Settings settings;  // in force, as the Settings menu shows them and cfg.dat keeps them
  std::int16_t currentPlayer = 0;
  BySeat<std::string> playerNames{};
  GameRecord record;  // of the game on the sheets, since it began
};

}  // namespace ruvello
