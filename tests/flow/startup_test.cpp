/*
 * Checks the life of the data files around a run of the program: loading them at the start,
 * reporting what is wrong with them, and saving them at exit. A test fills a temporary folder,
 * lets StartProgram read it into a game, changes the state and often calls SaveOnExit, then
 * compares the files or the messages the fake host collected. Where something has to last until
 * the next start, a second host and game read the same folder, so nothing can pass between the two
 * runs in memory. Tests that depend on file modes run their game through RunAsPlayer and compare
 * the text it returns.
 */
#include "flow/startup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/end_game.h"
#include "flow/exit.h"
#include "flow/hi_score_list.h"
#include "flow/rotation.h"
#include "flow/settings_menu.h"
#include "store/hiscores.h"
#include "store/settings.h"
#include "tests/store/non_regular_files.h"
#include "tests/store/temp_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/game_fixture.h"
#include "view/hi_score_list.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

using testing::CrlfLines;
using testing::RunAsPlayer;
using testing::TempFolder;

std::string DefaultFile(const char* name) {
  return TempFolder::ReadFile(std::filesystem::path(RUVELLO_DEFAULTS_DIR) / name);
}

// hi.dat with row 1 ("0250", "Bo") and the designed rows below it.
std::string HiScoresWithBo() {
  // The lines come in pairs, points and then name. The points have leading zeros here, while a
  // save writes them without: "0250" comes back as "250" and "000" as "0", so a file that was
  // loaded and saved differs from one left untouched.
  std::vector<std::string> lines = {"0250", "Bo"};
  for (int row = 2; row <= kHiScoreRows; ++row) {
    lines.emplace_back("000");
    lines.emplace_back("ABC");
  }
  return CrlfLines(lines);
}

class StartupTest : public testing::GameTest {
 protected:
  TempFolder folder;
};

TEST_F(StartupTest, StartWindowOkLoadsBothFilesAndClearsTheSheet) {
  folder.Write("cfg.dat", CrlfLines({"0", "1", "3", "3"}));
  folder.Write("hi.dat", HiScoresWithBo());
  // Leaves traces on a sheet, in a seat's stock, on a die and in the phase. Without them the
  // checks below would hold even if StartProgram cleared nothing.
  Enter(2, Category::Fives, 15);
  game.state.throwsLeft[3] = 4;
  game.state.held[2] = 1;
  game.state.phase = Phase::AfterThrow;

  ASSERT_TRUE(StartProgram(game, folder.path()));

  EXPECT_TRUE(host.fileErrors.empty());
  // The lines of cfg.dat stand for undo with the computer, Tip, dice speed and computer delay, in
  // that order. In the last two a 3 means Fast and Short, so 0, 1, 3, 3 gives the four values
  // here.
  EXPECT_EQ(game.state.settings, (Settings{false, true, DiceSpeed::Fast, ComputerDelay::Short}));
  EXPECT_EQ(game.state.settings.diceSpeed, DiceSpeed::Fast);
  EXPECT_EQ(game.state.settings.computerDelay, ComputerDelay::Short);
  EXPECT_FALSE(game.state.settings.undoWithComputer);
  EXPECT_EQ(PointsText(game.state.hiScores[1]), "250");
  // Row 1 of hiScores is entry 0 of TopTenOf.
  EXPECT_EQ(TopTenOf(game.state)[0], "Bo 250");
  for (int panel = 1; panel < kTopTenRows; ++panel) {
    EXPECT_EQ(TopTenOf(game.state)[panel], "ABC 0");
  }
  EXPECT_EQ(Cell(2, Category::Fives), "");
  EXPECT_EQ(game.state.throwsLeft[3], 0);
  EXPECT_EQ(game.state.held[2], 0);
  EXPECT_EQ(game.state.phase, Phase::NoGame);
  EXPECT_EQ(host.setupsShown, 0);
}

