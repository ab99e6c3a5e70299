#include "store/atomic_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "temp_folder.h"
#include "tests/support/child_process.h"

namespace ruvello {
namespace {

using testing::RunAsPlayer;
using testing::TempFolder;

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

// What a save reported, as text that a player's process can send back: "saved", or the system's
// reason and then the message.
std::string Outcome(const std::optional<FileError>& error) {
  if (!error) return "saved";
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
#ifdef _WIN32
  if (GetParam().notOnWindows != nullptr) GTEST_SKIP() << GetParam().notOnWindows;
#endif
  TempFolder folder;
  const std::filesystem::path file = GetParam().prepare(folder);
  const std::string before = folder.Tree();
  const std::string outcome = RunAsPlayer(
      folder.path(), [&] { return Outcome(WriteFileAtomically(file, "1\r\n1\r\n2\r\n2\r\n")); });
  const std::string reason = GetParam().reason != nullptr ? GetParam().reason : ReasonIn(outcome);
  EXPECT_FALSE(reason.empty()) << outcome;
  EXPECT_EQ(outcome, FailedOutcome(file, reason));
  // Whatever stood there before is untouched, and no temporary file is left behind.
  EXPECT_EQ(folder.Tree(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFailureTest,
    ::testing::Values(
        SaveFailureCase{"FolderIsARegularFile",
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
        SaveFailureCase{"ReadOnlyFolder",
                        [](const TempFolder& folder) {
                          folder.Write("cfg.dat", "old\r\n");
                          std::filesystem::permissions(folder.path(),
                                                       std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
                          return folder.path() / "cfg.dat";
                        },
                        "Permission denied", "folder modes do not forbid writing on Windows"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ruvello
