#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/host.h"
#include "game/state.h"

namespace ruvello {

class GameKeeper;

// The context every operation works on: the shared state and the host.
struct Game {
  explicit Game(Host& gameHost) : host(gameHost) {}

  GameState state;
  Host& host;
  // Where cfg.dat and hi.dat are kept, once the program has loaded them; empty for games
  // that keep nothing (the simulation, the soak, most tests).
  std::filesystem::path dataFolder;
  // Where the launcher copies a missing data file from, when the program was started through
  // it: a file error can then say how to get the default back.
  std::filesystem::path defaultsFolder;
  // The names of the last game started, seat 1 first, as the data folder keeps them for the
  // next start's set-up.
  std::vector<std::string> lastPlayers;
  // The start-up found that hi.dat cannot be replaced and has told the player so.
  bool hiScoresCannotBeKept = false;
  // The data files saved as the game goes (the settings' files, the game in progress) that the
  // player has been told cannot be saved, by the start-up or by a failed save: a failure is told
  // again only once a save of that file has worked.
  std::set<std::string> filesToldUnsaved;
  // Writes the game in progress into the data folder behind the moves, from its first save on
  // (the store's type: shared, so that this header need not know it).
  std::shared_ptr<GameKeeper> keeper;
  // Depth of the sections (throw animation, computer turn) during which game input is dropped.
  int busy = 0;
  // A human's throw is rolling (the show of ThrowDice, events let through between its frames):
  // the front end sets `landNow` on the player's key or click on the dice, and the dice land at
  // once on the faces they were to show.
  struct HumanRoll {
    bool rolling = false;
    bool landNow = false;
  } humanRoll;
};

// Marks a busy section for as long as it lives.
class BusySection {
 public:
  explicit BusySection(Game& game) : game_(game) { ++game_.busy; }
  ~BusySection() { --game_.busy; }
  BusySection(const BusySection&) = delete;
  BusySection& operator=(const BusySection&) = delete;

 private:
  Game& game_;
};

}  // namespace ruvello
