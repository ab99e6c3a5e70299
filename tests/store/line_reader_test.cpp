/*
 * Checks how the first lines of a data file are read: where lines end, which encoding the bytes
 * are in, and which problem is reported when the file will not do. The tables of good and bad
 * files are written to a temporary folder and read back through ReadFirstLines, which fills a
 * vector on success and otherwise returns a FileError that knows the problem and the line. The
 * lines come out as UTF-8 whatever the file held. JoinLines, the way back to text, is checked
 * last.
 */
#include "store/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"
#include "tests/support/child_process.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace ruvello {
namespace {

using testing::RunAsPlayer;
using testing::TempFolder;

struct ReadCase {
  const char* name;
  // A std::string and not a char pointer, since a case may hold a NUL byte.
  std::string bytes;
  // How many lines to ask for; the file may hold more, and these are not read as lines.
  std::size_t count;
  std::vector<std::string> expected;
};
void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadLinesTest : public ::testing::TestWithParam<ReadCase> {};

// Compares whole vectors, so too many lines fail as surely as wrong ones.
TEST_P(ReadLinesTest, GivesTheLines) {
  TempFolder folder;
  folder.Write("data.dat", GetParam().bytes);
  std::vector<std::string> lines;
  const std::optional<FileError> error =
      ReadFirstLines(folder.path() / "data.dat", GetParam().count, lines);
  ASSERT_FALSE(error.has_value()) << error->Message();
  EXPECT_EQ(lines, GetParam().expected);
}

// A mebibyte without a line end. It would be refused as a line too long if reading went on past
// the lines asked for.
const std::string kLongTail(1 << 20, 'x');

// CRLF, LF and a lone CR each end one line, and they may be mixed. In "a\r\r\nb" the first CR ends
// "a" and the CRLF ends an empty line. A last line needs no line end, and a line of exactly
// kMaxLineBytes is still accepted.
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
        // One byte that is not UTF-8 makes the whole file Windows-1252.
        ReadCase{"Windows1252",
                 "J\xF6rg\r\n\x80\x9F\r\n\xC3\xB6\r\n",
                 3,
                 {"J\xC3\xB6rg", "\xE2\x82\xAC\xC5\xB8", "\xC3\x83\xC2\xB6"}},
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
  // A part of the message; the test also looks for the file's name and its full path.
  const char* inMessage;
};
void PrintTo(const ErrorCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// A failed read must leave no lines at all, neither those read before the problem nor what the
// caller's vector held.
TEST_P(ReadErrorTest, NamesFilePathAndProblem) {
  TempFolder folder;
  folder.Write("data.dat", GetParam().bytes);
  // Filled beforehand, so that an empty vector afterwards proves that it was cleared.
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

// A line end closes a line and does not open another: three lines that each end in CRLF count as
// 3, not 4. In the last case 2049 bytes of E9 are within the limit of 4096, but each becomes two
// bytes in UTF-8, which makes 4098.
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
                  FileProblem::LineTooLong, "line 1 is too long"},
        // Within the limit as stored, over it as UTF-8: saved back, it could not be read again.
        ErrorCase{"Windows1252LineOverTheLimitOnceRead",
                  "1\r\n" + std::string(kMaxLineBytes / 2 + 1, '\xE9') + "\r\n", 2,
                  FileProblem::LineTooLong, "line 2 is too long"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadFirstLines, BinaryGarbageIsTextOrALineTooLong) {
  // Bytes of every value in a fixed pseudo-random order.
  std::string garbage;
  // The seed is fixed, so the bytes are the same at each run; unsigned arithmetic wraps around
  // without undefined behaviour.
  unsigned state = 12345;
  for (int i = 0; i < 200000; ++i) {
    state = state * 1103515245u + 12345u;
    // Takes the byte from bits 16 to 23, since the lowest bits of such a generator repeat after
    // short periods.
    garbage += static_cast<char>(state >> 16);
  }
  TempFolder folder;
  folder.Write("garbage.dat", garbage);
  std::vector<std::string> lines;
  // Among 200000 mixed bytes there are line ends enough for 200 short lines, so the garbage is
  // read as text without complaint.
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
  // The name exists but is a folder, which must be told apart from a missing file.
  std::filesystem::create_directory(folder.path() / "cfg.dat");
  std::vector<std::string> lines;
  const std::optional<FileError> error = ReadFirstLines(folder.path() / "cfg.dat", 4, lines);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->problem, FileProblem::NotAFile);
}

#ifndef _WIN32  // file modes do not forbid reading on Windows
TEST(ReadFirstLines, UnreadableFile) {
  TempFolder folder;
  folder.Write("cfg.dat", "1\r\n1\r\n2\r\n2\r\n");
  // Mode 0 takes away all rights to the file. The read then runs through RunAsPlayer, because a
  // test run by root could read the file all the same.
  ASSERT_EQ(chmod((folder.path() / "cfg.dat").c_str(), 0), 0);
  const std::string report = RunAsPlayer(folder.path(), [&] {
    std::vector<std::string> lines;
    const std::optional<FileError> error = ReadFirstLines(folder.path() / "cfg.dat", 4, lines);
    // Had the read succeeded, the report would give the number of lines, and the failed check
    // below would print it.
    return error ? error->Message() : std::to_string(lines.size()) + " lines read";
  });
  EXPECT_NE(report.find("could not be loaded: the file cannot be read (Permission denied)"),
            std::string::npos)
      << report;
}
#endif

// An empty string still yields a line of its own, while no lines at all yield an empty text
// without a line end.
TEST(JoinLines, EndsEveryLineWithCrlf) {
  EXPECT_EQ(JoinLines({"1", "", "ABC"}), "1\r\n\r\nABC\r\n");
  EXPECT_EQ(JoinLines({}), "");
}

}  // namespace
}  // namespace ruvello
