#include "store/atomic_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "temp_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ruvello {
namespace {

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

struct SaveFailureCase {
  const char* name;
  // Prepares `folder` so that saving `folder / name` must fail, and returns that folder.
  std::function<std::filesystem::path(const TempFolder&)> prepare;
  bool needsPermissions;  // fails only for a user whom file modes bind
};
void PrintTo(const SaveFailureCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveFailureTest : public ::testing::TestWithParam<SaveFailureCase> {};

TEST_P(SaveFailureTest, ReportsTheFileAndKeepsTheOldOne) {
#ifdef _WIN32
  if (GetParam().needsPermissions) GTEST_SKIP() << "folder modes do not forbid writing on Windows";
#else
  if (GetParam().needsPermissions && geteuid() == 0) {
    GTEST_SKIP() << "root writes into read-only folders; the other cases make saving fail anyway";
  }
#endif
  TempFolder folder;
  const std::filesystem::path target = GetParam().prepare(folder);
  const std::filesystem::path file = target / "cfg.dat";
  const std::optional<FileError> error = WriteFileAtomically(file, "1\r\n1\r\n2\r\n2\r\n");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->problem, FileProblem::NotWritable);
  EXPECT_FALSE(error->reason.empty());
  const std::string message = error->Message();
  EXPECT_NE(message.find("\"cfg.dat\" could not be saved"), std::string::npos) << message;
  EXPECT_NE(message.find(PathText(file)), std::string::npos) << message;
  // Whatever stood there before is untouched, and no temporary file is left behind.
  if (std::filesystem::is_regular_file(file)) {
    EXPECT_EQ(folder.Read("cfg.dat"), "old\r\n");
  }
  for (const std::string& entry : folder.Entries()) {
    EXPECT_EQ(entry.find(".tmp"), std::string::npos) << entry;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFailureTest,
    ::testing::Values(SaveFailureCase{"FolderIsARegularFile",
                                      [](const TempFolder& folder) {
                                        folder.Write("not-a-folder", "x");
                                        return folder.path() / "not-a-folder";
                                      },
                                      false},
                      SaveFailureCase{
                          "FolderIsMissing",
                          [](const TempFolder& folder) { return folder.path() / "gone"; }, false},
                      SaveFailureCase{"NameTakenByAFolder",
                                      [](const TempFolder& folder) {
                                        std::filesystem::create_directories(folder.path() /
                                                                            "cfg.dat" / "x");
                                        return folder.path();
                                      },
                                      false},
                      SaveFailureCase{"ReadOnlyFolder",
                                      [](const TempFolder& folder) {
                                        folder.Write("cfg.dat", "old\r\n");
                                        std::filesystem::permissions(
                                            folder.path(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_exec);
                                        return folder.path();
                                      },
                                      true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ruvello
