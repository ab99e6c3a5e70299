#include "store/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "temp_folder.h"
#include "tests/store/non_regular_files.h"
#include "tests/support/child_process.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ruvello {
namespace {

using testing::RunAsPlayer;
using testing::TempFolder;
#ifndef _WIN32
using testing::MakeDeviceNode;
using testing::MakeFifo;
using testing::MakeSocket;
#endif

TEST(WriteFileAtomically, CreatesAndReplacesLeavingNothingElse) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "hi.dat";
  ASSERT_FALSE(WriteFileAtomically(file, "first\r\n").has_value());
  EXPECT_EQ(folder.Read("hi.dat"), "first\r\n");
  ASSERT_FALSE(WriteFileAtomically(file, "second, longer\r\n").has_value());
  ASSERT_FALSE(WriteFileAtomically(file, "3\r\n").has_value());
  EXPECT_EQ(folder.Read("hi.dat"), "3\r\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"hi.dat"});
}

constexpr const char* kNoLinksOnWindows = "the library makes no symbolic links on Windows";

// The cases this system can make: Windows has neither symbolic links that the library makes
// nor folder modes that forbid writing, so those cases are not made there at all.
template <typename Case>
std::vector<Case> ForThisSystem(std::vector<Case> cases) {
#ifdef _WIN32
  std::erase_if(cases, [](const Case& c) { return c.notOnWindows != nullptr; });
#endif
  return cases;
}

// Takes the write permission away, as a player protects a file (on Windows: the read-only
// attribute).
void MakeReadOnly(const std::filesystem::path& path) {
  using std::filesystem::perms;
  std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read);
}

// A folder that its owner may search but not write.
void MakeFolderReadOnly(const std::filesystem::path& folder) {
  using std::filesystem::perms;
  std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec);
}

// What a save or a check reported, as text that a player's process can send back: "no error", or
// the system's reason and then the message.
std::string Outcome(const std::optional<FileError>& error) {
  if (!error) return "no error";
  return (error->problem == FileProblem::NotWritable ? "not written: " : "other problem: ") +
         error->reason + "\n" + error->Message();
}

// The outcome of a save of `file` that failed for `reason`.
std::string FailedOutcome(const std::filesystem::path& file, const std::string& reason) {
  FileError error;
  error.file = file;
  error.problem = FileProblem::NotWritable;
  error.reason = reason;
  return Outcome(error);
}

// The reason given in an outcome.
std::string ReasonIn(const std::string& outcome) {
  const std::size_t start = outcome.find(": ");
  if (start == std::string::npos) return "";
  return outcome.substr(start + 2, outcome.find('\n') - start - 2);
}

