#include <initializer_list>

#include "bench/figures.h"
#include "computer/exact_values.h"
#include "game/categories.h"

namespace ruvello::bench {

namespace {

using enum Category;

CategoryBits Bits(std::initializer_list<Category> categories) {
  CategoryBits bits = 0;
  for (const Category category : categories) bits |= CategoryBits{1} << static_cast<int>(category);
  return bits;
}

// The end game the Expert solves once a game, from the first turn with this many open: the
// categories a good player tends to leave for last (the long chases, two numbers for the
// bonus), with 12 throws banked, a stock above what the best play keeps on average there.
template <int kOpen>
void EndGameSolve(benchmark::State& state) {
  static_assert(kOpen >= 6 && kOpen <= 12);
  const Category lastOpen[] = {Zumbo, Full,        FiveOfAKind, Sixes,   Small,  Fives,
                               Tower, FourOfAKind, ThreePairs,  Cottage, Medium, House};
  CategoryBits open = 0;
  for (int at = 0; at < kOpen; ++at) open |= Bits({lastOpen[at]});
  std::size_t values = 0;
  for (auto _ : state) {
    const ExactValues solve(open, 12, 40);
    benchmark::DoNotOptimize(solve.at(open, 40, 12));
    values = solve.valueCount();
  }
  state.counters["MB"] = static_cast<double>(values * sizeof(float)) / 1e6;
}

// The largest end game the Expert can meet: 8 open (two of them numbers, the bonus still to win)
// after 12 entries that banked every throw they could, 24.
void LargestEndGame(benchmark::State& state) {
  const CategoryBits open =
      Bits({Fives, Sixes, FourOfAKind, FiveOfAKind, Small, Full, Tower, Zumbo});
  std::size_t values = 0;
  for (auto _ : state) {
    const ExactValues solve(open, 24, 30);
    benchmark::DoNotOptimize(solve.at(open, 30, 24));
    values = solve.valueCount();
  }
  state.counters["MB"] = static_cast<double>(values * sizeof(float)) / 1e6;
}

const auto* const kSolve6 = AddFigure(
    {"end_game_6", "the exact end game from 6 open, 12 banked", 2e9, benchmark::kMillisecond},
    EndGameSolve<6>);
const auto* const kSolve8 = AddFigure(
    {"end_game_8", "the exact end game from 8 open, 12 banked", 2e9, benchmark::kMillisecond},
    EndGameSolve<8>);
const auto* const kSolve10 = AddFigure(
    {"end_game_10", "the exact end game from 10 open, 12 banked", 2e9, benchmark::kMillisecond},
    EndGameSolve<10>);
const auto* const kLargest = AddFigure(
    {"end_game_largest", "the exact end game from 8 open, 24 banked", 2e9, benchmark::kMillisecond},
    LargestEndGame);

}  // namespace

}  // namespace ruvello::bench
