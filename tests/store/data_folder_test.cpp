/*
 * Runs the start-up's work on the data folder against real temporary folders: filling it with
 * default files, refusing a folder it cannot use, clearing away cut-short saves and reading the
 * command line that names it. The case tables hold small functions that build a folder. The
 * parameterised tests run the call on what was built, then compare the tree with one taken before
 * or one put together by hand. Cases that Windows cannot make carry a reason and are dropped
 * before their suite is registered. Calls that depend on folder modes go through RunAsPlayer and
 * come back as text.
 */
#include "store/data_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/file_error.h"
#include "temp_folder.h"
#include "tests/support/child_process.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace ruvello {
namespace {

using testing::RunAsPlayer;
using testing::TempFolder;

// Both the folder handed to the code and the source of the expected bytes, through Default, so
// changing a default file needs no change in these tests.
const std::filesystem::path kDefaults = RUVELLO_DEFAULTS_DIR;

std::string Default(const std::string& name) {
  return TempFolder::ReadFile(kDefaults / name);
}

// Turns the result into text, so that a failed comparison prints the message itself and the result
// can be returned from a RunAsPlayer callback. An empty optional becomes "no error".
std::string Outcome(const std::optional<std::string>& error) {
  return error ? *error : "no error";
}

// Neither "data home" nor "ruvello" exists beforehand, so two levels have to be made. The exact
// list of entries also fails the test if the copying leaves a temporary file behind.
TEST(PrepareDataFolder, MakesANewFolderWithItsParentsAndCopiesInBothDefaults) {
  TempFolder root;
  const std::filesystem::path folder = root.path() / "data home" / "ruvello";
  ASSERT_EQ(Outcome(PrepareDataFolder(folder, kDefaults)), "no error");
  EXPECT_EQ(TempFolder::ReadFile(folder / "cfg.dat"), Default("cfg.dat"));
  EXPECT_EQ(TempFolder::ReadFile(folder / "hi.dat"), Default("hi.dat"));
  EXPECT_EQ(root.Entries(),
            (std::vector<std::string>{"data home", "data home/ruvello", "data home/ruvello/cfg.dat",
                                      "data home/ruvello/hi.dat"}));
}

// A long time ago, in whole seconds, which every file system keeps exactly: a player's file
// keeps this time unless something wrote it.
const std::filesystem::file_time_type kLongAgo = std::chrono::floor<std::chrono::seconds>(
    std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 20));

// A data folder as a player left it, and which defaults a start should copy into it.
struct LeftByThePlayer {
  // Becomes the last part of the test's name, where GoogleTest takes only ASCII letters, digits
  // and underscores, and no name twice in a suite.
  const char* name;
  // Called twice for a case, on two separate folders, so it must build the same thing each time
  // and touch nothing outside the folder it is given.
  std::function<void(const TempFolder&)> make;
  // The defaults that `make` leaves out. The test uses the list twice: to complete the expected
  // folder, and to know which files must still have their old time.
  std::vector<std::string> copiedIn;
  const char* notOnWindows;  // why Windows cannot make the case, if it cannot
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const LeftByThePlayer& c, std::ostream* out) {
  *out << c.name;
}

// The time is set after the write, because writing moves it to the present.
void PlayersFile(const TempFolder& folder, const std::string& name, const std::string& bytes) {
  folder.Write(name, bytes);
  std::filesystem::last_write_time(folder.path() / name, kLongAgo);
}

// An empty fixture: the folders are locals of the test, so each case starts with new ones.
class PrepareDataFolderKeepsTest : public ::testing::TestWithParam<LeftByThePlayer> {};

