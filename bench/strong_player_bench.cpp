#include "bench/figures.h"
#include "computer/strong_player.h"
#include "game/categories.h"

namespace ruvello::bench {

namespace {

// One decision of the strong player after a throw, as a computer turn asks it: whether to enter
// at once, and the holds. Ten categories open with the largest stock ten filled ones allow (22
// throws in hand) is among the slowest positions a game can reach: the work grows with the
// throws in hand times the open categories and the holds.
void StrongDecision(benchmark::State& state) {
  OpenCategories open;
  for (const CategoryInfo& category : kCategories)
    open.set(category.id, static_cast<int>(category.id) >= 10);
  const TurnSituation situation{{5, 5, 5, 2, 1, 3}, {}, open, 22, 40};
  const StrongPlayer player;
  for (auto _ : state) {
    benchmark::DoNotOptimize(player.earlyEntry(situation));
    benchmark::DoNotOptimize(player.holds(situation));
  }
}

const auto* const kRegistered = AddFigure(
    {"decision", "a strong player's decision, 10 open, 22 throws", 50e6, benchmark::kMillisecond},
    StrongDecision);

}  // namespace

}  // namespace ruvello::bench