// The names of a game started are there at the next start, for its set-up; a names.json the
// game cannot read is no error and remembers nothing.
TEST_F(StartupTest, TheNamesOfTheLastGameStartedComeBackAtTheNextStart) {
  folder.Write("cfg.dat", DefaultFile("cfg.dat"));
  folder.Write("hi.dat", DefaultFile("hi.dat"));
  ASSERT_TRUE(StartProgram(game, folder.path()));
  EXPECT_TRUE(game.lastPlayers.empty());
  // The third name holds a line break, which has to come back from the file as part of the name.
  ASSERT_TRUE(StartGameOf(game, {"Eva", "D2", "a\nb"}));
  EXPECT_FALSE(StartGameOf(game, {})) << "no game, nothing kept";

  std::vector<std::string> warnings;
  // Starts the program again with a new host and game, so the names it returns can have come from
  // the folder alone. The warnings are copied out because the host ends with the call.
  const auto nextStart = [&] {
    FakeHost nextHost;
    Game next(nextHost);
    EXPECT_TRUE(StartProgram(next, folder.path()));
    EXPECT_TRUE(nextHost.fileErrors.empty());
    warnings = nextHost.fileWarnings;
    return next.lastPlayers;
  };
  EXPECT_EQ(nextStart(), (std::vector<std::string>{"Eva", "D2", "a\nb"}));
  EXPECT_TRUE(warnings.empty());
  folder.Write("names.json", "{\"names\":[\"Eva\",");
  EXPECT_TRUE(nextStart().empty()) << "damaged";
  EXPECT_TRUE(warnings.empty());
  // A directory cannot be created over an existing file, so the damaged names.json has to go
  // first.
  std::filesystem::remove(folder.path() / "names.json");
  std::filesystem::create_directory(folder.path() / "names.json");
  EXPECT_TRUE(nextStart().empty()) << "a folder in its place";
  ASSERT_EQ(warnings.size(), 1U) << "only that the names cannot be kept";
  EXPECT_NE(warnings[0].find("the names of the last game will not be kept"), std::string::npos)
      << warnings[0];
}

// One way to spoil the data folder. `prepare` runs after both default files were written and has
// to leave a single fault, since the test expects exactly one message; `file` and `problem` are
// looked for in that message.
struct StartErrorCase {
  const char* name;
  std::function<void(const TempFolder&)> prepare;
  const char* file;
  const char* problem;
};
// GoogleTest finds this overload through the argument's namespace and prints the case's name for a
// parameter, in place of a dump of its bytes.
void PrintTo(const StartErrorCase& c, std::ostream* out) {
  *out << c.name;
}

// StartupTest is already a test fixture, so the parameter interface alone is added; TestWithParam
// would bring in the base class Test a second time.
class StartErrorTest : public StartupTest, public ::testing::WithParamInterface<StartErrorCase> {};