TEST_P(PrepareDataFolderKeepsTest, CopiesInOnlyWhatIsMissingAndTouchesNothingElse) {
  TempFolder folder;
  GetParam().make(folder);
  // The same folder with the missing defaults put in by hand: what the start must leave.
  TempFolder expected;
  GetParam().make(expected);
  // For "OnlyTheHiScoresMissing" this adds the default hi.dat next to the player's cfg.dat; where
  // nothing is missing the loop does nothing.
  for (const std::string& name : GetParam().copiedIn) expected.Write(name, Default(name));

  ASSERT_EQ(Outcome(PrepareDataFolder(folder.path(), kDefaults)), "no error");
  EXPECT_EQ(folder.Tree(), expected.Tree());
  for (const char* name : {"cfg.dat", "hi.dat"}) {
    const std::filesystem::path file = folder.path() / name;
    // The name is a C string and the list holds std::string, so the comparison is by content, not
    // by pointer.
    const bool copied = std::find(GetParam().copiedIn.begin(), GetParam().copiedIn.end(), name) !=
                        GetParam().copiedIn.end();
    // symlink_status looks at the entry itself and does not follow a link, so the dangling link
    // and the folder in a file's place are passed over. Only files made by PlayersFile carry
    // kLongAgo. The time catches what a comparison of contents cannot: a file rewritten with the
    // same bytes.
    if (!copied && std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) {
      EXPECT_EQ(std::filesystem::last_write_time(file), kLongAgo) << name << " was written";
    }
  }
  // A second start finds everything there and changes nothing.
  const std::string afterFirst = folder.Tree();
  // The player's files and the copied defaults are now all in place, so this call has nothing left
  // to add.
  ASSERT_EQ(Outcome(PrepareDataFolder(folder.path(), kDefaults)), "no error");
  // cppcheck-suppress knownConditionTrueFalse ; each Tree sees the folder as it is then
  EXPECT_EQ(folder.Tree(), afterFirst);
}

// Works for any case type with a `notOnWindows` member. A dropped case is never registered, so on
// Windows it does not show up as skipped either.
template <typename Case>
std::vector<Case> ForThisSystem(std::vector<Case> cases) {
#ifdef _WIN32
  std::erase_if(cases, [](const Case& c) { return c.notOnWindows != nullptr; });
#endif
  return cases;
}

// The case type is spelled out in ForThisSystem because a braced list gives the compiler nothing
// to deduce it from. The lambda at the end names each test after its case instead of by number.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrepareDataFolderKeepsTest,
    ::testing::ValuesIn(ForThisSystem<LeftByThePlayer>({
        {"AnEmptyFolder", [](const TempFolder&) {}, {"cfg.dat", "hi.dat"}, nullptr},
        {"BothFilesOfThePlayer",
         [](const TempFolder& folder) {
           PlayersFile(folder, "cfg.dat", "0\r\n0\r\n3\r\n1\r\n");
           PlayersFile(folder, "hi.dat", "42\r\n\"Eva\"\r\n");
         },
         {},
         nullptr},
        {"OnlyTheHiScoresMissing",
         [](const TempFolder& folder) { PlayersFile(folder, "cfg.dat", "0\r\n0\r\n3\r\n1\r\n"); },
         {"hi.dat"},
         nullptr},
        {"OnlyTheSettingsMissing",
         [](const TempFolder& folder) { PlayersFile(folder, "hi.dat", "42\r\n\"Eva\"\r\n"); },
         {"cfg.dat"},
         nullptr},
        // Broken files are the player's to mend; the start-up then says what is wrong with them.
        {"AnEmptyFile",
         [](const TempFolder& folder) { PlayersFile(folder, "cfg.dat", ""); },
         {"hi.dat"},
         nullptr},
        {"AFolderInTheFilesPlace",
         [](const TempFolder& folder) {
           // Whatever has the name counts as present, even a folder: hi.dat is not in the copied
           // list, so the folder has to stay and only cfg.dat is added.
           std::filesystem::create_directory(folder.path() / "hi.dat");
         },
         {"cfg.dat"},
         nullptr},
        {"ALinkToNowhere",
         [](const TempFolder& folder) {
           // The target does not exist, so a check that follows links would call hi.dat missing.
           // The expected list has only cfg.dat: the link itself counts as the player's entry and
           // must be left alone.
           std::filesystem::create_symlink("elsewhere/hi.dat", folder.path() / "hi.dat");
         },
         {"cfg.dat"},
         "the library makes no symbolic links on Windows"},
    })),
    [](const auto& info) { return std::string(info.param.name); });

