// "&Exit" while the disk gives out. A child process saves under a file size limit
// (RLIMIT_FSIZE: every write past it fails as on a full disk, or the signal SIGXFSZ ends the
// process mid-save) or on a tiny file system that fills up during the save. Whatever happens,
// the hi.dat and cfg.dat from before stay intact, the next start reads them, and the player is
// told which file could not be saved and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "flow/exit.h"
#include "flow/hi_score_list.h"
#include "flow/settings_menu.h"
#include "flow/startup.h"
#include "game/game.h"
#include "store/hiscores.h"
#include "store/settings.h"
#include "tests/store/temp_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/fake_host.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#endif

namespace ruvello {
namespace {

using testing::TempFolder;

#ifndef _WIN32

using testing::ChildEnd;
using testing::RunInChild;

// The table saved at "&Exit": 150-character names make hi.dat about 16 KB, four disk blocks.
constexpr int kNewBest = 2000;
constexpr std::size_t kNewNameLength = 150;

// A table of `nameLength`-character names below the points best - 1, best - 2, ...
void FillTable(GameState& state, char letter, int best, std::size_t nameLength) {
  for (int row = 1; row <= kHiScoreRows; ++row) {
    state.hiScores[row] = {best - row, std::string(nameLength, letter)};
  }
}

// The settings opposite to the designed ones.
void ChangeSettings(Game& game) {
  ToggleUndoWithComputer(game);
  ToggleTip(game);
  ChooseDiceSpeed(game, DiceSpeed::Fast);
  ChooseComputerDelay(game, ComputerDelay::Short);
}

// What was on the disk before "&Exit": a table of 'o' names and the designed settings.
struct OldFiles {
  std::string hiBytes;
  std::string cfgBytes;
};

// Saves them into `folder`; nothing when that fails.
std::optional<OldFiles> SaveOldFiles(const std::filesystem::path& folder) {
  FakeHost host;
  Game game(host);
  FillTable(game.state, 'o', 900, 3);
  if (SaveHiScores(game.state, folder) || SaveSettings(game, folder)) return std::nullopt;
  return OldFiles{TempFolder::ReadFile(folder / kHiScoreFileName),
                  TempFolder::ReadFile(folder / kSettingsFileName)};
}

// Bytes of hi.dat for the table: each text and its line end.
std::size_t HiDatSize(const GameState& state) {
  std::size_t size = 0;
  for (int row = 1; row <= kHiScoreRows; ++row) {
    size += PointsText(state.hiScores[row]).size() + state.hiScores[row].name.size() + 4;
  }
  return size;
}

// Names of everything in `folder`, sorted, one a line.
std::string Listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) listing += name + "\n";
  return listing;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// In the child: "&Exit" with a new table of long names and changed settings. The report is
// "saved" or "failed", then the messages the player was shown, one a line.
std::string ExitWithNewData(const std::filesystem::path& folder) {
  FakeHost host;
  Game game(host);
  FillTable(game.state, 'n', kNewBest, kNewNameLength);
  ChangeSettings(game);
  std::string report = SaveOnExit(game, folder) ? "saved\n" : "failed\n";
  for (const std::string& message : host.fileErrors) report += message + "\n";
  return report;
}

// cfg.dat with the changed settings, as "&Exit" writes it when there is room.
std::string NewSettingsBytes() {
  TempFolder folder;
  FakeHost host;
  Game game(host);
  ChangeSettings(game);
  EXPECT_FALSE(SaveSettings(game, folder.path()).has_value());
  return folder.Read(kSettingsFileName);
}

// The next start reads the old table, and the designed settings unless `settingsMayBeSaved` (a
// save that had room for cfg.dat though not for hi.dat): whole files, old or new.
void ExpectNextStartReadsTheOldFiles(const std::filesystem::path& folder,
                                     bool settingsMayBeSaved = false) {
  FakeHost host;
  Game game(host);
  ASSERT_TRUE(StartProgram(game, folder)) << ::testing::PrintToString(host.fileErrors);
  EXPECT_EQ(game.state.hiScores[1].name, "ooo");
  EXPECT_EQ(PointsText(game.state.hiScores[kHiScoreRows]), std::to_string(900 - kHiScoreRows));
  if (settingsMayBeSaved && !game.state.settings.undoWithComputer) return;
  EXPECT_TRUE(game.state.settings.undoWithComputer);
  EXPECT_EQ(game.state.settings.diceSpeed, DiceSpeed::Medium);
}

// What the player must be told when hi.dat cannot be saved, for the system's `reason`.
void ExpectHiDatMessage(const std::string& report, const std::filesystem::path& file,
                        const std::string& reason) {
  EXPECT_TRUE(Contains(report, "The data file \"hi.dat\" could not be saved")) << report;
  EXPECT_TRUE(Contains(report, "(" + reason + ")")) << report;
  EXPECT_TRUE(Contains(report, PathText(file))) << report;
}

struct SizeLimitCase {
  const char* name;
  // Largest file the child may write: a share of the new hi.dat's size, less some bytes.
  double share;
  rlim_t bytesLess;
  bool signalIgnored;  // writes fail with EFBIG; otherwise SIGXFSZ ends the child mid-save
};
void PrintTo(const SizeLimitCase& c, std::ostream* out) {
  *out << c.name;
}

class FileSizeLimitTest : public ::testing::TestWithParam<SizeLimitCase> {};

TEST_P(FileSizeLimitTest, OldFilesSurviveAndThePlayerIsToldWhy) {
  TempFolder folder;
  const std::optional<OldFiles> old = SaveOldFiles(folder.path());
  ASSERT_TRUE(old.has_value());
  GameState newTable;
  FillTable(newTable, 'n', kNewBest, kNewNameLength);
  const auto limit =
      static_cast<rlim_t>(GetParam().share * static_cast<double>(HiDatSize(newTable))) -
      GetParam().bytesLess;

  const ChildEnd end = RunInChild([&] {
    if (GetParam().signalIgnored) std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return std::string("no limit\n");
    return ExitWithNewData(folder.path());
  });

  EXPECT_EQ(folder.Read(kHiScoreFileName), old->hiBytes);
  // "&Exit" goes on to the small files, which fit where the limit leaves room for them.
  const std::string newSettings = NewSettingsBytes();
  const bool settingsFit = limit >= newSettings.size() && GetParam().signalIgnored;
  EXPECT_EQ(folder.Read(kSettingsFileName), settingsFit ? newSettings : old->cfgBytes);
  if (GetParam().signalIgnored) {
    ASSERT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << end.status;
    EXPECT_TRUE(end.report.starts_with("failed\n")) << end.report;
    ExpectHiDatMessage(end.report, folder.path() / kHiScoreFileName, "File too large");
    EXPECT_EQ(Listing(folder.path()),
              settingsFit ? "cfg.dat\nhi.dat\nplayers.dat\n" : "cfg.dat\nhi.dat\n");
  } else {
    // Ended in the middle: the unfinished temporary file may be left, the data files are not
    // touched.
    ASSERT_TRUE(WIFSIGNALED(end.status) && WTERMSIG(end.status) == SIGXFSZ) << end.status;
  }
  ExpectNextStartReadsTheOldFiles(folder.path(), settingsFit);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileSizeLimitTest,
                         ::testing::Values(SizeLimitCase{"NoRoomAtAll", 0.0, 0, true},
                                           SizeLimitCase{"FullHalfwayThroughHiDat", 0.5, 0, true},
                                           SizeLimitCase{"FullOneByteBeforeTheEnd", 1.0, 1, true},
                                           SizeLimitCase{"EndedBySigxfszHalfwayThroughHiDat", 0.5,
                                                         0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileSizeLimit, FailedSettingsSaveKeepsTheOldCfgDat) {
  TempFolder folder;
  const std::optional<OldFiles> old = SaveOldFiles(folder.path());
  ASSERT_TRUE(old.has_value());
  const ChildEnd end = RunInChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{5, 5};  // less than the four lines of settings
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return std::string("no limit\n");
    FakeHost host;
    Game game(host);
    ChangeSettings(game);
    const std::optional<FileError> error = SaveSettings(game, folder.path());
    return error ? error->Message() : std::string("saved");
  });
  EXPECT_TRUE(Contains(end.report, "The data file \"cfg.dat\" could not be saved")) << end.report;
  EXPECT_TRUE(Contains(end.report, "(File too large)")) << end.report;
  EXPECT_EQ(folder.Read(kSettingsFileName), old->cfgBytes);
  EXPECT_EQ(Listing(folder.path()), "cfg.dat\nhi.dat\n");
  ExpectNextStartReadsTheOldFiles(folder.path());
}

// In the child: a mount namespace of its own, so that its tiny file system is its alone and
// goes when it ends. Root may mount straight away; anyone else needs a user namespace too.
bool EnterOwnMountNamespace() {
  if (unshare(CLONE_NEWNS) != 0) {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  }
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Fills the file system of `folder` and then frees one block again, so that a save of several
// blocks runs out of space halfway.
bool FillLeavingOneBlock(const std::filesystem::path& folder) {
  constexpr off_t kBlock = 4096;
  const int descriptor = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (descriptor < 0) return false;
  const std::string block(kBlock, 'f');
  off_t size = 0;
  ssize_t written = 0;
  while ((written = write(descriptor, block.data(), block.size())) > 0) size += written;
  const bool full =
      written < 0 && errno == ENOSPC && size > kBlock && ftruncate(descriptor, size - kBlock) == 0;
  close(descriptor);
  return full;
}

TEST(FullFileSystem, OldFilesSurviveAndThePlayerIsToldWhy) {
  TempFolder folder;
  const std::filesystem::path disk = folder.path() / "disk";
  std::filesystem::create_directories(disk);
  const std::string newSettings = NewSettingsBytes();
  const ChildEnd end = RunInChild([&] {
    if (!EnterOwnMountNamespace() ||
        mount("ruvello-test", disk.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0) {
      return std::string("cannot mount\n");
    }
    const std::optional<OldFiles> old = SaveOldFiles(disk);
    if (!old) return std::string("cannot save the old files\n");
    if (!FillLeavingOneBlock(disk)) return std::string("cannot fill the file system\n");
    std::string report = ExitWithNewData(disk);
    // Only this process sees its file system, so it looks at what is left itself.
    std::filesystem::remove(disk / "filler");
    const bool hiIntact = TempFolder::ReadFile(disk / kHiScoreFileName) == old->hiBytes;
    const std::string cfg = TempFolder::ReadFile(disk / kSettingsFileName);
    report += hiIntact ? "hi.dat intact\n" : "hi.dat CHANGED\n";
    report += cfg == old->cfgBytes ? "cfg.dat intact\n"
              : cfg == newSettings ? "cfg.dat new\n"
                                   : "cfg.dat BROKEN\n";
    report += "listing:\n" + Listing(disk);
    FakeHost host;
    Game game(host);
    const bool started = StartProgram(game, disk) && game.state.hiScores[1].name == "ooo";
    report += started ? "next start reads the old files\n" : "next start FAILED\n";
    return report;
  });
  if (end.report == "cannot mount\n") {
    GTEST_SKIP() << "this machine lets no process mount a file system of its own";
  }
  ASSERT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << end.status;
  EXPECT_TRUE(end.report.starts_with("failed\n")) << end.report;
  ExpectHiDatMessage(end.report.substr(0, end.report.find("hi.dat intact")),
                     disk / kHiScoreFileName, "No space left on device");
  // The block left is room enough for the small files, which "&Exit" saves all the same.
  EXPECT_TRUE(Contains(end.report,
                       "hi.dat intact\ncfg.dat new\nlisting:\ncfg.dat\nhi.dat\nplayers.dat\n"
                       "next start reads the old files\n"))
      << end.report;
}

#endif  // the faults are made with fork, RLIMIT_FSIZE and mount, which Windows lacks

}  // namespace
}  // namespace ruvello
