// How close the coach is to the exact values: solves the whole one-seat game, takes positions
// after a turn's first throw from games played by the exact values (a random stock of 0 to 12
// throws in hand, as far as the sheet allows), and sets the coach's options against the exact
// value of each move. Needs about 3 GB and a few minutes on many cores; not run in CI.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "computer/best_play.h"
#include "computer/coach.h"
#include "computer/exact_values.h"
#include "computer/expert_player.h"
#include "computer/turn_solver.h"
#include "game/categories.h"
#include "game/score_sheet.h"
#include "tools/common/options.h"

namespace {

using namespace ruvello;

// What one position yields. Report picks measures by `open` and sums up the rest.
struct Measure {
  int open = 0;
  bool firstExact = false;
  // Exact value given up by following the coach's first option. It is never negative, because the
  // best is taken over the same moves.
  double loss = 0;
  std::vector<double> behindErrors;  // over the coach's top five
  double totalError = 0;             // the coach's expected Total sum of its best, less exact
};

// A move as both sides name it: the category entered, or the faces held (highest first).
std::string EntryKey(Category category) {
  return "enter " + std::to_string(static_cast<int>(category));
}

// The keys are compared as strings, so both sides must list the faces in the same order. Holding
// 6, 6 and 1 gives "hold661", and holding nothing gives "hold".
std::string HoldKey(const std::vector<int>& facesHighestFirst) {
  std::string key = "hold";
  for (const int face : facesHighestFirst) key += static_cast<char>('0' + face);
  return key;
}

// `kept` holds a count for each face. Walking from the highest face down spells the counts out in
// the order HoldKey needs: two sixes and a one become 6, 6, 1.
std::string KeyOf(const TurnMove& move) {
  if (move.entry) return EntryKey(*move.entry);
  std::vector<int> faces;
  for (int face = kFaces; face >= 1; --face) {
    faces.insert(faces.end(),
                 static_cast<std::size_t>(move.kept.at(static_cast<std::size_t>(face))), face);
  }
  return HoldKey(faces);
}

// The option's faces are passed on unsorted, so they must already run from highest to lowest to
// match the key of the same TurnMove.
std::string KeyOf(const CoachOption& option) {
  if (option.move == CoachOption::Move::Enter) return EntryKey(*option.category);
  return HoldKey(option.kept);
}

// Needs a position with its faces set, since they are dereferenced here without a check.
Measure MeasureAt(const ExactValues& exact, const CoachPosition& position) {
  const OpenCategories open = OpenOn(position.sheet);
  const int upperSum = position.sheet.upperSum();
  Measure measure;
  measure.open = open.count();
  std::map<std::string, double> exactValue;
  double best = -1e9;
  for (const TurnMove& move :
       RankedMoves(open, upperSum, position.throwsLeft, *position.faces, ExactRest(exact))) {
    exactValue[KeyOf(move)] = move.value;
    best = std::max(best, move.value);
  }
  const std::vector<CoachOption> options = Advise(position);
  // `at` throws if the coach names a move that the exact ranking lacks. In a worker thread that
  // ends the program, so a mismatch can't slip into the figures.
  const double first = exactValue.at(KeyOf(options.front()));
  measure.loss = best - first;
  // Judged by value, not by move: a different move that is as good within the tolerance still
  // counts as exact.
  measure.firstExact = measure.loss <= 1e-4;
  const int total = position.sheet.total();
  // Move values cover only points still to come, so the sheet's total is added before comparing. A
  // positive error means the coach expects too much.
  measure.totalError = options.front().expectedTotal - (total + best);
  // Compares gaps, not values: if an option is exactly 1.5 behind the best and the coach says 1.2,
  // the error is 0.3.
  for (std::size_t i = 0; i < std::min<std::size_t>(5, options.size()); ++i) {
    const double exactBehind = best - exactValue.at(KeyOf(options[i]));
    measure.behindErrors.push_back(std::abs(options[i].behindBest - exactBehind));
  }
  return measure;
}

void Report(const char* title, const std::vector<Measure>& measures, int from, int to) {
  std::vector<double> behind;
  double loss = 0;
  double worst = 0;
  double totalError = 0;
  double totalAbs = 0;
  int exactFirst = 0;
  int count = 0;
  for (const Measure& m : measures) {
    if (m.open < from || m.open > to) continue;
    ++count;
    exactFirst += m.firstExact ? 1 : 0;
    loss += m.loss;
    worst = std::max(worst, m.loss);
    totalError += m.totalError;
    totalAbs += std::abs(m.totalError);
    behind.insert(behind.end(), m.behindErrors.begin(), m.behindErrors.end());
  }
  // Guards the divisions and also the indexing of `behind`, as each counted measure brings at
  // least one error.
  if (count == 0) return;
  std::ranges::sort(behind);
  std::printf(
      "%-10s %5d  first exact %6.2f %%  mean loss %.4f (worst %.2f)  behind-best error median "
      "%.4f, 90th %.3f  Total sum error mean %+.3f, mean |.| %.3f\n",
      title, count, 100.0 * exactFirst / count, loss / count, worst, behind[behind.size() / 2],
      behind[behind.size() * 9 / 10], totalError / count, totalAbs / count);
}

}  // namespace