struct SaveFailureCase {
  const char* name;
  // Prepares `folder` so that a save by the player must fail, and returns the file to save.
  std::function<std::filesystem::path(const TempFolder&)> prepare;
  const char* reason;        // the system's words, where every system uses the same ones
  const char* notOnWindows;  // why Windows cannot make the case, if it cannot
};
void PrintTo(const SaveFailureCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveFailureTest : public ::testing::TestWithParam<SaveFailureCase> {};

TEST_P(SaveFailureTest, ReportsTheFileAndLeavesEverythingAsItWas) {
  TempFolder folder;
  const std::filesystem::path file = GetParam().prepare(folder);
  const std::string before = folder.Tree();
  const std::string outcome = RunAsPlayer(
      folder.path(), [&] { return Outcome(WriteFileAtomically(file, "1\r\n1\r\n2\r\n2\r\n")); });
  const std::string reason = GetParam().reason != nullptr ? GetParam().reason : ReasonIn(outcome);
  EXPECT_FALSE(reason.empty()) << outcome;
  EXPECT_EQ(outcome, FailedOutcome(file, reason));
  // Whatever stood there before is untouched, and no temporary file is left behind.
  // cppcheck-suppress knownConditionTrueFalse ; each Tree sees the folder as it is then
  EXPECT_EQ(folder.Tree(), before);
}

// The cases, as this system can make them.
std::vector<SaveFailureCase> SaveFailureCases() {
  return ForThisSystem<SaveFailureCase>(
      {SaveFailureCase{"FolderIsARegularFile",
                       [](const TempFolder& folder) {
                         folder.Write("not-a-folder", "x");
                         return folder.path() / "not-a-folder" / "cfg.dat";
                       },
                       nullptr, nullptr},
       SaveFailureCase{"FolderIsMissing",
                       [](const TempFolder& folder) { return folder.path() / "gone" / "cfg.dat"; },
                       nullptr, nullptr},
       SaveFailureCase{"NameTakenByAFolder",
                       [](const TempFolder& folder) {
                         std::filesystem::create_directories(folder.path() / "cfg.dat" / "x");
                         return folder.path() / "cfg.dat";
                       },
                       nullptr, nullptr},
       SaveFailureCase{"ReadOnlyFile",
                       [](const TempFolder& folder) {
                         folder.Write("cfg.dat", "old\r\n");
                         MakeReadOnly(folder.path() / "cfg.dat");
                         return folder.path() / "cfg.dat";
                       },
                       "Permission denied", nullptr},
       SaveFailureCase{"ReadOnlyFolder",
                       [](const TempFolder& folder) {
                         folder.Write("cfg.dat", "old\r\n");
                         MakeFolderReadOnly(folder.path());
                         return folder.path() / "cfg.dat";
                       },
                       "Permission denied", "folder modes do not forbid writing on Windows"},
       SaveFailureCase{"LinkToAReadOnlyFile",
                       [](const TempFolder& folder) {
                         std::filesystem::create_directory(folder.path() / "data");
                         folder.Write("data/real.dat", "old\r\n");
                         MakeReadOnly(folder.path() / "data" / "real.dat");
                         std::filesystem::create_symlink("data/real.dat",
                                                         folder.path() / "cfg.dat");
                         return folder.path() / "cfg.dat";
                       },
                       "Permission denied", kNoLinksOnWindows},
       // The link's folder is writable, the target's is not: the save goes there.
       SaveFailureCase{"LinkIntoAReadOnlyFolder",
                       [](const TempFolder& folder) {
                         std::filesystem::create_directory(folder.path() / "data");
                         folder.Write("data/real.dat", "old\r\n");
                         MakeFolderReadOnly(folder.path() / "data");
                         std::filesystem::create_symlink("data/real.dat",
                                                         folder.path() / "cfg.dat");
                         return folder.path() / "cfg.dat";
                       },
                       "Permission denied", kNoLinksOnWindows},
#ifndef _WIN32  // nor devices, pipes and sockets a test could make
       // Only a regular file is ever replaced: a device at the end of a link may be the
       // machine's own /dev/null.
       SaveFailureCase{"LinkToADevice",
                       [](const TempFolder& folder) {
                         EXPECT_TRUE(MakeDeviceNode(folder.path() / "node"));
                         std::filesystem::create_symlink(folder.path() / "node",
                                                         folder.path() / "players.dat");
                         return folder.path() / "players.dat";
                       },
                       nullptr, kNoLinksOnWindows},
       SaveFailureCase{"Fifo",
                       [](const TempFolder& folder) {
                         EXPECT_TRUE(MakeFifo(folder.path() / "hi.dat"));
                         return folder.path() / "hi.dat";
                       },
                       nullptr, "Windows has no named pipes in folders"},
       SaveFailureCase{"Socket",
                       [](const TempFolder& folder) {
                         EXPECT_TRUE(MakeSocket(folder.path() / "cfg.dat"));
                         return folder.path() / "cfg.dat";
                       },
                       nullptr, "Windows has no sockets in folders"},
#endif
       SaveFailureCase{"LinksInACircle",
                       [](const TempFolder& folder) {
                         std::filesystem::create_symlink("other.dat", folder.path() / "cfg.dat");
                         std::filesystem::create_symlink("cfg.dat", folder.path() / "other.dat");
                         return folder.path() / "cfg.dat";
                       },
                       "Too many levels of symbolic links", kNoLinksOnWindows}});
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFailureTest, ::testing::ValuesIn(SaveFailureCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The player protects a file by taking away its write permission; that holds for whoever runs the
// game, root too (CI's user), whom the system itself would let write it.
TEST(WriteFileAtomically, AFileWithoutItsOwnersWritePermissionIsKeptForEveryUser) {
  TempFolder folder;
  folder.Write("hi.dat", "old\r\n");
  MakeReadOnly(folder.path() / "hi.dat");
  const std::string before = folder.Tree();
  const std::string permissionDenied = std::make_error_code(std::errc::permission_denied).message();
  EXPECT_EQ(Outcome(CheckCanReplace(folder.path() / "hi.dat")),
            FailedOutcome(folder.path() / "hi.dat", permissionDenied));
  EXPECT_EQ(Outcome(WriteFileAtomically(folder.path() / "hi.dat", "new\r\n")),
            FailedOutcome(folder.path() / "hi.dat", permissionDenied));
  // cppcheck-suppress knownConditionTrueFalse ; each Tree sees the folder as it is then
  EXPECT_EQ(folder.Tree(), before);
}

#ifndef _WIN32  // the library makes no symbolic links on Windows

struct LinkCase {
  const char* name;
  // The links made before the save, each as (link, where it points), relative to the test's
  // folder; the save goes to the first. Pointing to "/x" is pointing to the test's x by its full
  // path.
  std::vector<std::pair<std::string, std::string>> links;
  const char* target;  // where the links end
  bool targetExists;   // it holds an old table before the save
};
void PrintTo(const LinkCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveThroughLinksTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(SaveThroughLinksTest, ReplacesTheFileTheLinksEndAtAndKeepsTheLinks) {
  TempFolder folder;
  for (const char* subfolder : {"game", "links", "data"}) {
    std::filesystem::create_directory(folder.path() / subfolder);
  }
  if (GetParam().targetExists) folder.Write(GetParam().target, "old\r\n");
  std::vector<std::filesystem::path> pointsTo;
  for (const auto& [link, to] : GetParam().links) {
    pointsTo.push_back(to.starts_with("/") ? folder.path() / to.substr(1)
                                           : std::filesystem::path(to));
    std::filesystem::create_symlink(pointsTo.back(), folder.path() / link);
  }
  std::vector<std::string> expectedEntries = folder.Entries();
  if (!GetParam().targetExists) expectedEntries.emplace_back(GetParam().target);
  std::sort(expectedEntries.begin(), expectedEntries.end());
  const std::filesystem::path file = folder.path() / GetParam().links.front().first;

  ASSERT_EQ(Outcome(WriteFileAtomically(file, "new\r\n")), "no error");
  for (std::size_t i = 0; i < pointsTo.size(); ++i) {
    const std::filesystem::path link = folder.path() / GetParam().links[i].first;
    ASSERT_TRUE(std::filesystem::is_symlink(link)) << link;
    EXPECT_EQ(std::filesystem::read_symlink(link), pointsTo[i]);
  }
  EXPECT_EQ(folder.Read(GetParam().target), "new\r\n");
  EXPECT_EQ(folder.Entries(), expectedEntries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveThroughLinksTest,
    ::testing::Values(
        LinkCase{"ToAnotherFolder", {{"game/hi.dat", "/data/real.dat"}}, "data/real.dat", true},
        LinkCase{"Relative", {{"game/hi.dat", "../data/real.dat"}}, "data/real.dat", true},
        // The second link is relative to its own folder, not to the first link's.
        LinkCase{"ChainOfTwo",
                 {{"game/hi.dat", "../links/hi.dat"}, {"links/hi.dat", "real.dat"}},
                 "links/real.dat",
                 true},
        LinkCase{"DanglingMakesTheTarget",
                 {{"game/hi.dat", "../data/real.dat"}},
                 "data/real.dat",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

#endif

struct ReplaceCheckCase {
  const char* name;
  // Prepares `folder` and returns the file to check.
  std::function<std::filesystem::path(const TempFolder&)> prepare;
  bool replaceable;
  const char* reason;        // when not: the system's words, where every system uses the same ones
  const char* notOnWindows;  // why Windows cannot make the case, if it cannot
};
void PrintTo(const ReplaceCheckCase& c, std::ostream* out) {
  *out << c.name;
}

class CheckCanReplaceTest : public ::testing::TestWithParam<ReplaceCheckCase> {};

TEST_P(CheckCanReplaceTest, ForetellsTheSaveAndChangesNothing) {
  TempFolder folder;
  const std::filesystem::path file = GetParam().prepare(folder);
  const std::string before = folder.Tree();
  const std::string checked =
      RunAsPlayer(folder.path(), [&] { return Outcome(CheckCanReplace(file)); });
  // cppcheck-suppress knownConditionTrueFalse ; each Tree sees the folder as it is then
  EXPECT_EQ(folder.Tree(), before);
  if (GetParam().replaceable) {
    EXPECT_EQ(checked, "no error");
  } else {
    const std::string reason = GetParam().reason != nullptr ? GetParam().reason : ReasonIn(checked);
    EXPECT_FALSE(reason.empty()) << checked;
    EXPECT_EQ(checked, FailedOutcome(file, reason));
  }
  // The save itself then meets what the check told.
  const std::string saved =
      RunAsPlayer(folder.path(), [&] { return Outcome(WriteFileAtomically(file, "new\r\n")); });
  EXPECT_EQ(saved, checked);
}

// A file of the player's in `folder`, and a folder of the player's beside it.
std::filesystem::path PlayersFile(const TempFolder& folder, const std::string& name) {
  std::filesystem::create_directories((folder.path() / name).parent_path());
  folder.Write(name, "old\r\n");
  return folder.path() / name;
}

// A link hi.dat in `folder` to `target` there.
std::filesystem::path LinkTo(const TempFolder& folder, const std::string& target) {
  std::filesystem::create_directories((folder.path() / target).parent_path());
  std::filesystem::create_symlink(target, folder.path() / "hi.dat");
  return folder.path() / "hi.dat";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckCanReplaceTest,
    ::testing::ValuesIn(ForThisSystem<ReplaceCheckCase>(
        {ReplaceCheckCase{"WritableFile",
                          [](const TempFolder& folder) { return PlayersFile(folder, "hi.dat"); },
                          true, nullptr, nullptr},
         ReplaceCheckCase{"MissingFileInAWritableFolder",
                          [](const TempFolder& folder) { return folder.path() / "hi.dat"; }, true,
                          nullptr, nullptr},
         ReplaceCheckCase{"DanglingLinkIntoAWritableFolder",
                          [](const TempFolder& folder) { return LinkTo(folder, "data/real.dat"); },
                          true, nullptr, kNoLinksOnWindows},
         ReplaceCheckCase{"ReadOnlyFile",
                          [](const TempFolder& folder) {
                            MakeReadOnly(PlayersFile(folder, "hi.dat"));
                            return folder.path() / "hi.dat";
                          },
                          false, "Permission denied", nullptr},
         ReplaceCheckCase{"ReadOnlyFolder",
                          [](const TempFolder& folder) {
                            PlayersFile(folder, "hi.dat");
                            MakeFolderReadOnly(folder.path());
                            return folder.path() / "hi.dat";
                          },
                          false, "Permission denied",
                          "folder modes do not forbid writing on Windows"},
         ReplaceCheckCase{
             "MissingFolder",
             [](const TempFolder& folder) { return folder.path() / "gone" / "hi.dat"; }, false,
             nullptr, nullptr},
         ReplaceCheckCase{"LinkToAReadOnlyFile",
                          [](const TempFolder& folder) {
                            MakeReadOnly(PlayersFile(folder, "data/real.dat"));
                            return LinkTo(folder, "data/real.dat");
                          },
                          false, "Permission denied", kNoLinksOnWindows},
         ReplaceCheckCase{"LinkIntoAReadOnlyFolder",
                          [](const TempFolder& folder) {
                            PlayersFile(folder, "data/real.dat");
                            MakeFolderReadOnly(folder.path() / "data");
                            return LinkTo(folder, "data/real.dat");
                          },
                          false, "Permission denied", kNoLinksOnWindows}})),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32

class SaveKeepsModeTest : public ::testing::TestWithParam<mode_t> {};

TEST_P(SaveKeepsModeTest, TheNewFileHasTheOldModeOwnerAndGroup) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "hi.dat";
  folder.Write("hi.dat", "old\r\n");
  ASSERT_EQ(chmod(file.c_str(), GetParam()), 0);
  // Root may give the old file away, and must then give the new one away too.
  if (geteuid() == 0) {
    const testing::UserIds player = testing::UnprivilegedUser();
    ASSERT_EQ(chown(file.c_str(), player.uid, player.gid), 0);
  }
  struct stat before {};
  ASSERT_EQ(stat(file.c_str(), &before), 0);

  ASSERT_EQ(Outcome(WriteFileAtomically(file, "new\r\n")), "no error");
  struct stat after {};
  ASSERT_EQ(stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, GetParam());
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written over
  EXPECT_EQ(folder.Read("hi.dat"), "new\r\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"hi.dat"});
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveKeepsModeTest, ::testing::Values(0600, 0640),
                         [](const auto& info) {
                           return "Mode0" + std::to_string(info.param / 64) +
                                  std::to_string(info.param / 8 % 8) +
                                  std::to_string(info.param % 8);
                         });

TEST(WriteFileAtomically, NewFileHasTheUsualMode) {
  const mode_t mask = umask(022);
  umask(mask);
  TempFolder folder;
  ASSERT_EQ(Outcome(WriteFileAtomically(folder.path() / "hi.dat", "new\r\n")), "no error");
  struct stat info {};
  ASSERT_EQ(stat((folder.path() / "hi.dat").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask);
  EXPECT_EQ(info.st_uid, geteuid());
}

#endif

}  // namespace
}  // namespace ruvello
