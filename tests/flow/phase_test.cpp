// Every operation asks the state what may happen next, never a control: none acts outside the
// phase it belongs to, and no sequence of them drives a seat's stock below 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "flow/choice.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "game/game.h"
#include "game/sheet.h"
#include "tests/support/fake_host.h"
#include "view/sheet_view.h"

namespace ruvello {
namespace {

// A game in one situation, driven as a player drives it.
class Table {
 public:
  // An empty list of names leaves the table without a game, in Phase::NoGame. The settings are in
  // place before StartGameOf, so the game has them from its first turn.
  explicit Table(const std::vector<std::string>& names) {
    host_.attach(game.state);
    game.state.settings = {false, true, DiceSpeed::Fast, ComputerDelay::Short};
    if (!names.empty()) StartGameOf(game, names);
  }

  void Throw() {
    // The six faces are the same on each throw, so a second throw can leave the dice as they were;
    // what shows that it acted is throwsLeft, which the fingerprint holds too.
    host_.scriptFaces({2, 2, 3, 4, 5, 6});
    HumanThrow(game);
  }
  // Ends the turn of the seat that is up with a single entry. It has to return at once: the entry
  // can pass the turn, and the loop would then go on with the next seat's sheet.
  void EnterFirstOpen() {
    for (const CategoryInfo& category : kCategories) {
      if (SheetOf(game.state, game.state.currentPlayer)->isOpen(category.id)) {
        ChooseCategory(game, category.id);
        return;
      }
    }
  }

  // What any operation could change.
  struct Fingerprint {
    std::array<ScoreColumnTexts, kMaxPlayers> columns;
    BySeat<int> throwsLeft;
    DiceFaces dice;
    ByDie<bool> held;
    int seat;
    Phase phase;
    // Compares member by member, so a field added above is compared without a change here, but
    // Take() has to fill it.
    bool operator==(const Fingerprint&) const = default;
  };
  Fingerprint Take() const {
    Fingerprint print{{},
                      game.state.throwsLeft,
                      game.state.dice,
                      game.state.held,
                      game.state.currentPlayer,
                      game.state.phase};
    // The sheets are counted from 0, while throwsLeft is indexed by the seat number, from 1.
    for (std::size_t seat = 0; seat < print.columns.size(); ++seat) {
      print.columns[seat] = ScoreColumnOf(game.state.sheets[seat]);
    }
    return print;
  }

  FakeHost host_;
  Game game{host_};
};

struct Situation {
  const char* name;
  std::function<void(Table&)> make;
  Phase phase;
  std::vector<std::string> refused;  // the operations that must change nothing here
};

struct Operation {
  const char* name;
  std::function<void(Table&)> apply;
};

const std::vector<std::string> kAll = {"Throw", "KeyK", "Hold", "ResetHolds", "Undo", "Enter"};

// Tries each operation in each situation on a table of its own, 6 by 6 or 36 pairs. An operation
// missing from `refused` is not required to change anything; for it, the stock alone is checked.
TEST(GamePhase, EachOperationActsOnlyInItsPhaseAndNoStockGoesBelowZero) {
  const std::vector<Situation> situations = {
      {"NoGame", [](Table&) {}, Phase::NoGame, kAll},
      {"BeforeTheFirstThrow", [](Table&) {}, Phase::BeforeThrow, {"Hold", "Undo", "Enter"}},
      {"AfterAThrow", [](Table& t) { t.Throw(); }, Phase::AfterThrow, {"Undo"}},
      {"AfterAnEntry",
       [](Table& t) {
         t.Throw();
         t.EnterFirstOpen();
       },
       Phase::BeforeThrow,
       {"Hold", "Enter"}},
      {"StockUsedUp",
       [](Table& t) {
         // Seat 1 starts with 3 throws, so three of them take its stock from 3 to 0. The phase
         // stays AfterThrow, since the entry is still due, and neither Hold nor Enter is refused.
         for (int i = 0; i < 3; ++i) t.Throw();
       },
       Phase::AfterThrow,
       {"Throw", "KeyK", "Undo"}},
      {"GameOver",
       [](Table& t) {
         // A turn fills one category, so two seats need 2 * kCategoriesPerPlayer turns to fill
         // both sheets.
         for (int turn = 0; turn < 2 * kCategoriesPerPlayer; ++turn) {
           t.Throw();
           t.EnterFirstOpen();
         }
       },
       Phase::GameOver, kAll},
  };
  const std::vector<Operation> operations = {
      {"Throw", [](Table& t) { t.Throw(); }},
      {"KeyK", [](Table& t) { KeyTyped(t.game, 'k'); }},
      {"Hold", [](Table& t) { ToggleHold(t.game, 2); }},
      {"ResetHolds", [](Table& t) { ResetHolds(t.game); }},
      {"Undo", [](Table& t) { UndoLastEntry(t.game); }},
      {"Enter",
       [](Table& t) {
         // Asks for all categories, so "refused" means that none of them could be entered,
         // whichever are still open.
         for (const CategoryInfo& category : kCategories) ChooseCategory(t.game, category.id);
       }},
  };
  for (const Situation& situation : situations) {
    for (const Operation& operation : operations) {
      SCOPED_TRACE(std::string(situation.name) + ", " + operation.name);
      Table table(situation.phase == Phase::NoGame ? std::vector<std::string>{}
                                                   : std::vector<std::string>{"Ann", "Bo"});
      situation.make(table);
      ASSERT_EQ(table.game.state.phase, situation.phase);
      const Table::Fingerprint before = table.Take();
      operation.apply(table);
      for (int seat = 1; seat <= kMaxPlayers; ++seat) {
        EXPECT_GE(table.game.state.throwsLeft[seat], 0) << "seat " << seat;
      }
      const bool refused = std::find(situation.refused.begin(), situation.refused.end(),
                                     operation.name) != situation.refused.end();
      if (refused) {
        EXPECT_TRUE(table.Take() == before) << "the operation acted";
      }
    }
  }
}

TEST(GamePhase, UndoTakesBackOneEntryOnceOnly) {
  Table table({"Ann", "Bo"});
  table.Throw();
  const DiceFaces thrown = table.game.state.dice;
  table.EnterFirstOpen();
  ASSERT_EQ(table.game.state.currentPlayer, 2);
  ASSERT_EQ(table.game.state.throwsLeft[2], 3);
  UndoLastEntry(table.game);
  EXPECT_EQ(table.game.state.currentPlayer, 1);
  EXPECT_EQ(table.game.state.phase, Phase::AfterThrow);
  EXPECT_EQ(table.game.state.dice, thrown);
  EXPECT_EQ(table.game.state.throwsLeft[1], 2);
  // Seat 2's stock rose from 0 to 3 when the entry passed the turn; taking the entry back takes
  // those 3 away again.
  EXPECT_EQ(table.game.state.throwsLeft[2], 0);
  EXPECT_EQ(table.game.state.lastEntry, std::nullopt);
  const Table::Fingerprint afterUndo = table.Take();
  UndoLastEntry(table.game);
  EXPECT_TRUE(table.Take() == afterUndo) << "a second Undo changed the game";
}

}  // namespace
}  // namespace ruvello