TEST_P(StartErrorTest, ReportsTheFileAndShowsNoMainWindow) {
  folder.Write("cfg.dat", DefaultFile("cfg.dat"));
  folder.Write("hi.dat", DefaultFile("hi.dat"));
  GetParam().prepare(folder);

  EXPECT_FALSE(StartProgram(game, folder.path()));
  ASSERT_EQ(host.fileErrors.size(), 1U);
  const std::string& message = host.fileErrors.front();
  EXPECT_NE(message.find(std::string("\"") + GetParam().file + "\" could not be loaded"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find(PathText(folder.path() / GetParam().file)), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
  // Without a line break rfind returns npos, and npos + 1 wraps round to 0, so a message of a
  // single line is taken whole.
  const std::string lastLine = message.substr(message.rfind('\n') + 1);
  EXPECT_NE(lastLine.find(std::string("the game's default ") + GetParam().file), std::string::npos)
      << "the message ends with what to do: " << message;
}

#ifndef _WIN32
// players.dat linked to a device, as a player who wants "no choice" may link it to /dev/null:
// the start says what it is, and no save ever puts a file in the device's place.
TEST_F(StartupTest, ADataFileLinkedToADeviceIsRefusedAndTheDeviceStays) {
  folder.Write("cfg.dat", DefaultFile("cfg.dat"));
  folder.Write("hi.dat", DefaultFile("hi.dat"));
  const std::filesystem::path node = folder.path() / "node";
  ASSERT_TRUE(testing::MakeDeviceNode(node));
  std::filesystem::create_symlink(node, folder.path() / "players.dat");
  // `node` may be a device or itself a link. If it is a link, the chain from players.dat goes on
  // to /dev/null, and the message has to name that end of the chain, not the step between.
  const std::filesystem::path device =
      std::filesystem::is_symlink(node) ? std::filesystem::path("/dev/null") : node;

  FileError playersError;
  playersError.file = folder.path() / "players.dat";
  EXPECT_FALSE(StartProgram(game, folder.path()));
  ASSERT_EQ(host.fileErrors.size(), 1U);
  EXPECT_EQ(host.fileErrors[0],
            "The data file \"players.dat\" could not be loaded: it is a link to " +
                PathText(device) + ", which is a device, not a file.\nFull path: " +
                PathText(folder.path() / "players.dat") + "\n" + HowToRecover(playersError, {}));
  // The exit save has to fail too: putting a new file in place would cut the player's link, and
  // writing through it would send the choice to the device.
  EXPECT_FALSE(SaveOnExit(game, folder.path()));
  EXPECT_TRUE(std::filesystem::is_character_file(device));
}

// Opening a named pipe for reading normally blocks until something opens it for writing, so a
// start that simply opened the file would hang. The limit of 5 seconds turns such a hang into a
// failed test.
TEST_F(StartupTest, APipeInPlaceOfADataFileIsRefusedAtOnce) {
  for (const char* name : {"cfg.dat", "hi.dat", "players.dat"}) {
    TempFolder data;
    data.Write("cfg.dat", DefaultFile("cfg.dat"));
    data.Write("hi.dat", DefaultFile("hi.dat"));
    // For players.dat there is nothing to remove yet; remove() then returns false and does not
    // throw.
    std::filesystem::remove(data.path() / name);
    ASSERT_TRUE(testing::MakeFifo(data.path() / name));
    const std::string report = testing::WithinSeconds(5, [&] {
      FakeHost pipeHost;
      Game pipeGame(pipeHost);
      const bool started = StartProgram(pipeGame, data.path());
      return (started ? std::string("started") : pipeHost.fileErrors.at(0));
    });
    EXPECT_TRUE(report.starts_with(std::string("The data file \"") + name +
                                   "\" could not be loaded: it is a named pipe (FIFO), not a "
                                   "file.\n"))
        << report;
  }
}
#endif

// The last sentence says what the player can do; with a launcher that copies in missing
// files, deleting the file is the way back to the default.
TEST(HowToRecover, NamesTheDefaultWhereALauncherCopiesItIn) {
  struct Case {
    FileProblem problem;
    const char* defaults;
    const char* advice;  // followed by the default file's path, where there is a launcher
  };
  const Case cases[] = {
      {FileProblem::TooShort, "/usr/share/ruvello",
       "To start again with the default file, delete or rename it: the next start copies in the "
       "default from "},
      {FileProblem::NotAFile, "/usr/share/ruvello",
       "To start again with the default file, delete or rename it: the next start copies in the "
       "default from "},
      {FileProblem::Missing, "/usr/share/ruvello",
       "Start the game again: the next start copies in the default from "},
      // A link is never replaced by the default: its target is the player's to make.
      {FileProblem::BrokenLink, "/usr/share/ruvello",
       "Put a file where the link points, or delete the link: the next start copies in the "
       "default from "},
      {FileProblem::BrokenLink, "",
       "Put a copy of the game's default hi.dat where the link points, or in place of the link."},
      {FileProblem::NotAFile, "",
       "Move it out of the way, and put a copy of the game's default hi.dat in its place."},
      {FileProblem::Missing, "",
       "Put a copy of the game's default hi.dat there, or start the game with the ruvello "
       "command, which copies it in."},
      {FileProblem::Unreadable, "",
       "Let this user read the file, or replace it with a copy of the game's default hi.dat."},
      {FileProblem::NumberTooLarge, "",
       "Mend the file, or replace it with a copy of the game's default hi.dat."},
  };
  for (const Case& c : cases) {
    FileError error;
    error.file = std::filesystem::path("/home/eva/.local/share/ruvello") / "hi.dat";
    error.problem = c.problem;
    const std::filesystem::path defaults = c.defaults;
    // With a defaults folder, the advice stops after "default from ", and the path of hi.dat in
    // that folder and a full stop complete it. Without one, the advice is already the whole
    // sentence and nothing is added.
    const std::string expected =
        c.advice + (defaults.empty() ? "" : PathText(defaults / "hi.dat") + ".");
    EXPECT_EQ(HowToRecover(error, defaults), expected) << static_cast<int>(c.problem);
  }
  // players.dat has no default, and the game does well without it.
  FileError players;
  players.file = std::filesystem::path("/home/eva/.local/share/ruvello") / "players.dat";
  players.problem = FileProblem::NotAFile;
  for (const char* defaults : {"/usr/share/ruvello", ""}) {
    EXPECT_EQ(HowToRecover(players, defaults),
              "Move it out of the way, or delete it: without it the game starts with the classic "
              "computer player and keeps the next choice in a new players.dat.");
  }
}

// Each case spoils one of the two files and names the words the message must hold. The last
// argument names the tests after the cases, so case names have to be unique and made of letters
// and digits. CfgLineTooLong writes 1 << 20, or 1,048,576, digits without a line break, so the
// limit has to apply before any line end is found.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartErrorTest,
    ::testing::Values(
        StartErrorCase{
            "CfgMissing",
            [](const TempFolder& folder) { std::filesystem::remove(folder.path() / "cfg.dat"); },
            "cfg.dat", "the file is missing"},
        StartErrorCase{"CfgThreeLines",
                       [](const TempFolder& folder) { folder.Write("cfg.dat", "1\r\n1\r\n2\r\n"); },
                       "cfg.dat", "has only 3 lines and needs 4"},
        StartErrorCase{
            "CfgLineTooLong",
            [](const TempFolder& folder) { folder.Write("cfg.dat", std::string(1 << 20, '1')); },
            "cfg.dat", "line 1 is too long"},
        StartErrorCase{
            "HiMissing",
            [](const TempFolder& folder) { std::filesystem::remove(folder.path() / "hi.dat"); },
            "hi.dat", "the file is missing"},
        StartErrorCase{"HiEmpty", [](const TempFolder& folder) { folder.Write("hi.dat", ""); },
                       "hi.dat", "the file is empty"},
        StartErrorCase{"HiIsAFolder",
                       [](const TempFolder& folder) {
                         std::filesystem::remove(folder.path() / "hi.dat");
                         std::filesystem::create_directory(folder.path() / "hi.dat");
                       },
                       "hi.dat", "not a file"},
        StartErrorCase{"HiNumberTooLarge",
                       [](const TempFolder& folder) {
                         // The number is 10 to the power 19, above 9,223,372,036,854,775,807, the
                         // largest signed 64-bit value. It goes in front of the complete default
                         // file, so the file is not too short and the number is the first thing
                         // wrong.
                         folder.Write("hi.dat", "10000000000000000000\r\n" + DefaultFile("hi.dat"));
                       },
                       "hi.dat", "line 1 holds a number too large"}),
    [](const auto& info) { return std::string(info.param.name); });

// "Reset" asks first; only "Yes" wipes the rows, and "&Exit" saves what the answer left.
TEST_F(StartupTest, ResetAsksAndOnlyYesWipesTheRows) {
  struct Answer {
    const char* name;
    std::function<bool()> answer;  // none: the host's own answer, "No"
    bool reset;
  };
  const Answer answers[] = {
      {"Yes", [] { return true; }, true},
      {"No", [] { return false; }, false},
      {"the default", nullptr, false},
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.name);
    // Both files are written anew for each answer, because SaveOnExit in the round before has
    // replaced them; after "Yes", Bo would be gone from hi.dat.
    folder.Write("cfg.dat", DefaultFile("cfg.dat"));
    folder.Write("hi.dat", HiScoresWithBo());
    FakeHost askedHost;
    askedHost.onConfirmResetHiScores = answer.answer;
    Game asked(askedHost);
    ASSERT_TRUE(StartProgram(asked, folder.path()));
    EXPECT_EQ(ResetHiScores(asked), answer.reset);
    EXPECT_EQ(askedHost.resetQuestionsAsked, 1);
    EXPECT_EQ(asked.state.hiScores[1].name, answer.reset ? "ABC" : "Bo");
    ASSERT_TRUE(SaveOnExit(asked, folder.path()));
    const std::string saved = folder.Read("hi.dat");
    if (answer.reset) {
      EXPECT_EQ(saved, DefaultFile("hi.dat"));
    } else {
      // The first 9 bytes are "250" and "Bo" with their line ends: 3 + 2 + 2 + 2.
      EXPECT_EQ(saved.substr(0, 9), "250\r\nBo\r\n") << "Bo keeps place 1";
    }
  }
}

