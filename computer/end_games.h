#pragma once

#include <deque>
#include <future>
#include <memory>
#include <mutex>

#include "computer/exact_values.h"

namespace ruvello {

// The exact end games the Expert player and the coach play by: from the first turn with at most
// kExactOpen categories open, the rest of a seat's game solved once and kept for the turns after.
// A solve can be started ahead, in the background, when an entry leaves that many open; asked
// for before it is done, it is waited for. What the values say never depends on when or where
// they were solved (exact_values.h), so neither do the decisions.
class EndGames {
 public:
  // At most this many open: the end game is solved. Chosen by its cost: some 25 ms of one core
  // once a game (bench/README.md).
  static constexpr int kExactOpen = 8;
  // The solves kept: one for each of four seats, and one more.
  static constexpr std::size_t kKept = 5;

  EndGames();
  EndGames(const EndGames&) = delete;
  EndGames& operator=(const EndGames&) = delete;
  ~EndGames();

  // The one set of end games of the program.
  static EndGames& Shared();

  // Starts solving, in the background, the end game of a seat with `open` to fill, the upper sum
  // at `upperSum` and `banked` throws before its next turn, unless one kept covers it.
  void prepare(CategoryBits open, int upperSum, int banked);
  // A solve that covers the position: one kept (waited for if it is under way), or one made now.
  std::shared_ptr<const ExactValues> covering(CategoryBits open, int upperSum, int banked);

 private:
  struct Solve {
    CategoryBits root = 0;
    int stock = 0;
    std::shared_ptr<const UpperLanes> lanes;  // the solve's, known before it is done
    std::shared_future<std::shared_ptr<const ExactValues>> values;
  };
  static bool Covers(const Solve& solve, CategoryBits open, int upperSum, int banked);
  // Keeps a solve, under the lock; the one that makes room goes to `released`, to be let go of
  // outside it (letting go of the last hold on a solve under way waits for it).
  void keep(Solve solve, std::deque<Solve>& released);

  std::mutex mutex_;
  std::deque<Solve> solves_;  // the newest last
};

}  // namespace ruvello
