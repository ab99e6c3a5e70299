// ruvello-soak: plays many complete four-seat computer games in one process, checks every
// game's invariants, and shows that resident memory stays flat once the process is warm.
//
//   ruvello-soak [--games N] [--seed S]
//
// Exits with 1 when an invariant breaks or when resident memory after N games differs from
// that after the first 1,000 by 1 MiB or more; with 2 for bad arguments.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "flow/rotation.h"
#include "game/categories.h"
#include "game/constants.h"
#include "game/game.h"
#include "game/seats.h"
#include "game/sheet.h"
#include "store/hiscores.h"
#include "tests/support/fake_host.h"
#include "tools/common/options.h"
#include "tools/soak/resident_memory.h"
#include "view/main_view.h"
#include "view/sheet_view.h"

namespace ruvello::soak {

namespace {

// Both the game after which the memory baseline is read and the least --games accepted, so a run
// that completes has always reached its baseline.
constexpr long long kWarmGames = 1000;
// 1,048,576 bytes, or 1 MiB.
constexpr std::int64_t kAllowedDrift = 1 << 20;
// The throws of one seat's whole game, three in each of twenty turns: 60. No stock may exceed it.
constexpr int kMostThrows = kThrowsPerTurn * kCategoriesPerPlayer;

struct Options {
  long long games = 200000;
  std::uint64_t seed = 1;
};

std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
  Options options;
  const std::vector<tools::Option> known = {
      tools::WholeNumber("--games", "at least 1000", kWarmGames,
                         std::numeric_limits<long long>::max(), options.games),
      tools::WholeNumber("--seed", "a whole number", std::uint64_t{0},
                         std::numeric_limits<std::uint64_t>::max(), options.seed),
  };
  // The text of the mistake is dropped, because main answers any mistake with the usage line.
  if (tools::ParseOptions(args, known)) return std::nullopt;
  return options;
}

// The number a score cell holds; nothing for an empty cell or one that is not plain digits.
std::optional<int> CellNumber(const std::string& text) {
  // A number up to 9999 needs no more than four digits, so longer text is refused before it is
  // parsed.
  if (text.size() > 4) return std::nullopt;
  const std::optional<std::uint64_t> value = tools::WholeNumberIn(text, 0, 9999);
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

// The first broken invariant of a finished game, or nothing.
std::optional<std::string> BrokenInvariant(const Game& game) {
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    const std::string where = "seat " + std::to_string(seat) + ": ";
    // The check reads the cells as the sheet shows them and adds them up afresh, so it covers the
    // displayed text as well as the scoring.
    const ScoreColumnTexts column = ScoreColumnOf(*SheetOf(game.state, seat));
    int upper = 0;
    int lower = 0;
    for (const CategoryInfo& category : kCategories) {
      const auto row = static_cast<std::size_t>(RowOf(category.id));
      const std::optional<int> value = CellNumber(column[row]);
      if (!value) {
        return where + "category row " + std::to_string(row) + " holds '" + column[row] +
               "', not a score";
      }
      (IsCombination(category.id) ? lower : upper) += *value;
    }
    // The Sum must be above the threshold; one that only equals it earns no bonus.
    const int bonus = upper > kBonusThreshold ? kBonusAmount : 0;
    // Without a bonus the cell must be empty: a "0" there counts as a fault.
    const std::string expectedBonus = bonus > 0 ? std::to_string(bonus) : "";
    if (column[kSumRow] != std::to_string(upper)) {
      return where + "Sum reads '" + column[kSumRow] + "', the cells add up to " +
             std::to_string(upper);
    }
    if (column[kBonusRow] != expectedBonus) {
      return where + "Bonus reads '" + column[kBonusRow] + "' for a Sum of " +
             std::to_string(upper);
    }
    if (column[kTotalRow] != std::to_string(upper + bonus + lower)) {
      return where + "Total sum reads '" + column[kTotalRow] + "', not " +
             std::to_string(upper + bonus + lower);
    }
    const int stock = game.state.throwsLeft[seat];
    if (stock < 0 || stock > kMostThrows) {
      return where + "the stock of throws is " + std::to_string(stock);
    }
  }
  // Starts at row 2, the first with a row above it. Equal points in neighbouring rows are allowed.
  for (int row = 2; row <= kHiScoreRows; ++row) {
    if (game.state.hiScores[row - 1].points < game.state.hiScores[row].points) {
      return "hi-score row " + std::to_string(row) + " scores more than the row above it";
    }
  }
  if (ThrowShown(game.state) || !NewGameOffered(game.state)) {
    return "the finished game still offers a throw or refuses a new game";
  }
  return std::nullopt;
}

std::string Kibibytes(std::optional<std::uint64_t> bytes) {
  return bytes ? std::to_string(*bytes / 1024) + " KiB" : "unknown";
}

int Run(const Options& options) {
  FakeHost host(options.seed);
  host.recordRepaints = false;
  // One game and one host serve the whole run, so whatever they hold on to from game to game shows
  // up as memory growth.
  Game game(host);
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  game.state.settings.computerDelay = ComputerDelay::Short;
  FillDesignedHiScores(game.state);
  std::vector<std::string> players;
  for (int seat = 1; seat <= kMaxPlayers; ++seat) players.push_back(ComputerSeatName(seat));

  // The stock is checked whenever the game hands control to the host in the middle of a turn.
  std::optional<std::string> midTurnFault;
  // A stock could go out of range during a turn and be back in range at the end, where
  // BrokenInvariant would miss it. The loop stops once a fault is set, so the first one is kept.
  const auto checkStock = [&game, &midTurnFault] {
    for (int seat = 1; seat <= kMaxPlayers && !midTurnFault; ++seat) {
      const int stock = game.state.throwsLeft[seat];
      if (stock < 0 || stock > kMostThrows) {
        midTurnFault = "seat " + std::to_string(seat) + " has a stock of " + std::to_string(stock) +
                       " throws during a turn";
      }
    }
  };
  // Printed at the end as evidence that the host's callbacks ran; a 0 there would mean no stock
  // was checked during a turn.
  long long midTurnChecks = 0;
  host.onProcessEvents = [&] {
    ++midTurnChecks;
    checkStock();
  };
  host.onRepaintDie = [&](int) {
    ++midTurnChecks;
    checkStock();
  };

  std::optional<std::uint64_t> warmBytes;
  const auto started = std::chrono::steady_clock::now();
  for (long long number = 1; number <= options.games; ++number) {
    // The seats all belong to the computer, so the game is over when this returns and can be
    // checked at once.
    StartGameOf(game, players);
    // A fault seen during a turn comes first, since it arose before anything the finished game
    // shows.
    std::optional<std::string> fault = midTurnFault ? midTurnFault : BrokenInvariant(game);
    if (fault) {
      std::cerr << "ruvello-soak: game " << number << ": " << *fault << '\n';
      return 1;
    }
    // With --games 1000 this is also the last game, so the drift then compares two readings taken
    // almost back to back.
    if (number == kWarmGames) warmBytes = ResidentBytes();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const std::optional<std::uint64_t> endBytes = ResidentBytes();

  std::printf("games %lld, seats 4, every game's invariants held (%lld mid-turn stock checks)\n",
              options.games, midTurnChecks);
  std::printf("%.1f s, %.0f games/s\n", seconds, static_cast<double>(options.games) / seconds);
  std::cout << "resident memory after " << kWarmGames << " games: " << Kibibytes(warmBytes)
            << ", after " << options.games << ": " << Kibibytes(endBytes) << '\n';
  // The invariants have held by now, so a platform that cannot report its memory still counts as a
  // success.
  if (!warmBytes || !endBytes) {
    std::cout << "resident memory cannot be measured here; drift not checked\n";
    return 0;
  }
  // Memory can shrink as well as grow; subtracting the unsigned counts would wrap round to a huge
  // number.
  const std::int64_t drift =
      static_cast<std::int64_t>(*endBytes) - static_cast<std::int64_t>(*warmBytes);
  std::cout << "drift " << drift / 1024 << " KiB (allowed: less than " << kAllowedDrift / 1024
            << " KiB either way)\n";
  // Compared in bytes, because the printed KiB are cut to whole numbers: 1,048,575 bytes prints as
  // 1023 KiB and passes, while one byte more fails.
  if (drift >= kAllowedDrift || drift <= -kAllowedDrift) {
    std::cerr << "ruvello-soak: resident memory drifted by " << drift / 1024 << " KiB\n";
    return 1;
  }
  return 0;
}

}  // namespace

}  // namespace ruvello::soak

int main(int argc, char** argv) {
  // Skips the program name; with an argc of 0 both ends are argv and the list is empty.
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const std::optional<ruvello::soak::Options> options = ruvello::soak::ParseOptions(args);
  if (!options) {
    std::cerr << "usage: ruvello-soak [--games N] [--seed S]   (N at least "
              << ruvello::soak::kWarmGames << ")\n";
    return 2;
  }
  return ruvello::soak::Run(*options);
}