TEST_F(StartupTest, ResetThenExitShowsZeroPointsAtTheNextStart) {
  folder.Write("cfg.dat", DefaultFile("cfg.dat"));
  folder.Write("hi.dat", HiScoresWithBo());
  ASSERT_TRUE(StartProgram(game, folder.path()));
  // The host asks this function when it runs the question, so it has to be set before
  // ResetHiScores.
  host.onConfirmResetHiScores = [] { return true; };
  ASSERT_TRUE(ResetHiScores(game));
  ASSERT_TRUE(SaveOnExit(game, folder.path()));
  EXPECT_EQ(folder.Read("hi.dat"), DefaultFile("hi.dat"));

  FakeHost nextHost;
  Game next(nextHost);
  ASSERT_TRUE(StartProgram(next, folder.path()));
  for (const std::string& line : TopTenOf(next.state)) EXPECT_EQ(line, "ABC 0");
  Windows nextWindows;
  ShowHiScoreList(nextWindows, next.state);
  EXPECT_EQ(HiScoreListLines(nextWindows.hiScoreListWindow)[0], "1      \tABC    \t0");
}

TEST_F(StartupTest, TheStartRemovesWhatAnInterruptedSaveLeft) {
  folder.Write("cfg.dat", DefaultFile("cfg.dat"));
  folder.Write("hi.dat", DefaultFile("hi.dat"));
  folder.Write("hi.dat.4294967291.tmp", "000\r\nABC\r\n");
  ASSERT_TRUE(StartProgram(game, folder.path()));
  // The whole list of entries is compared, so this also shows that the start itself creates no
  // file, not even players.dat.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"cfg.dat", "hi.dat"}));
}

