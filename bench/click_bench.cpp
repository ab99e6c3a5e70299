#include <chrono>
#include <random>
#include <vector>

#include "bench/figures.h"
#include "bench/seated_game.h"
#include "flow/choice.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "game/categories.h"
#include "game/sheet.h"
#include "view/main_view.h"

namespace ruvello::bench {

namespace {

// A click on an open category in a game of two humans, timed from the click until the entry
// is on the sheet, the sums are updated and the turn has passed; each turn throws once first
// (not timed). The game-ending click, with its hi-score placing, is among them.
void CategoryClick(benchmark::State& state) {
  SeatedGame seated(1, {"Ann", "Bob"});
  Game& game = seated.game;
  std::mt19937 choices(1);
  std::vector<Category> open;
  seated.start();
  for (auto _ : state) {
    if (!ThrowShown(game.state)) seated.start();  // the last game is over
    HumanThrow(game);
    open.clear();
    const ByCategory<CategoryButtonView> buttons = CategoryButtonsOf(game.state);
    for (const CategoryInfo& category : kCategories) {
      if (buttons[category.id].visible) open.push_back(category.id);
    }
    const Category category = open[choices() % open.size()];
    const int player = game.state.currentPlayer;
    const auto started = std::chrono::steady_clock::now();
    ChooseCategory(game, category);
    const auto ended = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(ended - started).count());
    if (SheetOf(game.state, player)->isOpen(category)) {
      state.SkipWithError("the click entered nothing");
      break;
    }
  }
}

const auto* const kRegistered = AddFigure({"click", "a category click in a two-human game (core)",
                                           1'000'000, benchmark::kMicrosecond},
                                          CategoryClick) -> UseManualTime();

}  // namespace

}  // namespace ruvello::bench
