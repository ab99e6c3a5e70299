/*
 * Plays a run of games between computer seats and reports them as JSON lines or as one table.
 * RunPlay reads the options, sets up one host and one Game, and uses both for the whole run. After
 * each game it takes what it needs from the game's state before the next one starts: totals into
 * the tallies, the record into a file, or the sheets as a line. The table is printed once, after
 * the last game, so a run that stops early prints none.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "flow/rotation.h"
#include "game/categories.h"
#include "game/game.h"
#include "game/seats.h"
#include "game/sheet.h"
#include "store/atomic_file.h"
#include "store/game_file.h"
#include "store/hiscores.h"
#include "tools/headless/headless_host.h"
#include "tools/sim/commands.h"
#include "tools/sim/play_options.h"
#include "tools/sim/seats_json.h"
#include "view/sheet_view.h"

namespace ruvello::sim {

namespace {

// Writes the game's record as `folder`/game-`number`.json; false after telling `err` why not.
bool WriteRecord(const GameRecord& record, const std::string& folder, long long number,
                 std::ostream& err) {
  const std::filesystem::path file =
      std::filesystem::path(folder) / ("game-" + std::to_string(number) + ".json");
  if (const std::optional<FileError> error = WriteFileAtomically(file, GameFileText(record))) {
    err << "ruvello-sim play: " << PathText(file) << ": " << error->Problem() << '\n';
    return false;
  }
  return true;
}

// Running mean and spread of the Total sums of one seat (or of all seats).
struct Tally {
  long long count = 0;
  double mean = 0;
  double squares = 0;  // sum of squared deviations (Welford)
  int minimum = 0;
  int maximum = 0;
  long long bonuses = 0;

  // Updates mean and spread without keeping the totals. Adding 200 then 260: the mean goes 200,
  // then 230; squares goes 0, then 60 * 30 = 1800, so Deviation() gives about 42.43.
  void Add(int total, bool bonus) {
    ++count;
    const double delta = total - mean;
    mean += delta / static_cast<double>(count);
    // Multiplies the distance from the old mean by the distance from the new one, so it must
    // follow the update of `mean`, with `delta` taken before it.
    squares += delta * (total - mean);
    // The first total replaces the initial 0, which would otherwise stay as the minimum of
    // positive totals.
    minimum = count == 1 ? total : std::min(minimum, total);
    maximum = count == 1 ? total : std::max(maximum, total);
    bonuses += bonus ? 1 : 0;
  }
  // Sample deviation, dividing by count - 1; a single total has no spread and gives 0 instead of a
  // division by zero.
  double Deviation() const {
    return count > 1 ? std::sqrt(squares / static_cast<double>(count - 1)) : 0;
  }
};

// Expects one tally more than there are names, the last being the "all" row, and at least one
// total in each, as the bonus share divides by the count.
void PrintSummary(const std::vector<Tally>& tallies, const std::vector<std::string>& names,
                  long long games, double seconds, std::ostream& out) {
  // std::fixed set here stays in force for the rows below, which change only the precision.
  out << "games " << games << ", seats " << names.size() << ", " << std::fixed
      << std::setprecision(0) << (seconds > 0 ? static_cast<double>(games) / seconds : 0)
      << " games/s\n";
  out << "seat      mean      sd   min   max  bonus\n";
  for (std::size_t i = 0; i < tallies.size(); ++i) {
    const Tally& t = tallies[i];
    out << std::left << std::setw(4) << (i < names.size() ? names[i] : "all") << std::right
        << std::setprecision(2) << std::setw(10) << t.mean << std::setw(8) << t.Deviation()
        << std::setw(6) << t.minimum << std::setw(6) << t.maximum << std::setprecision(1)
        << std::setw(6) << 100.0 * static_cast<double>(t.bonuses) / static_cast<double>(t.count)
        << "%\n";
  }
}

}  // namespace

int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<PlayOptions> options = ParsePlayOptions(args, err);
  if (!options) return kUsageError;
  const std::uint64_t seed = options->seed.value_or(
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  HeadlessHost host(seed);
  if (options->diceFile) {
    const std::optional<std::vector<int>> faces = ReadDiceFile(*options->diceFile, err);
    if (!faces) return kUsageError;
    host.scriptFaces(*faces);
    // Strict is set only together with a dice file, and the OutOfFaces handler below relies on
    // that when it dereferences diceFile.
    host.setStrict(true);
  }
  Game game(host);
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  game.state.settings.computerDelay = ComputerDelay::Short;
  game.state.settings.computerLevel = options->computer;
  FillDesignedHiScores(game.state);
  std::vector<std::string> names;
  for (int seat = 1; seat <= options->seats; ++seat) names.push_back(ComputerSeatName(seat));

  // Seat n uses index n - 1 and the last tally takes every seat's total: two seats over ten games
  // leave 10, 10 and 20 totals.
  std::vector<Tally> tallies(names.size() + 1);
  const auto started = std::chrono::steady_clock::now();
  for (long long number = 1; number <= options->games; ++number) {
    try {
      StartGameOf(game, names);
    } catch (const OutOfFaces&) {
      // Less one leaves out the draw that found no face: a count of 61 reads "after face 60".
      err << "ruvello-sim play: " << *options->diceFile << ": ran out of faces after face "
          << host.facesDrawn() - 1 << ", in game " << number << '\n';
      return kUsageError;
    }
    if (options->summary) {
      for (int seat = 1; seat <= options->seats; ++seat) {
        const ScoreSheet& sheet = *SheetOf(game.state, seat);
        const int total = sheet.total();
        const bool bonus = sheet.hasBonus();
        tallies[seat - 1].Add(total, bonus);
        tallies.back().Add(total, bonus);
      }
    }
    // A failed write ends the run before this game's line is printed; lines already written for
    // earlier games stay.
    if (options->recordFolder &&
        !WriteRecord(game.state.record, *options->recordFolder, number, err)) {
      return kUsageError;
    }
    if (!options->summary) {
      out << "{\"game\":" << number << ',' << SeatsJson(game.state, options->seats) << "}\n";
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (options->summary) PrintSummary(tallies, names, options->games, seconds, out);
  return 0;
}

}  // namespace ruvello::sim