TEST_F(StartupTest, ExitSavesHiScoresThenSettings) {
  folder.Write("cfg.dat", DefaultFile("cfg.dat"));
  folder.Write("hi.dat", HiScoresWithBo());
  ASSERT_TRUE(StartProgram(game, folder.path()));
  ToggleTip(game);
  // Written straight into the state, so this row can reach hi.dat only through SaveOnExit;
  // ToggleTip, in contrast, is a command that saves cfg.dat by itself.
  game.state.hiScores[2] = {120, "Al"};
  ASSERT_TRUE(SaveOnExit(game, folder.path()));
  EXPECT_TRUE(host.fileErrors.empty());
  EXPECT_EQ(folder.Read("cfg.dat"), "1\r\n0\r\n2\r\n2\r\n");
  EXPECT_TRUE(folder.Read("hi.dat").starts_with("250\r\nBo\r\n120\r\nAl\r\n0\r\nABC\r\n"));
  EXPECT_EQ(folder.Read("players.dat"), "1\r\n") << "who plays the computer seats";
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"cfg.dat", "hi.dat", "players.dat"}));
}

// A hi.dat that cannot be saved costs the settings nothing: each file is saved on its own.
TEST_F(StartupTest, FailedHiScoreSaveReportsAndStillSavesTheSettings) {
  // One line where four are needed: this file cannot be loaded, so LoadSettings can succeed below
  // only if SaveOnExit has replaced it.
  folder.Write("cfg.dat", "old\r\n");
  // A file cannot take the place of a folder, and `inside` keeps this one from being removed as an
  // empty folder, so the save of hi.dat has to fail.
  std::filesystem::create_directories(folder.path() / "hi.dat" / "inside");
  ToggleTip(game);
  EXPECT_FALSE(SaveOnExit(game, folder.path()));
  ASSERT_EQ(host.fileErrors.size(), 1U);
  EXPECT_NE(host.fileErrors[0].find("\"hi.dat\" could not be saved"), std::string::npos)
      << host.fileErrors[0];
  EXPECT_NE(host.fileErrors[0].find(PathText(folder.path() / "hi.dat")), std::string::npos);
  EXPECT_EQ(host.fileErrors[0].find("cfg.dat"), std::string::npos) << host.fileErrors[0];
  FakeHost nextHost;
  Game next(nextHost);
  // LoadSettings returns an error or nothing, so an empty result means that the file was read.
  ASSERT_FALSE(LoadSettings(next, folder.path()).has_value());
  EXPECT_EQ(next.state.settings, game.state.settings);
  EXPECT_EQ(folder.Read("players.dat"), "1\r\n");
}

