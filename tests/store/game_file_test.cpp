/*
 * Checks that a recorded game survives the way to text and back, and that a text or file that
 * cannot be used is reported with its reason. GameFileText and ParseGameFile are tested as a pair
 * in memory, SaveGameFile and LoadGameFile as a pair on a temporary folder. The parser returns an
 * empty optional and fills in a problem text, which the loader wraps in its file error. A file
 * that is not there gives neither a record nor an error.
 */
#include "store/game_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace ruvello {
namespace {

using testing::TempFolder;

// The dice fit together: the second throw holds dice 1 and 3, which show 3 in both throws, the
// hold then marks the four 3s, and the entry scores three of them as 9. The first throw has no
// dice held, and "Zoë" takes a letter outside ASCII through the text.
GameRecord EveryKindOfMove() {
  GameRecord record;
  record.setup = {{"Eva", "D2", "Zoë"}, ComputerLevel::Strong, false};
  record.moves = {
      HintMove{},
      ThrowMove{{}, {3, 2, 3, 4, 2, 1}},
      ThrowMove{{true, false, true, false, false, false}, {3, 5, 3, 3, 6, 3}},
      HoldMove{{true, false, true, true, false, true}},
      EntryMove{1, Category::ThreeOfAKind, 9},
      AnswerMove{false},
      UndoMove{},
  };
  return record;
}

// Compares the exact bytes, so a change in the order of the names, the spacing or the line breaks
// fails here even if the parser would still read it. Each move has its own line. The score of 6 is
// the pair of 3s in the throw.
TEST(GameFile, TheTextIsTheRecordAsDocumented) {
  GameRecord record;
  record.setup = {{"Eva", "D2"}, ComputerLevel::Classic, true};
  record.moves = {ThrowMove{{}, {3, 2, 3, 4, 2, 1}}, EntryMove{1, Category::OnePair, 6}};
  EXPECT_EQ(GameFileText(record),
            "{\"format\":1,\"seats\":[\"Eva\",\"D2\"],\"computerPlayers\":\"classic\","
            "\"undoWithComputer\":true,\"moves\":[\n"
            "{\"move\":\"throw\",\"held\":[],\"faces\":[3,2,3,4,2,1]},\n"
            "{\"move\":\"entry\",\"seat\":1,\"category\":\"1 Pair\",\"score\":6}\n"
            "]}\n");
}

TEST(GameFile, EveryMoveReadsBackAsWritten) {
  const GameRecord record = EveryKindOfMove();
  std::string problem;
  EXPECT_EQ(ParseGameFile(GameFileText(record), problem), record) << problem;
  // The record itself uses Strong, so these two complete the three levels the format has names
  // for.
  for (const ComputerLevel level : {ComputerLevel::Classic, ComputerLevel::Expert}) {
    GameRecord other = record;
    other.setup.computerLevel = level;
    EXPECT_EQ(ParseGameFile(GameFileText(other), problem), other) << problem;
  }

  const TempFolder folder;
  ASSERT_EQ(SaveGameFile(record, folder.path()), std::nullopt);
  const GameFileRead read = LoadGameFile(folder.path());
  // The message is evaluated only when the check fails, and then there is an error to read it
  // from.
  ASSERT_EQ(read.error, std::nullopt) << read.error->Message();
  EXPECT_EQ(read.record, record);
}

TEST(GameFile, TheFirstProblemOfADamagedTextIsNamed) {
  // Valid values for everything between the format and the moves, so the cases below can go wrong
  // at one chosen place.
  const std::string seats = R"("seats": ["Eva"], "computerPlayers": "classic", )"
                            R"("undoWithComputer": true)";
  // Wraps the given moves in an otherwise valid game, so the problem found has to lie in the
  // moves.
  auto game = [&seats](const std::string& moves) {
    return R"({"format": 1, )" + seats + R"(, "moves": [)" + moves + "]}";
  };
  // The cases go through the text in the order it is checked. An object with only an empty "seats"
  // is told that "format" is missing, because the format comes first. Moves are counted from 1: a
  // good undo followed by an entry for seat 5 gives "move 2".
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {"", "it is no JSON text"},
      {R"({"format": 1,)", "it is no JSON text"},
      {"[1, 2]", "not a game: no object of names and values"},
      {R"({"seats": []})", "no \"format\""},
      {R"({"format": "1"})", "\"format\" is not a whole number"},
      {R"({"format": 2})", "format 2 is not one this program reads"},
      {R"({"format": 1, "seats": []})", "\"seats\" is not a list of 1 to 4 names"},
      {R"({"format": 1, "seats": ["a", "b", "c", "d", "e"]})",
       "\"seats\" is not a list of 1 to 4 names"},
      {R"({"format": 1, "seats": [7]})", "a seat's name is not a text"},
      {R"({"format": 1, "seats": ["Eva"], "computerPlayers": "master"})",
       "\"computerPlayers\" is \"master\", not \"classic\", \"strong\" or \"expert\""},
      {R"({"format": 1, "seats": ["Eva"], "computerPlayers": "classic"})",
       "no \"undoWithComputer\""},
      {R"({"format": 1, )" + seats + R"(, "moves": {}})", "\"moves\" is not a list"},
      {game("3"), "move 1: not a move"},
      {game(R"({"move": "pass"})"), "move 1: \"pass\" is no move"},
      {game(R"({"move": "throw", "held": []})"), "move 1: no \"faces\""},
      {game(R"({"move": "throw", "held": [], "faces": [1, 2, 3, 4, 5]})"),
       "move 1: \"faces\" is not a list of six faces"},
      {game(R"({"move": "throw", "held": [], "faces": [1, 2, 3, 4, 5, 7]})"),
       "move 1: a face is 7, not 1 to 6"},
      {game(R"({"move": "throw", "held": [0], "faces": [1, 2, 3, 4, 5, 6]})"),
       "move 1: a held die is 0, not 1 to 6"},
      {game(R"({"move": "undo"}, {"move": "entry", "seat": 5, "category": "Full", "score": 1})"),
       "move 2: \"seat\" is 5, not 1 to 4"},
      {game(R"({"move": "entry", "seat": 1, "category": "Yacht", "score": 1})"),
       "move 1: \"Yacht\" is no category"},
      {game(R"({"move": "entry", "seat": 1, "category": "Full", "score": -1})"),
       "move 1: \"score\" is -1, not 0 to 1000"},
      {game(R"({"move": "answer", "keep": 1})"), "move 1: \"keep\" is not true or false"},
  };
  for (const auto& c : cases) {
    // Adds the case's text to a failure, as all the cases share the same two checks.
    SCOPED_TRACE(c.text);
    // New for each case, so a message left by the case before cannot satisfy the comparison.
    std::string problem;
    EXPECT_EQ(ParseGameFile(c.text, problem), std::nullopt);
    EXPECT_EQ(problem, c.problem);
  }
}