int main(int argc, char** argv) {
  // hardware_concurrency may return 0 when the number is unknown.
  int threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  int endGame = 1200;
  int midGame = 300;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto mistake = tools::ParseOptions(
          args, {tools::WholeNumber("--threads", "a number of threads 1..256", 1, 256, threads),
                 tools::WholeNumber("--end-game", "a number of positions", 0, 1000000, endGame),
                 tools::WholeNumber("--mid-game", "a number of positions", 0, 1000000, midGame)})) {
    std::cerr << "ruvello-coach-accuracy: " << *mistake << '\n';
    return 2;
  }
  const ExactValues exact(kAllCategories, 0, 0, threads);
  std::printf("exact start value %.6f\n", static_cast<double>(exact.at(kAllCategories, 0, 0)));

  // Game g gives one position: with 1..8 open for the first endGame games, 9..20 after.
  std::vector<Measure> measures(static_cast<std::size_t>(endGame) +
                                static_cast<std::size_t>(midGame));
  std::atomic<int> next{0};
  {
    // The jthreads join when this vector is destroyed at the end of the block, so every measure is
    // written before the reports read them.
    std::vector<std::jthread> workers;
    workers.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&] {
        // The atomic counter hands out each game once, and each game writes only its own slot, so
        // the workers need no lock.
        for (int game = next++; game < endGame + midGame; game = next++) {
          // Seeded by the game number alone, so a position does not depend on the thread count or
          // on which worker takes it.
          std::mt19937_64 random(static_cast<std::uint64_t>(game) * 7919 + 17);
          const bool late = game < endGame;
          const int open =
              late ? 1 + static_cast<int>(random() % 8) : 9 + static_cast<int>(random() % 12);
          const int stock = static_cast<int>(random() % 13);
          CoachPosition position;
          PlayOneSeat(ExactRest(exact), static_cast<std::uint64_t>(game) + 1000003,
                      [&](const SeatPosition& start, const SeatPosition& thrown) {
                        // `faces` doubles as the mark that the position has been taken; later
                        // calls for the same game change nothing.
                        if (position.faces || OpenOn(start.sheet).count() != open) return;
                        position.sheet = start.sheet;
                        const int filled = kCategoriesPerPlayer - open;
                        // The cap matters only early on: with 20 open it is 2, with 18 open it is
                        // 6, and from 5 filled it is at least 12, the largest stock drawn.
                        position.throwsLeft = std::min(stock, 2 + 2 * filled);
                        position.faces = thrown.faces;
                      });
          measures[static_cast<std::size_t>(game)] = MeasureAt(exact, position);
        }
      });
    }
  }
  Report("1-8 open", measures, 1, 8);
  for (int open = 1; open <= 8; ++open) {
    const std::string title = std::to_string(open) + " open";
    Report(title.c_str(), measures, open, open);
  }
  Report("9-20 open", measures, 9, 20);
  return 0;
}
