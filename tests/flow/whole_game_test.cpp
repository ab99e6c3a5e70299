#include <random>
#include <string>
#include <vector>

#include "flow/choice.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "game/replay.h"
#include "game/seats.h"
#include "tests/support/game_fixture.h"
#include "view/main_view.h"
#include "view/sheet_view.h"

namespace ruvello {
namespace {

// What a player sees of a game and what may happen next in it; the count of moves and of games
// since the program started and the hi-score list are not the game's.
void ExpectSameGame(const GameState& replayed, const GameState& played) {
  EXPECT_EQ(replayed.sheets, played.sheets);
  EXPECT_EQ(replayed.throwsLeft, played.throwsLeft);
  EXPECT_EQ(replayed.dice, played.dice);
  EXPECT_EQ(replayed.held, played.held);
  EXPECT_EQ(replayed.marked, played.marked);
  EXPECT_EQ(replayed.phase, played.phase);
  EXPECT_EQ(replayed.lastEntry, played.lastEntry);
  EXPECT_EQ(replayed.currentPlayer, played.currentPlayer);
  EXPECT_EQ(replayed.playerCount, played.playerCount);
  EXPECT_EQ(replayed.playerNames, played.playerNames);
  EXPECT_EQ(replayed.record, played.record);
}

// Plays complete games through the same operations the windows use, checking the sheets and
// the stock of throws after every entry and at the end, and that the game's record replays to
// the game now and then during it and at its end.
class WholeGame {
 public:
  explicit WholeGame(std::uint64_t seed) : host_(seed), game_(host_), choices_(seed) {
    host_.recordRepaints = false;
    game_.state.settings.diceSpeed = DiceSpeed::Fast;
    // The fake host only records the pause: one per computer turn.
    game_.state.settings.computerDelay = ComputerDelay::Medium;
    game_.state.hiScores = DesignedHiScoreTable();
    host_.onProcessEvents = [this] { CheckStock(); };
    host_.onWait = [this](double) { EntryMade(game_.state.currentPlayer); };
    host_.onConfirmEntry = [this] {
      const bool keep = choices_() % 2 == 0;
      if (!keep) --turns_[game_.state.lastEntry->seat];
      return keep;
    };
  }

  // Seats named as given; human seats throw a random number of times with random holds and
  // enter a random open category, now and then taking it back.
  void Play(const std::vector<std::string>& names, bool askBeforeComputer) {
    game_.state.settings.undoWithComputer = askBeforeComputer;
    players_ = static_cast<int>(names.size());
    StartGameOf(game_, names);
    while (ThrowShown(game_.state)) PlayHumanTurn();
    CheckEnd();
  }

 private:
  void PlayHumanTurn() {
    const int seat = game_.state.currentPlayer;
    ASSERT_FALSE(IsComputerSeat(game_.state, seat));
    if (game_.state.dice[1] == 0) HumanThrow(game_);
    while (choices_() % 3 == 0) {
      KeyTyped(game_, static_cast<char>('1' + choices_() % 6));
      KeyTyped(game_, 'k');
    }
    std::vector<Category> open;
    const ByCategory<CategoryButtonView> buttons = CategoryButtonsOf(game_.state);
    for (const CategoryInfo& category : kCategories) {
      if (buttons[category.id].visible) open.push_back(category.id);
    }
    ASSERT_FALSE(open.empty());
    ChooseCategory(game_, open[choices_() % open.size()]);
    EntryMade(seat);
    CheckStock();
    if (choices_() % 16 == 0) CheckReplay();
    if (UndoButtonOf(game_.state).visible &&
        !IsComputerSeat(game_.state, game_.state.currentPlayer) && choices_() % 8 == 0) {
      UndoLastEntry(game_);
      --turns_[seat];
      CheckColumn(seat);
      CheckReplay();
    }
  }