// What a start that cannot prepare the folder tells the player, and that it leaves no file.
struct CannotPrepare {
  // Used in the test's name, with the same limits on its letters as in LeftByThePlayer.
  const char* name;
  // Makes the case in `root` and returns the data folder, with the defaults in root/defaults.
  std::function<std::filesystem::path(const TempFolder& root)> make;
  // A function rather than a fixed text, because the messages contain paths below a temporary
  // folder that is known only when the test runs.
  std::function<std::string(const std::filesystem::path& root)> message;
  // As in LeftByThePlayer: null where the case can be made everywhere, else the reason
  // ForThisSystem drops it on Windows.
  const char* notOnWindows;
};
void PrintTo(const CannotPrepare& c, std::ostream* out) {
  *out << c.name;
}

// The game's defaults, copied where the player may read them.
std::filesystem::path DefaultsIn(const TempFolder& root) {
  const std::filesystem::path defaults = root.path() / "defaults";
  // Has to come before the writes below, which put their files inside this folder.
  std::filesystem::create_directory(defaults);
  for (const char* name : {"cfg.dat", "hi.dat"})
    root.Write(std::string("defaults/") + name, Default(name));
  return defaults;
}

class PrepareDataFolderFailsTest : public ::testing::TestWithParam<CannotPrepare> {};

// The tree is recorded after the case is made and before the call, so the defaults and the
// obstacle belong to what must be unchanged. A folder made on the way, or one of two files copied
// before the failure, would show as a difference.
TEST_P(PrepareDataFolderFailsTest, SaysWhatAndWritesNothing) {
  TempFolder root;
  const std::filesystem::path folder = GetParam().make(root);
  const std::string before = root.Tree();
  // Run as the player because a process with root's rights may write into a folder whatever its
  // mode says, and the case of the unwritable folder would then find no error.
  const std::string outcome = RunAsPlayer(
      root.path(), [&] { return Outcome(PrepareDataFolder(folder, root.path() / "defaults")); });
  EXPECT_EQ(outcome, GetParam().message(root.path()));
  // cppcheck-suppress knownConditionTrueFalse ; each Tree sees the folder as it is then
  EXPECT_EQ(root.Tree(), before);
}

// The expected messages write paths with PathText too, so these cases check the wording around a
// path, not how the path itself is written.
std::string Text(const std::filesystem::path& path) {
  return PathText(path);
}

// Each case puts one obstacle in the way and gives the full message expected for it. The obstacle
// is the folder's own name, something on the way to it, the defaults, or the folder's mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrepareDataFolderFailsTest,
    ::testing::ValuesIn(ForThisSystem<CannotPrepare>({
        {"TheFoldersNameIsTakenByAFile",
         [](const TempFolder& root) {
           DefaultsIn(root);
           root.Write("ruvello", "a file\r\n");
           return root.path() / "ruvello";
         },
         [](const std::filesystem::path& root) {
           return "The data folder " + Text(root / "ruvello") +
                  " cannot be made: it is a file, not a folder.";
         },
         nullptr},
        {"AFileOnTheWay",
         [](const TempFolder& root) {
           DefaultsIn(root);
           // The obstacle is one level above the folder asked for, so the message has to name
           // both: the folder that was wanted and the file that blocks it.
           root.Write("games", "a file\r\n");
           return root.path() / "games" / "ruvello";
         },
         [](const std::filesystem::path& root) {
           return "The data folder " + Text(root / "games" / "ruvello") +
                  " cannot be made: " + Text(root / "games") +
                  ", on the way to it, is a file, not a folder.";
         },
         nullptr},
        {"ALinkToNowhere",
         [](const TempFolder& root) {
           DefaultsIn(root);
           // root/gone is never made. The link's name is taken although following it finds
           // nothing, and the message must give the target so that the player can see what is
           // missing.
           std::filesystem::create_directory_symlink(root.path() / "gone", root.path() / "ruvello");
           return root.path() / "ruvello";
         },
         [](const std::filesystem::path& root) {
           return "The data folder " + Text(root / "ruvello") +
                  " cannot be made: it is a link to " + Text(root / "gone") +
                  ", which does not exist.";
         },
         "the library makes no symbolic links on Windows"},
        {"NoDefaults",
         [](const TempFolder& root) {
           // DefaultsIn is not called here, so root/defaults does not exist at all. Both files are
           // missing, yet the message names only cfg.dat, the first one to fail.
           std::filesystem::create_directory(root.path() / "ruvello");
           return root.path() / "ruvello";
         },
         [](const std::filesystem::path& root) {
           return "The game's default data file " + Text(root / "defaults" / "cfg.dat") +
                  " is missing, so it cannot be copied into the data folder " +
                  Text(root / "ruvello") +
                  ".\nInstalling the game again puts the default files back.";
         },
         nullptr},
        {"AFolderThePlayerMayNotWrite",
         [](const TempFolder& root) {
           DefaultsIn(root);
           std::filesystem::create_directory(root.path() / "ruvello");
           // Read and execute without write: the folder can be listed and entered, but no file can
           // be created in it.
           std::filesystem::permissions(
               root.path() / "ruvello",
               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
           return root.path() / "ruvello";
         },
         [](const std::filesystem::path& root) {
           // The words in brackets come from the error code's own message, so the expectation
           // follows the wording of the platform's library.
           return "The default cfg.dat cannot be copied into the data folder " +
                  Text(root / "ruvello") + " (" +
                  std::make_error_code(std::errc::permission_denied).message() + ").";
         },
         "folder modes do not forbid writing on Windows"},
    })),
    [](const auto& info) { return std::string(info.param.name); });