TEST(GameFile, NoFileIsNoGameAndADamagedOneIsNamed) {
  const TempFolder folder;
  // Both being empty is how a caller tells "no saved game" from a file that could not be loaded.
  GameFileRead read = LoadGameFile(folder.path());
  EXPECT_EQ(read.record, std::nullopt);
  EXPECT_EQ(read.error, std::nullopt);

  folder.Write(kGameFileName, "{\"format\": 9}");
  read = LoadGameFile(folder.path());
  ASSERT_TRUE(read.error.has_value());
  // Looks for a part of the message only. The parser's own words have to appear in brackets inside
  // the loader's sentence.
  EXPECT_NE(read.error->Message().find("\"game.json\" could not be loaded: what it holds cannot "
                                       "be used (format 9 is not one this program reads)"),
            std::string::npos)
      << read.error->Message();

  // One byte over the limit. Spaces alone are no JSON text either, so TooLarge shows that the size
  // is reported ahead of the contents.
  folder.Write(kGameFileName, std::string(kMaxGameFileBytes + 1, ' '));
  read = LoadGameFile(folder.path());
  ASSERT_TRUE(read.error.has_value());
  EXPECT_EQ(read.error->problem, FileProblem::TooLarge);

  // The file has to go first, since a folder cannot be made under a name that is taken.
  std::filesystem::remove(folder.path() / kGameFileName);
  std::filesystem::create_directory(folder.path() / kGameFileName);
  read = LoadGameFile(folder.path());
  ASSERT_TRUE(read.error.has_value());
  EXPECT_EQ(read.error->problem, FileProblem::NotAFile);
}

// Setting aside moves the file away under its name plus the ending given. The second round must
// replace the copy left by the first, so game.json.old ends up with "second".
TEST(GameFile, SetAsideKeepsOneCopyAndRemoveEndsIt) {
  const TempFolder folder;
  EXPECT_EQ(RemoveGameFile(folder.path()), std::nullopt) << "no file is no error";
  folder.Write(kGameFileName, "first");
  ASSERT_EQ(SetGameFileAside(folder.path(), ".old"), std::nullopt);
  folder.Write(kGameFileName, "second");
  ASSERT_EQ(SetGameFileAside(folder.path(), ".old"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / kGameFileName));
  EXPECT_EQ(TempFolder::ReadFile(folder.path() / "game.json.old"), "second");

  ASSERT_EQ(SaveGameFile(EveryKindOfMove(), folder.path()), std::nullopt);
  // Gives the same result as the call on the empty folder above, so the check that follows is what
  // shows that the file has gone.
  EXPECT_EQ(RemoveGameFile(folder.path()), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / kGameFileName));
}

}  // namespace
}  // namespace ruvello