  void CheckReplay() {
    const Replayed replayed = Replay(game_.state.record);
    ASSERT_EQ(replayed.problem, std::nullopt) << *replayed.problem;
    ExpectSameGame(replayed.state, game_.state);
  }

  void EntryMade(int seat) {
    ++turns_[seat];
    CheckColumn(seat);
    CheckStock();
  }

  void CheckStock() {
    for (int seat = 1; seat <= 4; ++seat) ASSERT_GE(game_.state.throwsLeft[seat], 0);
  }

  // The sums on the screen, added up again from the entries on the screen.
  void CheckColumn(int seat) {
    const ScoreColumnTexts column = ScoreColumnOf(*SheetOf(game_.state, seat));
    auto rows = [&column](int first, int last) {
      int sum = 0;
      for (int row = first; row <= last; ++row) {
        // An open category shows as an empty text and counts as 0.
        const std::string& text = column[static_cast<std::size_t>(row)];
        sum += text.empty() ? 0 : std::stoi(text);
      }
      return sum;
    };
    // Rows 1 to 6 make the sum, and only a sum above the threshold, not equal to it, brings the
    // 50. The total adds rows 9 to 22, skipping the sum and bonus rows between: 6 and 14 rows give
    // the 20 entries.
    const int sum = rows(1, 6);
    ASSERT_EQ(column[kSumRow], std::to_string(sum));
    ASSERT_EQ(column[kBonusRow], sum > kBonusThreshold ? "50" : "");
    ASSERT_EQ(column[kTotalRow],
              std::to_string(sum + (sum > kBonusThreshold ? 50 : 0) + rows(9, 22)));
  }

  void CheckEnd() {
    CheckReplay();
    ASSERT_EQ(game_.state.currentPlayer, 1);
    ASSERT_FALSE(ThrowShown(game_.state));
    for (int seat = 1; seat <= 4; ++seat) {
      const ScoreColumnTexts column = ScoreColumnOf(*SheetOf(game_.state, seat));
      for (const CategoryInfo& category : kCategories) {
        ASSERT_EQ(column[static_cast<std::size_t>(RowOf(category.id))].empty(), seat > players_)
            << "seat " << seat << " " << category.caption;
      }
      if (seat <= players_) {
        CheckColumn(seat);
        ASSERT_EQ(turns_[seat], 20) << "seat " << seat;
      }
    }
  }

  // The host must be declared before the game, which is built with it.
  FakeHost host_;
  Game game_;
  std::mt19937_64 choices_;
  int players_ = 0;
  // Indexed by seat from 1 to 4; element 0 stays unused.
  std::array<int, 5> turns_{};
};

TEST(WholeGames, ComputerSeatsOnly) {
  const std::vector<std::vector<std::string>> seatings = {
      {"D1"}, {"D1", "D2"}, {"D1", "D2", "D3"}, {"D1", "D2", "D3", "D4"}, {"D4", "D4", "D1"}};
  // The remainder by 5 picks the seating and the parity the question before computer turns, so
  // seed 1 plays D1 and D2 without it, and each seating meets both settings.
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    WholeGame game(seed);
    game.Play(seatings[seed % seatings.size()], seed % 2 == 0);
    // A failed ASSERT leaves only the helper it is in, so the test has to look for it here and
    // name the seed.
    if (::testing::Test::HasFatalFailure()) FAIL() << "seed " << seed;
  }
}

TEST(WholeGames, HumansAndComputersMixed) {
  const std::vector<std::vector<std::string>> seatings = {
      {"Ann"}, {"Ann", "D2"}, {"D1", "Bo", "D3"}, {"Ann", "Bo", "D3", "D4"}, {"Ann", "Bo"}};
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    WholeGame game(seed);
    // Two seeds in three allow the question, as only mixed tables can have a human entry declined
    // before a computer's turn.
    game.Play(seatings[seed % seatings.size()], seed % 3 != 0);
    if (::testing::Test::HasFatalFailure()) FAIL() << "seed " << seed;
  }
}

}  // namespace
}  // namespace ruvello