// With both files there nothing needs copying, so a start that tried to write anyway, for instance
// to test the folder, would fail here.
TEST(PrepareDataFolder, AFolderThePlayerMayNotWriteIsFineWhenItHasBothFiles) {
  TempFolder root;
  const std::filesystem::path defaults = DefaultsIn(root);
  const std::filesystem::path folder = root.path() / "ruvello";
  std::filesystem::create_directory(folder);
  root.Write("ruvello/cfg.dat", Default("cfg.dat"));
  root.Write("ruvello/hi.dat", Default("hi.dat"));
  // Taken away last, since the two files above could not be written afterwards.
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_EQ(RunAsPlayer(root.path(), [&] { return Outcome(PrepareDataFolder(folder, defaults)); }),
            "no error");
}

// A process other than this one that runs while the object lives.
#ifdef _WIN32
class RunningProcess {
 public:
  // Starts the test program itself again, suspended, so the copy has a process id but never gets
  // as far as running a test. The check is an EXPECT because GoogleTest's ASSERT macros cannot be
  // used in a constructor.
  RunningProcess() {
    std::wstring program(MAX_PATH, L'\0');
    // GetModuleFileNameW returns the number of characters it wrote, which cuts the buffer down to
    // the path.
    program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    EXPECT_NE(CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                             nullptr, nullptr, &startup, &process_),
              0);
  }
  // The suspended copy would never end by itself. CreateProcessW hands over a thread handle and a
  // process handle, and both have to be closed.
  ~RunningProcess() {
    TerminateProcess(process_.hProcess, 0);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  // A copy would end the process and close the same handles a second time.
  RunningProcess(const RunningProcess&) = delete;
  RunningProcess& operator=(const RunningProcess&) = delete;
  unsigned long id() const { return process_.dwProcessId; }

 private:
  PROCESS_INFORMATION process_{};
};
#else
// Needs nothing started or cleaned up: the parent is there already, and only its id is used.
class RunningProcess {
 public:
  unsigned long id() const { return static_cast<unsigned long>(getppid()); }
};
#endif

// What saves and copies cut short left is removed; what a running process may still be writing,
// and whatever else the player keeps in the folder, stays.
TEST(RemoveLeftoverFiles, RemovesOnlyTheTemporaryFilesOfProcessesThatAreGone) {
  // No process has an id this large, on any system; one that runs for sure is the test's parent
  // (on Windows, a suspended copy of the test made for the purpose).
  const std::string gone = "4294967291";
  // Must live until RemoveLeftoverFiles has run: on Windows its destructor ends the process, and
  // the name carrying its id would then belong to a process that is gone.
  const RunningProcess other;
  const std::string running = std::to_string(other.id());
  TempFolder folder;
  // The forms that count as leftovers: a data file's name with an id and .tmp, the hidden .new
  // copy of a default, and the temporary file of such a copy, which carries an id twice.
  const std::vector<std::string> leftovers = {
      "hi.dat." + gone + ".tmp", "cfg.dat." + gone + ".tmp", "players.dat." + gone + ".tmp",
      ".hi.dat." + gone + ".new", ".cfg.dat." + gone + ".new." + gone + ".tmp"};
  // Apart from cfg.dat itself, each name misses the pattern in one way: the id of a running
  // process, a file the game does not own, an id with a letter in it (12a), no id, .old for .new,
  // and something after .tmp.
  const std::vector<std::string> kept = {
      "cfg.dat",    "hi.dat." + running + ".tmp", "notes." + gone + ".tmp",     "hi.dat.12a.tmp",
      "hi.dat.tmp", ".hi.dat." + gone + ".old",   "hi.dat." + gone + ".tmp.txt"};
  for (const std::string& name : leftovers) folder.Write(name, "part of a save");
  for (const std::string& name : kept) folder.Write(name, "the player's");
  RemoveLeftoverFiles(folder.path());
  std::vector<std::string> expected = kept;
  // Entries gives its names in sorted order, so the list is sorted to match.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Entries(), expected);
}

