// The game in progress kept in the data folder: saved at every move, gone at the game's end,
// offered at the next start and taken up where it stood; a damaged one is set aside.
#include "flow/kept_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flow/choice.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "game/game.h"
#include "game/replay.h"
#include "store/game_file.h"
#include "store/history.h"
#include "tests/store/temp_folder.h"
#include "tests/support/fake_host.h"

namespace ruvello {
namespace {

using testing::TempFolder;

// One run of the program on the data folder.
struct ProgramRun {
  // Runs share nothing but the folder. Host and game are new each time, so whatever a second run
  // knows about the first came from the files.
  explicit ProgramRun(const TempFolder& folder) {
    host.recordRepaints = false;
    game.state.settings.diceSpeed = DiceSpeed::Fast;
    game.state.settings.computerDelay = ComputerDelay::Short;
    game.dataFolder = folder.path();
  }

  void Throw(std::initializer_list<int> faces) {
    host.scriptFaces(faces);
    HumanThrow(game);
  }

  // Must stay declared before game: members are built in this order, and game is constructed with
  // the host.
  FakeHost host;
  Game game{host};
};

// GoogleTest builds a new fixture for each test, so no test sees another's folder. The runs are
// locals of the test body and end before the folder does.
class KeptGameTest : public ::testing::Test {
 protected:
  std::filesystem::path File(const char* name = kGameFileName) const {
    return folder.path() / name;
  }
  // What the file holds as a record once the run's saves are written, or nothing.
  std::optional<GameRecord> Kept(ProgramRun& run) const {
    // Saves are written behind the game, so reading without this call could find an older file or
    // none.
    FinishKeptGame(run.game);
    return LoadGameFile(folder.path()).record;
  }

