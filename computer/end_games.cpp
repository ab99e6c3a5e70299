/*
 * Shares solved end games between callers through a short queue guarded by one mutex. prepare
 * starts a solve on another thread and returns; covering takes the newest kept solve that fits,
 * waiting if needed, or solves on the spot and keeps the result. That waiting and solving happen
 * with the mutex free, so a slow solve does not block the queue.
 */
#include "computer/end_games.h"

#include <bit>
#include <ranges>
#include <utility>

namespace ruvello {

EndGames::EndGames() {
  // The solves under way at the program's end are waited for here: what they read must be made
  // before this set, so that it is still there after it.
  ExactValues::MakeTables();
}

EndGames::~EndGames() = default;

EndGames& EndGames::Shared() {
  static EndGames endGames;
  return endGames;
}

bool EndGames::Covers(const Solve& solve, CategoryBits open, int upperSum, int banked) {
  if ((open & ~solve.root) != 0) return false;
  // Each turn since the root adds at most two throws, its three less the one it must use: from 8
  // open with 1 in stock, a position with 6 open may have up to 5.
  const int turns = std::popcount(solve.root) - std::popcount(open);
  return banked >= 0 && banked <= solve.stock + 2 * turns &&
         solve.lanes->laneOf(static_cast<int>(open & kNumberCategories), upperSum) >= 0;
}

void EndGames::keep(Solve solve, std::deque<Solve>& released) {
  solves_.push_back(std::move(solve));
  if (solves_.size() > kKept) {
    released.push_back(std::move(solves_.front()));
    solves_.pop_front();
  }
}

void EndGames::prepare(CategoryBits open, int upperSum, int banked) {
  // Declared before the lock so that it is destroyed after the unlock, when dropping a running
  // solve may wait without holding up others.
  std::deque<Solve> released;
  const std::lock_guard lock(mutex_);
  for (const Solve& solve : solves_) {
    if (Covers(solve, open, upperSum, banked)) return;
  }
  Solve solve{
      open, banked,
      std::make_shared<const UpperLanes>(static_cast<int>(open & kNumberCategories), upperSum),
      std::async(std::launch::async, [open, upperSum, banked] {
        return std::make_shared<const ExactValues>(open, banked, upperSum);
      }).share()};
  keep(std::move(solve), released);
}

std::shared_ptr<const ExactValues> EndGames::covering(CategoryBits open, int upperSum, int banked) {
  {
    std::shared_future<std::shared_ptr<const ExactValues>> found;
    {
      const std::lock_guard lock(mutex_);
      for (const Solve& solve : std::views::reverse(solves_)) {
        if (Covers(solve, open, upperSum, banked)) {
          found = solve.values;
          break;
        }
      }
    }
    if (found.valid()) return found.get();
  }
  auto values = std::make_shared<const ExactValues>(open, banked, upperSum);
  // Fulfilled at once, so this solve fits the queue like a background one and its get() never
  // waits.
  std::promise<std::shared_ptr<const ExactValues>> done;
  done.set_value(values);
  Solve solve{
      open, banked,
      std::make_shared<const UpperLanes>(static_cast<int>(open & kNumberCategories), upperSum),
      done.get_future().share()};
  std::deque<Solve> released;
  const std::lock_guard lock(mutex_);
  keep(std::move(solve), released);
  return values;
}

}  // namespace ruvello
