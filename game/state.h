#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/constants.h"
#include "game/hi_score_table.h"
#include "game/numbered.h"
#include "game/score_sheet.h"
#include "game/settings.h"

namespace ruvello {

// The gap between name and points in the top-ten lines: one blank since the start-up or the
// last game's end, four since "Reset".
enum class TopTenSpacing : std::uint8_t { OneBlank, FourBlanks };

// The one shared state of the program: the truth that the windows show.
struct GameState {
  HiScoreTable hiScores = DesignedHiScoreTable();
  TopTenSpacing topTenSpacing = TopTenSpacing::OneBlank;
  // The table as hi.dat holds it: loaded with it, and given every place won since, so that a
  // game's end can keep its places without keeping a "Reset" that only "&Exit" may keep.
  HiScoreTable hiScoresOnDisk;
  int undoPlayer = 0;
  std::int16_t undoCategory = 0;
  DiceFaces undoDice{};
  bool entryDeclined = false;  // the confirmation's last answer: "No" (true) or "Yes"
  int playerCount = 0;
  bool diceThrown = false;  // the turn's first throw is made
  DiceFaces dice{};
  ByDie<bool> held{};
  DiceFaces previewFaces{};  // the Tip's example, left to right
  // The combination buttons the latest throw of the turn scores in, by button index.
  std::array<bool, kCategoriesPerPlayer> marked{};
  BySeat<int> throwsLeft{};                      // each seat's stock of throws
  std::array<ScoreSheet, kMaxPlayers> sheets{};  // by seat - 1
  Settings settings;  // in force, as the Settings menu shows them and cfg.dat keeps them
  std::int16_t currentPlayer = 0;
  BySeat<std::string> playerNames{};
};

}  // namespace ruvello