TEST_F(StartupTest, EveryFileThatCannotBeSavedIsToldInOneMessage) {
  for (const char* name : {"hi.dat", "cfg.dat", "players.dat"}) {
    std::filesystem::create_directories(folder.path() / name / "inside");
  }
  EXPECT_FALSE(SaveOnExit(game, folder.path()));
  ASSERT_EQ(host.fileErrors.size(), 1U);
  const std::string& message = host.fileErrors[0];
  const std::size_t hi = message.find("\"hi.dat\" could not be saved");
  const std::size_t cfg = message.find("\n\nThe data file \"cfg.dat\" could not be saved");
  const std::size_t players = message.find("\n\nThe data file \"players.dat\" could not be saved");
  // npos is the largest value of its type, so a text that is not found would sort last. The rising
  // order proves that the first two were found, and the test against npos covers the third. The
  // line breaks in the searched texts also check the blank line between the parts.
  EXPECT_TRUE(hi < cfg && cfg < players && players != std::string::npos) << message;
}

TEST_F(StartupTest, FailedSettingsSaveReportsAfterHiScoresWereSaved) {
  std::filesystem::create_directories(folder.path() / "cfg.dat" / "inside");
  EXPECT_FALSE(SaveOnExit(game, folder.path()));
  ASSERT_EQ(host.fileErrors.size(), 1U);
  EXPECT_NE(host.fileErrors[0].find("\"cfg.dat\" could not be saved"), std::string::npos)
      << host.fileErrors[0];
  // The folder held no hi.dat before, so a regular file here was written by the exit save,
  // although cfg.dat failed.
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "hi.dat"));
}

TEST_F(StartupTest, SavingIntoAPathThatIsNotAFolderFails) {
  folder.Write("plain-file", "x");
  EXPECT_FALSE(SaveOnExit(game, folder.path() / "plain-file"));
  ASSERT_EQ(host.fileErrors.size(), 1U);
  EXPECT_NE(host.fileErrors[0].find("\"hi.dat\" could not be saved"), std::string::npos);
#ifndef _WIN32
  // This is the system's own text for the error on POSIX; Windows words it differently, so it is
  // checked elsewhere alone.
  EXPECT_NE(host.fileErrors[0].find("Not a directory"), std::string::npos) << host.fileErrors[0];
#endif
}