// --- the command line -------------------------------------------------------------------------

struct CommandLine {
  const char* name;
  ProgramArguments arguments;
  // Empty both when the option is absent and when it is wrong; `error` tells the two apart.
  std::optional<std::filesystem::path> folder;
  // Only the middle of the message: the test adds the fixed beginning and the line about the
  // option. Null means that no error is expected.
  const char* error;  // how the message begins, when there is one
};
void PrintTo(const CommandLine& c, std::ostream* out) {
  *out << c.name;
}

class ReadDataFolderOptionTest : public ::testing::TestWithParam<CommandLine> {};

TEST_P(ReadDataFolderOptionTest, FindsTheFolderOrSaysWhatIsWrong) {
  const DataFolderOption option = ReadDataFolderOption(GetParam().arguments);
  EXPECT_EQ(option.folder, GetParam().folder);
  // The table marks "no error" with a null pointer, the option with an empty string.
  if (GetParam().error == nullptr) {
    EXPECT_EQ(option.error, "");
  } else {
    EXPECT_EQ(option.error, std::string("The game cannot start: ") + GetParam().error +
                                ".\nIts only option is --data-folder FOLDER, the folder for "
                                "cfg.dat and hi.dat.");
  }
}

// Both spellings of the option are covered, and when it is given twice the last one wins.
// "--data-folders" begins like the option but must be refused as a whole, not read as the option
// with something left over. There the message names the first argument it does not know, not the
// "x" after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadDataFolderOptionTest,
    ::testing::ValuesIn(std::vector<CommandLine>{
        {"NoArgumentsMeanTheFolderItIsStartedIn", {}, std::nullopt, nullptr},
        {"TheFolderAfterTheOption",
         {u"--data-folder", u"/home/eva/my games"},
         u"/home/eva/my games",
         nullptr},
        {"TheFolderAfterAnEqualsSign",
         {u"--data-folder=C:\\Spiele\\Ruvello"},
         u"C:\\Spiele\\Ruvello",
         nullptr},
        {"AnyLetters",
         {u"--data-folder", u"D:\\\u00c5sa\\\u65e5\u672c"},
         u"D:\\\u00c5sa\\\u65e5\u672c",
         nullptr},
        {"TheLastOfTwo", {u"--data-folder", u"first", u"--data-folder=second"}, u"second", nullptr},
        {"NoFolderAfterTheOption",
         {u"--data-folder"},
         std::nullopt,
         "--data-folder is not followed by a folder"},
        {"AnEmptyFolder",
         {u"--data-folder", u""},
         std::nullopt,
         "the folder after --data-folder is empty"},
        {"AnEmptyFolderAfterAnEqualsSign",
         {u"--data-folder="},
         std::nullopt,
         "the folder after --data-folder is empty"},
        {"AnUnknownOption",
         {u"--data-folders", u"x"},
         std::nullopt,
         "it does not know the argument \"--data-folders\""},
        {"AFolderWithoutTheOption",
         {u"C:\\Games"},
         std::nullopt,
         "it does not know the argument \"C:\\Games\""},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// Although kDefaults is passed in, nothing is copied: without the option the folder is not
// prepared, and `defaults` comes back empty.
TEST(OpenDataFolder, WithoutTheOptionTheFolderItIsStartedInAsItIs) {
  TempFolder root;
  const DataFolder data = OpenDataFolder({}, root.path(), kDefaults);
  EXPECT_EQ(data.folder, root.path());
  EXPECT_EQ(data.defaults, std::filesystem::path());
  EXPECT_EQ(data.error, "");
  EXPECT_EQ(root.Entries(), std::vector<std::string>{});
}

// "saves" does not exist, so on Linux a path that still held "saves/.." could not be opened. The
// path comparison goes element by element, so the result must have lost both parts:
// saves/../games/ruvello becomes games/ruvello below the starting folder.
TEST(OpenDataFolder, TheFolderNamedPreparedAndARelativeOneFromWhereItIsStarted) {
  TempFolder root;
  const DataFolder data =
      OpenDataFolder({u"--data-folder", u"saves/../games/ruvello"}, root.path(), kDefaults);
  EXPECT_EQ(data.error, "");
  EXPECT_EQ(data.folder, root.path() / "games" / "ruvello");
  EXPECT_EQ(data.defaults, kDefaults);
  EXPECT_EQ(root.Read("games/ruvello/hi.dat"), Default("hi.dat"));
  EXPECT_EQ(root.Read("games/ruvello/cfg.dat"), Default("cfg.dat"));
}

TEST(OpenDataFolder, SaysWhyItCannotStart) {
  TempFolder root;
  // An error in the arguments. Only its beginning is checked, as the ReadDataFolderOption cases
  // compare the full texts.
  EXPECT_TRUE(OpenDataFolder({u"--data-folder"}, root.path(), kDefaults)
                  .error.starts_with("The game cannot start: "));
  root.Write("taken", "");
  // An error in the folder: PrepareDataFolder's message has to come through unchanged, so a direct
  // call on the same path supplies the expected text.
  EXPECT_EQ(OpenDataFolder({u"--data-folder=taken"}, root.path(), kDefaults).error,
            Outcome(PrepareDataFolder(root.path() / "taken", kDefaults)));
  EXPECT_EQ(root.Entries(), std::vector<std::string>{"taken"});
}

#ifndef _WIN32
// A folder's name on Linux is bytes: one in Latin-1 is the player's folder, not a lookalike.
TEST(OpenDataFolder, AFolderNameThatIsNoUtf8IsUsedAsItIs) {
  TempFolder root;
  // The byte E9 at the end of a string is not valid UTF-8, so any conversion on the way would fail
  // or change the name.
  const std::string latin1 = "lat\xE9";
  const DataFolder data =
      OpenDataFolder({std::string("--data-folder"), latin1}, root.path(), kDefaults);
  EXPECT_EQ(data.error, "");
  // native() gives the bytes as stored, so the names are compared without any conversion.
  EXPECT_EQ(data.folder.native(), (root.path() / latin1).native());
  EXPECT_EQ(root.Entries(),
            (std::vector<std::string>{latin1, latin1 + "/cfg.dat", latin1 + "/hi.dat"}));
}
#endif

// One shortcut serves every user of a Windows machine: the program expands its %APPDATA%. On
// other systems the shell has expanded what it would, and a % is just a letter of a name.
TEST(ReadDataFolderOption, ExpandsEnvironmentVariablesOnWindowsOnly) {
#ifdef _WIN32
  ASSERT_EQ(_putenv_s("RUVELLO_TEST_APPDATA", "C:\\Users\\eva\\AppData\\Roaming"), 0);
  const std::filesystem::path expected = u"C:\\Users\\eva\\AppData\\Roaming\\Ruvello";
#else
  ASSERT_EQ(setenv("RUVELLO_TEST_APPDATA", "/home/eva", 1), 0);
  // The whole argument is kept, backslash included, which outside Windows is an ordinary letter of
  // a file name too.
  const std::filesystem::path expected = u"%RUVELLO_TEST_APPDATA%\\Ruvello";
#endif
  // The same argument on every system; only the expected folder differs.
  const DataFolderOption option =
      ReadDataFolderOption({u"--data-folder", u"%RUVELLO_TEST_APPDATA%\\Ruvello"});
  EXPECT_EQ(option.error, "");
  EXPECT_EQ(option.folder, expected);
}

}  // namespace
}  // namespace ruvello
