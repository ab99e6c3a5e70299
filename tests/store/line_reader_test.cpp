/*
 * Writes files of chosen bytes into a fresh temporary folder, reads their first lines with
 * ReadFirstLines and compares either the lines or the FileError that comes back. Two tables of
 * cases drive the parameterised fixtures, one for reads that succeed and one for reads that fail;
 * single tests cover names with nothing readable behind them. Reads that might block or that
 * depend on file modes may run in a child process, so they return their outcome as text and the
 * assertions stay in the test process.
 */
#include "store/line_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "tests/store/non_regular_files.h"
#include "tests/support/child_process.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace ruvello {
namespace {

using testing::RunAsPlayer;
using testing::TempFolder;
#ifndef _WIN32
using testing::MakeDeviceNode;
using testing::MakeFifo;
using testing::MakeSocket;
using testing::WithinSeconds;
#endif

struct ReadCase {
  const char* name;
  std::string bytes;
  std::size_t count;
  std::vector<std::string> expected;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct's raw bytes would be dumped.
void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadLinesTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadLinesTest, GivesTheLines) {
  TempFolder folder;
  folder.Write("data.dat", GetParam().bytes);
  std::vector<std::string> lines;
  const std::optional<FileError> error =
      ReadFirstLines(folder.path() / "data.dat", GetParam().count, lines);
  ASSERT_FALSE(error.has_value()) << error->Message();
  EXPECT_EQ(lines, GetParam().expected);
}

// One mebibyte with no line end, well over the line limit. Placed after two short lines it shows
// that reading stops at the count: going on to a third line would give LineTooLong instead of
// success.
const std::string kLongTail(1 << 20, 'x');

// CRLF, a lone LF and a lone CR each end one line, with CRLF taken as a pair. So a, CR, CR, LF, b
// gives "a", an empty line ended by the CRLF, and "b". The last line needs no line end, and a line
// of exactly kMaxLineBytes, its line end not counted, still fits.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, ReadLinesTest,
    ::testing::Values(ReadCase{"Crlf", "1\r\n0\r\n", 2, {"1", "0"}},
                      ReadCase{"LfOnly", "1\n0\n", 2, {"1", "0"}},
                      ReadCase{"LoneCr", "1\r0\r", 2, {"1", "0"}},
                      ReadCase{"Mixed", "a\r\nb\nc\rd", 4, {"a", "b", "c", "d"}},
                      ReadCase{"NoLastLineEnd", "1\r\n0", 2, {"1", "0"}},
                      ReadCase{"EmptyLinesCount", "\r\n\n\r\r\n", 4, {"", "", "", ""}},
                      ReadCase{"CrCrLfIsTwoLineEnds", "a\r\r\nb", 3, {"a", "", "b"}},
                      ReadCase{"BlanksKept", "  a b \t\r\n", 1, {"  a b \t"}},
                      ReadCase{"StopsAfterTheLinesNeeded", "1\r\n2\r\n" + kLongTail, 2, {"1", "2"}},
                      ReadCase{"LineOfExactlyTheLimit",
                               std::string(kMaxLineBytes, 'y') + "\r\n",
                               1,
                               {std::string(kMaxLineBytes, 'y')}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Encodings, ReadLinesTest,
    ::testing::Values(
        ReadCase{"Utf8Kept", "J\xC3\xB6rg\r\n\xE2\x82\xAC\r\n", 2, {"J\xC3\xB6rg", "\xE2\x82\xAC"}},
        ReadCase{"Utf8ByteOrderMarkDropped",
                 "\xEF\xBB\xBF"
                 "1\r\n",
                 1,
                 {"1"}},
        ReadCase{"EveryLeadingByteOrderMarkDropped",
                 "\xEF\xBB\xBF\xEF\xBB\xBF"
                 "1\r\n\xEF\xBB\xBF\r\n",
                 2,
                 {"1", "\xEF\xBB\xBF"}},
        // A line that is not UTF-8 is Windows-1252; the UTF-8 lines beside it stay as they are.
        ReadCase{"Windows1252LineByLine",
                 "J\xF6rg\r\n\x80\x9F\r\n\xC3\xB6\r\n",
                 3,
                 {"J\xC3\xB6rg", "\xE2\x82\xAC\xC5\xB8", "\xC3\xB6"}},
        // Blanks before a mark go with it, so that no text begins with one once trimmed.
        ReadCase{"BlanksBeforeByteOrderMarks",
                 " \xEF\xBB\xBF\t\xEF\xBB\xBF 5\r\n \xEF\xBB\xBF\r\n",
                 2,
                 {" 5", " \xEF\xBB\xBF"}},
        ReadCase{"ByteOrderMarkBeforeWindows1252",
                 "\xEF\xBB\xBF"
                 "J\xF6rg\r\n",
                 1,
                 {"J\xC3\xB6rg"}},
        // The limit is on the bytes as stored: the text may grow, since it is saved as it was.
        ReadCase{"Windows1252LineOfTheLimitGrowsOnceRead",
                 std::string(kMaxLineBytes, '\xE9') + "\r\n",
                 1,
                 {[] {
                   // The single byte E9 becomes the two bytes C3 A9, so a line of 4096 stored
                   // bytes is expected back as 8192.
                   std::string text;
                   for (std::size_t i = 0; i < kMaxLineBytes; ++i) text += "\xC3\xA9";
                   return text;
                 }()}},
        ReadCase{"Windows1252UnassignedByteKeepsItsValue", "\x81\r\n", 1, {"\xC2\x81"}},
        ReadCase{"OverlongUtf8IsNotUtf8", "\xC0\xAF\r\n", 1, {"\xC3\x80\xC2\xAF"}},
        ReadCase{"SurrogateIsNotUtf8", "\xED\xA0\x80\r\n", 1, {"\xC3\xAD\xC2\xA0\xE2\x82\xAC"}},
        ReadCase{"TruncatedUtf8IsNotUtf8", "\xE2\x82\r\n", 1, {"\xC3\xA2\xE2\x80\x9A"}},
        ReadCase{"NulBytesAreText", std::string("a\0b\r\n", 5), 1, {std::string("a\0b", 3)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
  const char* name;
  std::string bytes;
  std::size_t count;
  FileProblem problem;
  // Only a part of the message, since the whole of it also holds the folder's path, which differs
  // on each run.
  const char* inMessage;
};
void PrintTo(const ErrorCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ReadErrorTest, NamesFilePathAndProblem) {
  TempFolder folder;
  folder.Write("data.dat", GetParam().bytes);
  // Starts out filled so that the check below proves that a failed read empties the vector.
  std::vector<std::string> lines{"left over"};
  const std::optional<FileError> error =
      ReadFirstLines(folder.path() / "data.dat", GetParam().count, lines);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->problem, GetParam().problem);
  EXPECT_TRUE(lines.empty());
  const std::string message = error->Message();
  EXPECT_NE(message.find("\"data.dat\""), std::string::npos) << message;
  EXPECT_NE(message.find(PathText(folder.path() / "data.dat")), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().inMessage), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, ReadErrorTest,
    ::testing::Values(
        ErrorCase{"Empty", "", 4, FileProblem::TooShort, "empty; it needs 4 lines"},
        ErrorCase{"OneLineShort", "1\r\n1\r\n2\r\n", 4, FileProblem::TooShort,
                  "has only 3 lines and needs 4"},
        ErrorCase{"LoneLineEnd", "\r\n", 2, FileProblem::TooShort, "has only 1 line and needs 2"},
        ErrorCase{"LineOneByteOverTheLimit", "1\r\n" + std::string(kMaxLineBytes + 1, 'y'), 2,
                  FileProblem::LineTooLong, "line 2 is too long (more than 4096 bytes)"},
        ErrorCase{"OneMebibyteLine", std::string(1 << 20, 'z') + "\r\n", 1,
                  FileProblem::LineTooLong, "line 1 is too long"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two byte values in 256 end a line, so a line end comes about every 128 bytes and 200 lines need
// only some 26,000 of the 200,000 bytes.
TEST(ReadFirstLines, BinaryGarbageIsTextOrALineTooLong) {
  // Bytes of every value in a fixed pseudo-random order.
  std::string garbage;
  unsigned state = 12345;
  for (int i = 0; i < 200000; ++i) {
    // The sequence relies on unsigned overflow wrapping. The byte comes from the higher bits
    // because the low bits of such a generator repeat after short periods.
    state = state * 1103515245u + 12345u;
    garbage += static_cast<char>(state >> 16);
  }
  TempFolder folder;
  folder.Write("garbage.dat", garbage);
  std::vector<std::string> lines;
  EXPECT_FALSE(ReadFirstLines(folder.path() / "garbage.dat", 200, lines).has_value());
  EXPECT_EQ(lines.size(), 200U);

  std::erase_if(garbage, [](char c) { return c == '\r' || c == '\n'; });
  folder.Write("endless.dat", garbage);
  const std::optional<FileError> error = ReadFirstLines(folder.path() / "endless.dat", 200, lines);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->problem, FileProblem::LineTooLong);
  EXPECT_EQ(error->line, 1U);
}

TEST(ReadFirstLines, MissingFile) {
  TempFolder folder;
  std::vector<std::string> lines;
  const std::optional<FileError> error = ReadFirstLines(folder.path() / "cfg.dat", 4, lines);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->problem, FileProblem::Missing);
  EXPECT_NE(error->Message().find("could not be loaded: the file is missing"), std::string::npos)
      << error->Message();
}

TEST(ReadFirstLines, FolderInPlaceOfTheFile) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "cfg.dat");
  std::vector<std::string> lines;
  const std::optional<FileError> error = ReadFirstLines(folder.path() / "cfg.dat", 4, lines);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->problem, FileProblem::NotAFile);
  EXPECT_NE(error->Message().find("could not be loaded: it is a folder, not a file."),
            std::string::npos)
      << error->Message();
}

#ifndef _WIN32
// Whatever stands at the name, the read says what it is at once and never waits on it.
TEST(ReadFirstLines, NamesWhatIsNoFileAndNeverWaits) {
  struct Case {
    const char* name;
    std::function<bool(const std::filesystem::path& file, const TempFolder& folder)> make;
    // Built from the folder because link targets are reported with their full path, which is new
    // for each case.
    std::function<std::string(const TempFolder& folder)> problem;
  };
  const Case cases[] = {
      {"Fifo", [](const auto& file, const auto&) { return MakeFifo(file); },
       [](const auto&) { return "it is a named pipe (FIFO), not a file"; }},
      {"LinkToAFifo",
       [](const auto& file, const auto& folder) {
         // A symbolic link may be made before its target. This one is relative, so it is resolved
         // from the link's own folder, and the message is expected to show the resulting full
         // path.
         std::filesystem::create_symlink("pipe", file);
         return MakeFifo(folder.path() / "pipe");
       },
       [](const auto& folder) {
         return "it is a link to " + PathText(folder.path() / "pipe") +
                ", which is a named pipe (FIFO), not a file";
       }},
      {"LinkToADevice",
       [](const auto& file, const auto& folder) {
         std::filesystem::create_symlink(folder.path() / "node", file);
         return MakeDeviceNode(folder.path() / "node");
       },
       [](const auto& folder) {
         // MakeDeviceNode may leave a link to /dev/null instead of a node. The chain is then
         // hi.dat to node to /dev/null, and the message names its last target.
         return "it is a link to " +
                PathText(std::filesystem::is_symlink(folder.path() / "node")
                             ? std::filesystem::path("/dev/null")
                             : folder.path() / "node") +
                ", which is a device, not a file";
       }},
      {"Socket", [](const auto& file, const auto&) { return MakeSocket(file); },
       [](const auto&) { return "it is a socket, not a file"; }},
      {"LinkToNothing",
       [](const auto& file, const auto&) {
         std::filesystem::create_symlink("gone.dat", file);
         return true;
       },
       [](const auto& folder) {
         return "it is a link to " + PathText(folder.path() / "gone.dat") +
                ", which does not exist";
       }},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "hi.dat";
    ASSERT_TRUE(c.make(file, folder)) << c.name;
    // The lines read vanish with the child, and only the returned text comes back. A read still
    // waiting after 5 seconds gives "killed", which fails the comparison below.
    const std::string report = WithinSeconds(5, [&] {
      std::vector<std::string> lines;
      const std::optional<FileError> error = ReadFirstLines(file, 200, lines);
      return error ? error->Message() : "read";
    });
    EXPECT_EQ(report, "The data file \"hi.dat\" could not be loaded: " + c.problem(folder) +
                          ".\nFull path: " + PathText(file))
        << c.name;
  }
}
#endif

#ifndef _WIN32  // file modes do not forbid reading on Windows
TEST(ReadFirstLines, UnreadableFile) {
  TempFolder folder;
  folder.Write("cfg.dat", "1\r\n1\r\n2\r\n2\r\n");
  // Mode 0 denies reading even to the owner, which matters because RunAsPlayer, when run as root,
  // first makes the reading user the owner.
  ASSERT_EQ(chmod((folder.path() / "cfg.dat").c_str(), 0), 0);
  const std::string report = RunAsPlayer(folder.path(), [&] {
    std::vector<std::string> lines;
    const std::optional<FileError> error = ReadFirstLines(folder.path() / "cfg.dat", 4, lines);
    return error ? error->Message() : std::to_string(lines.size()) + " lines read";
  });
  EXPECT_NE(report.find("could not be loaded: the file cannot be read (Permission denied)"),
            std::string::npos)
      << report;
}
#endif

// The last line gets a CRLF too, and no lines give empty text rather than a single line end.
TEST(JoinLines, EndsEveryLineWithCrlf) {
  EXPECT_EQ(JoinLines({"1", "", "ABC"}), "1\r\n\r\nABC\r\n");
  EXPECT_EQ(JoinLines({}), "");
}

}  // namespace
}  // namespace ruvello