  TempFolder folder;
};

TEST_F(KeptGameTest, EveryMoveIsSavedAndTheEndRemovesTheFile) {
  ProgramRun run(folder);
  StartGameOf(run.game, {"Eva", "D2"});
  EXPECT_EQ(Kept(run), run.game.state.record) << "kept from the start";
  run.Throw({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(Kept(run), run.game.state.record) << "after a throw";
  run.game.state.held[1] = true;
  run.Throw({1, 1, 1, 1, 1, 1});
  ASSERT_TRUE(ChooseCategory(run.game, Category::FiveOfAKind));
  EXPECT_EQ(Kept(run), run.game.state.record) << "after the entry and the computer's turn";
  EXPECT_EQ(run.game.state.currentPlayer, 1);
  UndoLastEntry(run.game);
  EXPECT_EQ(Kept(run), run.game.state.record) << "Undo is not possible after D2's throw";

  // The last round: every category but Chance filled for both seats.
  for (int seat = 1; seat <= 2; ++seat) {
    // These entries go straight onto the sheets, not through ChooseCategory, so the record has no
    // moves for them. With Chance alone left to Eva, her next entry starts the end of the game.
    for (const CategoryInfo& category : kCategories) {
      if (category.id != Category::Chance) run.game.state.sheets[seat - 1].enter(category.id, 0);
    }
  }
  run.Throw({2, 2, 2, 2, 2, 2});
  ASSERT_TRUE(ChooseCategory(run.game, Category::Chance));
  ASSERT_EQ(run.game.state.phase, Phase::GameOver);
  // A copy, because the next StartGameOf puts a new record in the game's state.
  const GameRecord ended = run.game.state.record;
  run.host.scriptFaces({3, 3, 3, 3, 3, 3});
  StartGameOf(run.game, {"Eva"});  // the next game, while the last one's review is worked out
  FinishKeptGame(run.game);
  const History history = ReadHistory(folder.path());
  ASSERT_EQ(history.games.size(), 1U);
  EXPECT_EQ(history.games[0].record, ended);
  EXPECT_EQ(Kept(run), run.game.state.record) << "the next game's file, not the ended one's";
  StartGameOf(run.game, {"Eva"});
  EXPECT_EQ(ReadHistory(folder.path()).games.size(), 1U) << "an unfinished game stays out";
}

// Stopped after a game's end, before it was in the history: the next start puts it there, once.
TEST_F(KeptGameTest, AnEndedGameLeftBehindGoesIntoTheHistory) {
  // Declared outside the block so that it outlives the first run, which has to be over before the
  // next one starts.
  GameRecord ended;
  {
    ProgramRun first(folder);
    StartGameOf(first.game, {"D1"});
    ASSERT_EQ(first.game.state.phase, Phase::GameOver);
    FinishKeptGame(first.game);
    ended = first.game.state.record;
  }
  // Taking the history away and saving the ended record as the game file again recreates a stop
  // between the game's end and its entry in the history.
  std::filesystem::remove(folder.path() / kHistoryFileName);
  // The first start finds no history and adds the game. The second finds the same game already
  // there and must not add it twice, so the count is 1 both times.
  for (int start = 1; start <= 2; ++start) {
    ASSERT_EQ(SaveGameFile(ended, folder.path()), std::nullopt);
    ProgramRun next(folder);
    next.host.onAskToContinue = [](const std::string&) -> bool {
      ADD_FAILURE() << "an ended game is not offered";
      return true;
    };
    OfferKeptGame(next.game);
    FinishKeptGame(next.game);
    EXPECT_FALSE(std::filesystem::exists(File())) << start;
    const History history = ReadHistory(folder.path());
    ASSERT_EQ(history.games.size(), 1U) << start;
    EXPECT_EQ(history.games[0].record, ended);
    EXPECT_EQ(history.games[0].sums.size(), 1U) << "reviewed";
  }
}

TEST_F(KeptGameTest, TakenUpItGoesOnWhereItStood) {
  ProgramRun first(folder);
  StartGameOf(first.game, {"Eva", "Bob"});
  first.Throw({6, 6, 2, 3, 6, 1});
  ASSERT_TRUE(ChooseCategory(first.game, Category::Sixes));
  first.Throw({5, 5, 5, 1, 2, 5});
  first.game.state.held = {true, true, true, false, false, true};
  first.Throw({5, 5, 5, 4, 3, 5});
  ToggleHold(first.game, 4);   // held after the last throw: what the player saw at the end
  FinishKeptGame(first.game);  // the first run ends

  ProgramRun next(folder);
  std::vector<std::string> questions;
  next.host.onAskToContinue = [&questions](const std::string& question) {
    questions.push_back(question);
    return true;
  };
  OfferKeptGame(next.game);
  // Eva has one entry and Bob none. Bob is on turn, so the round is his 0 entries plus 1.
  EXPECT_EQ(questions, std::vector<std::string>{
                           "Continue the unfinished game of Eva and Bob (round 1 of 20)?"});
  const GameState& was = first.game.state;
  const GameState& is = next.game.state;
  EXPECT_EQ(is.sheets, was.sheets);
  EXPECT_EQ(is.throwsLeft, was.throwsLeft);
  EXPECT_EQ(is.currentPlayer, 2);
  EXPECT_EQ(is.dice, was.dice);
  EXPECT_EQ(is.held, was.held);
  EXPECT_EQ(is.phase, Phase::AfterThrow);
  EXPECT_EQ(is.lastEntry, std::nullopt);
  EXPECT_EQ(is.record, was.record);
  ASSERT_TRUE(ChooseCategory(next.game, Category::FourOfAKind));
  // The dice taken up are 5, 5, 5, 4, 3, 5. Four of them show 5, which gives 20 and not the 27 of
  // all six, so the entry also proves that the dice came back.
  EXPECT_EQ(next.game.state.sheets[1].entry(Category::FourOfAKind), 20);
  EXPECT_TRUE(next.game.state.lastEntry.has_value()) << "the entry may be taken back";
}

TEST_F(KeptGameTest, AComputerSeatOnTurnPlaysOn) {
  ProgramRun first(folder);
  first.game.state.settings.undoWithComputer = true;
  StartGameOf(first.game, {"Eva", "D2"});
  first.Throw({1, 2, 3, 4, 5, 6});
  // The program ends while the question before D2's turn is open: the entry is kept.
  first.host.onConfirmEntry = [&first] {
    // Runs while the question is still open, so a record found here was saved before D2 made a
    // move.
    FinishKeptGame(first.game);
    GameFileRead read = LoadGameFile(first.game.dataFolder);
    EXPECT_TRUE(read.record.has_value());
    return true;
  };
  ASSERT_TRUE(ChooseCategory(first.game, Category::Full));
  GameRecord cutShort = *Kept(first);
  // Cuts off D2's moves until Eva's entry is the last one, as if the program had stopped at the
  // question. The ChooseCategory that succeeded above guarantees such an entry; without it the
  // loop would empty the list and call back() on nothing. The type is tested first because
  // std::get throws on another kind of move.
  while (!std::holds_alternative<EntryMove>(cutShort.moves.back()) ||
         std::get<EntryMove>(cutShort.moves.back()).seat != 1) {
    cutShort.moves.pop_back();
  }
  ASSERT_EQ(SaveGameFile(cutShort, folder.path()), std::nullopt);

  ProgramRun next(folder);
  // D2's turn is played inside this call, so when it returns Eva is on turn again and D2 has one
  // entry.
  OfferKeptGame(next.game);
  EXPECT_EQ(next.game.state.currentPlayer, 1) << "D2 has played its turn";
  EXPECT_TRUE(next.game.state.sheets[1].usedCount() == 1);
  EXPECT_EQ(Kept(next), next.game.state.record);
}

TEST_F(KeptGameTest, DeclinedItIsSetAsideAndNothingIsOn) {
  ProgramRun first(folder);
  StartGameOf(first.game, {"Eva"});
  first.Throw({1, 2, 3, 4, 5, 6});
  FinishKeptGame(first.game);
  // Read only after the saves are finished, so that it is the final text the file set aside must
  // match.
  const std::string text = TempFolder::ReadFile(File());

  ProgramRun next(folder);
  next.host.onAskToContinue = [](const std::string&) { return false; };
  OfferKeptGame(next.game);
  EXPECT_EQ(next.game.state.phase, Phase::NoGame);
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_EQ(TempFolder::ReadFile(File("game.json.old")), text);
}

TEST_F(KeptGameTest, ADamagedOrImpossibleGameIsSetAsideAndTold) {
  // The first text breaks off in the middle of the JSON. The second is well-formed and fails only
  // when its moves are replayed: three throws use up seat 1's stock, so move 4 is refused.
  const struct {
    const char* name;
    std::string text;
    const char* problem;
  } cases[] = {
      {"not JSON", "{\"format\":1,", "what it holds cannot be used (it is no JSON text)"},
      {"a fourth throw",
       R"({"format":1,"seats":["Eva"],"computerPlayers":"classic","undoWithComputer":true,)"
       R"("moves":[{"move":"throw","held":[],"faces":[1,2,3,4,5,6]},)"
       R"({"move":"throw","held":[],"faces":[1,2,3,4,5,6]},)"
       R"({"move":"throw","held":[],"faces":[1,2,3,4,5,6]},)"
       R"({"move":"throw","held":[],"faces":[1,2,3,4,5,6]}]})",
       "what it holds cannot be used (the rules refuse move 4 (a throw): a throw with the stock "
       "of seat 1 used up)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write(kGameFileName, c.text);
    ProgramRun run(folder);
    OfferKeptGame(run.game);
    EXPECT_EQ(run.game.state.phase, Phase::NoGame);
    // A game that cannot be used is never offered; the player only gets the message.
    EXPECT_EQ(run.host.confirmationsAsked, 0);
    ASSERT_EQ(run.host.fileErrors.size(), 1U);
    const std::string& message = run.host.fileErrors[0];
    EXPECT_NE(message.find("\"game.json\""), std::string::npos) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    EXPECT_NE(message.find("kept as \"game.json.bad\""), std::string::npos) << message;
    // Both cases use the same folder, so the second must replace the .bad file that the first
    // left.
    EXPECT_EQ(TempFolder::ReadFile(File("game.json.bad")), c.text);
    EXPECT_FALSE(std::filesystem::exists(File()));
  }
}

TEST_F(KeptGameTest, AFailingSaveIsToldOnceUntilItWorksAgain) {
  ProgramRun run(folder);
  std::filesystem::create_directory(File());  // a folder where the file goes: no save
  StartGameOf(run.game, {"Eva"});
  run.Throw({1, 2, 3, 4, 5, 6});
  FinishKeptGame(run.game);
  ASSERT_EQ(run.host.fileErrors.size(), 1U);
  EXPECT_NE(run.host.fileErrors[0].find("cannot be continued after the program ends"),
            std::string::npos);
  run.Throw({1, 2, 3, 4, 5, 5});
  FinishKeptGame(run.game);
  EXPECT_EQ(run.host.fileErrors.size(), 1U) << "told once";
  // With the folder out of the way the next entry is saved, and that success is what allows a
  // later failure to be told again.
  std::filesystem::remove(File());
  ASSERT_TRUE(ChooseCategory(run.game, Category::Full));
  EXPECT_EQ(Kept(run), run.game.state.record);
  // The save that worked left a real file here, which must go before a folder can take its name.
  std::filesystem::remove(File());
  std::filesystem::create_directory(File());
  run.Throw({1, 2, 3, 4, 5, 6});
  FinishKeptGame(run.game);
  EXPECT_EQ(run.host.fileErrors.size(), 2U) << "failing again after a save that worked";
}

TEST(ContinueQuestion, NamesTheSeatsAndTheRoundOfTheSeatOnTurn) {
  GameState state;
  state.playerCount = 3;
  state.playerNames[1] = "Eva";
  state.playerNames[2] = "D1";
  state.playerNames[3] = "Bob";
  state.currentPlayer = 2;
  for (const Category category : {Category::Ones, Category::Twos, Category::Threes, Category::Fours,
                                  Category::Fives, Category::Sixes}) {
    // Names count from 1 but sheets from 0, so sheets[1] belongs to seat 2, D1, which is on turn.
    // Its six entries make this round 7; the empty sheets of the other seats would give round 1.
    state.sheets[1].enter(category, 0);
  }
  EXPECT_EQ(ContinueQuestion(state),
            "Continue the unfinished game of Eva, D1 and Bob (round 7 of 20)?");
}

}  // namespace
}  // namespace ruvello
