/*
 * Checks the sentences that tell a player what an action did. NewsOf gets no report of the action
 * itself: it compares a copy of the state from before with the state after, and the fixture wraps
 * each action in that pair. One action can therefore bring several pieces of news, such as the
 * computer seats' entries that follow a player's. ThrowNewsOf and HintNewsOf need no such pair and
 * are tested on a state or a model set by hand.
 */
#include <string>
#include <vector>

#include "flow/choice.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "game/categories.h"
#include "game/dice.h"
#include "tests/support/game_fixture.h"
#include "view/news.h"
#include "view/windows.h"

namespace ruvello {
namespace {

using testing::GameTest;

class NewsTest : public GameTest {
 protected:
  NewsTest() { game.state.settings.diceSpeed = DiceSpeed::Fast; }

  // The news of one action, as the front end works it out around it.
  template <typename Action>
  std::string NewsOfAction(Action action) {
    // Must be a copy: a reference would follow the action, and the state would be compared with
    // itself.
    const GameState before = game.state;
    action();
    return NewsOf(before, game.state);
  }

  std::string Throw(const std::vector<int>& faces) {
    // Only free dice use up a face, so with two dice held four faces are enough.
    host.scriptFaces(faces);
    return NewsOfAction([this] { HumanThrow(game); });
  }

  // The category the seat entered since its sheet was `before`, with its score, as the news
  // says it.
  std::string EntryOf(int seat, const ScoreSheet& before = {}) {
    // Returns the first category, in table order, that is filled now and was open in `before`.
    // With more than one entry since then it could name the wrong one, so `before` must be at most
    // one entry old.
    for (const CategoryInfo& category : kCategories) {
      const std::optional<int> score = Sheet(seat).entry(category.id);
      // Tests whether there is an entry, not its value: a category entered with 0 still counts.
      if (score && before.isOpen(category.id)) {
        return std::string(category.caption) + ", " + std::to_string(*score) +
               (*score == 1 ? " point" : " points");
      }
    }
    return "none";
  }
};

TEST_F(NewsTest, AThrowTellsTheFacesTheHoldsAndTheThrowsLeft) {
  struct Case {
    std::vector<int> dice;
    std::vector<int> held;
    int throwsLeft;
    const char* news;
  };
  for (const Case& c : {
           Case{{3, 2, 3, 4, 2, 1}, {1, 0, 1, 0, 0, 0}, 2, "3 2 3 4 2 1, held: 3 3; 2 throws left"},
           Case{{1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0}, 1, "1 2 3 4 5 6; 1 throw left"},
           Case{{6, 6, 6, 6, 6, 5},
                {1, 1, 1, 1, 1, 0},
                0,
                "6 6 6 6 6 5, held: 6 6 6 6 6; no throws left"},
           Case{{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 3, ""},
       }) {
    SetDice(c.dice);
    SetHeld(c.held);
    game.state.throwsLeft[1] = c.throwsLeft;
    EXPECT_EQ(ThrowNewsOf(game.state), c.news);
  }
}

TEST_F(NewsTest, ATurnOfThrowsHoldsAndAnEntryIsToldStepByStep) {
  ASSERT_TRUE(StartGameOf(game, {"Ann", "Bob"}));
  EXPECT_EQ(Throw({3, 2, 3, 4, 2, 1}), "3 2 3 4 2 1; 2 throws left");
  EXPECT_EQ(NewsOfAction([this] { ToggleHold(game, 1); }), "Held: 3");
  EXPECT_EQ(NewsOfAction([this] { ToggleHold(game, 3); }), "Held: 3 3");
  // Dice 1 and 3 keep their 3s, and the four new faces fill dice 2, 4, 5 and 6 in order.
  EXPECT_EQ(Throw({5, 5, 6, 3}), "3 5 3 5 6 3, held: 3 3; 1 throw left");
  EXPECT_EQ(NewsOfAction([this] { ResetHolds(game); }), "None held");
  EXPECT_EQ(NewsOfAction([this] { ToggleHold(game, 7); }), "") << "nothing changed";
  EXPECT_EQ(NewsOfAction([this] { ChooseCategory(game, Category::Threes); }),
            "Ann entered 3, 9 points; Bob's turn, 3 throws");
  EXPECT_EQ(NewsOfAction([this] { UndoLastEntry(game); }),
            "Ann's 3 taken back; Ann's turn, 3 5 3 5 6 3; 1 throw left");
}

TEST_F(NewsTest, TheComputersEntriesAndTheNextTurnAreToldInTheOrderTheyCame) {
  const std::string start = NewsOfAction([this] { StartGameOf(game, {"D1", "Eva", "D3"}); });
  EXPECT_EQ(start, "New game: D1, Eva, D3; D1 entered " + EntryOf(1) + "; Eva's turn, 3 throws");
  Throw({6, 6, 6, 5, 5, 1});
  // A copy of D1's sheet after its first entry, so that EntryOf can pick out the second one made
  // during Eva's action.
  const ScoreSheet firstOfD1 = Sheet(1);
  const std::string news = NewsOfAction([this] { ChooseCategory(game, Category::House); });
  EXPECT_EQ(news, "Eva entered House, 28 points; D3 entered " + EntryOf(3) + "; D1 entered " +
                      EntryOf(1, firstOfD1) + "; Eva's turn, 5 throws");
  EXPECT_EQ(game.state.throwsLeft[2], 5) << "the two left over and a turn's three";
}

TEST_F(NewsTest, TheLastEntryEndsTheGameWithEverySeatsTotal) {
  ASSERT_TRUE(StartGameOf(game, {"Ann"}));
  // With one category left open, the next entry ends the game. The dice add up to 6 + 6 + 6 + 5 +
  // 5 + 1 = 29.
  OpenOnly({Category::Chance});
  Throw({6, 6, 6, 5, 5, 1});
  EXPECT_EQ(NewsOfAction([this] { ChooseCategory(game, Category::Chance); }),
            "Ann entered Chance, 29 points; Game over: Ann 29");
  EXPECT_EQ(NewsOfAction([this] { HumanThrow(game); }), "") << "no throw after the end";
}

TEST_F(NewsTest, TheHintSaysItsLinesOneAfterTheOther) {
  HintWindowModel hint;
  hint.lines = {"Hold 3 3, throw: 245.3", "Enter House: 240.1, 5.2 less"};
  EXPECT_EQ(HintNewsOf(hint), "Hint: Hold 3 3, throw: 245.3; Enter House: 240.1, 5.2 less");
}

}  // namespace
}  // namespace ruvello