// A data folder the player may not write: said once at start, where he can still act; the
// game goes on, and a game's end that cannot keep its places does not say it again.
TEST(StartupWarning, FilesThatCannotBeKeptAreToldOnceAtStart) {
  struct Case {
    const char* name;
    std::filesystem::perms folderMode;
    std::filesystem::perms hiMode;
    std::filesystem::perms cfgMode;
    const char* problems;  // what the warning says of the files; empty for none
    const char* notKept;   // and what it says will be lost
  };
  using std::filesystem::perms;
  const perms readWrite = perms::owner_read | perms::owner_write;
  const perms folderAll = perms::owner_all;
  std::vector<Case> cases = {
      {"Writable", folderAll, readWrite, readWrite, "", ""},
      {"ReadOnlyHiDat", folderAll, perms::owner_read, readWrite,
       "\"hi.dat\" cannot be replaced (Permission denied)", "the places won"},
      // The places are kept: only the settings are not.
      {"ReadOnlyCfgDat", folderAll, readWrite, perms::owner_read,
       "\"cfg.dat\" cannot be replaced (Permission denied)", "changed settings"},
  };
#ifndef _WIN32  // folder modes do not forbid writing on Windows
  // Read and search rights on the folder let both files be loaded, but nothing in it can be
  // created or renamed, so even files with write rights cannot be replaced. The warning names six
  // files, among them the four that do not exist yet.
  cases.push_back({"ReadOnlyFolder", perms::owner_read | perms::owner_exec, readWrite, readWrite,
                   "\"hi.dat\" cannot be replaced (Permission denied), \"cfg.dat\" cannot be "
                   "replaced (Permission denied), \"players.dat\" cannot be replaced "
                   "(Permission denied), \"game.json\" cannot be replaced (Permission denied), "
                   "\"names.json\" cannot be replaced (Permission denied), \"history.jsonl\" "
                   "cannot be replaced (Permission denied)",
                   "the places won, changed settings, the choice of computer player, an "
                   "unfinished game, the names of the last game and the games played"});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Write("cfg.dat", DefaultFile("cfg.dat"));
    folder.Write("hi.dat", DefaultFile("hi.dat"));
    std::filesystem::permissions(folder.path() / "hi.dat", c.hiMode);
    std::filesystem::permissions(folder.path() / "cfg.dat", c.cfgMode);
    // The folder's mode is set last: once it is read-only, the files above could no longer be
    // written into it.
    std::filesystem::permissions(folder.path(), c.folderMode);
    const std::string report = RunAsPlayer(folder.path(), [&] {
      FakeHost host;
      Game game(host);
      std::string text = StartProgram(game, folder.path()) ? "started\n" : "stopped\n";
      for (const std::string& warning : host.fileWarnings) text += "warning: " + warning + "\n";
      // A game whose place cannot be kept.
      game.state.playerNames[1] = "Eva";
      game.state.playerCount = 1;
      // sheets[0] belongs to seat 1, named above. The default table holds 0 points in its rows, so
      // 250 wins a place and EndGame has something to save; where hi.dat cannot be replaced, that
      // save has to fail without a second message.
      game.state.sheets[0].enter(Category::Chance, 250);
      EndGame(game);
      for (const std::string& error : host.fileErrors) text += "error: " + error + "\n";
      return text;
    });
    if (*c.problems == '\0') {
      EXPECT_EQ(report, "started\n");
      continue;
    }
    // The whole report is compared, so a second warning or an "error:" line from EndGame would
    // fail the test.
    EXPECT_EQ(report, "started\nwarning: The data files in " + PathText(folder.path()) +
                          " cannot be saved: " + c.problems + ".\nThe game can be played, but " +
                          c.notKept + " will not be kept.\n");
  }
}

}  // namespace
}  // namespace ruvello
