/*
 * Follows the hi-score table along its path: read from hi.dat, held in the game state, shown in
 * the list window and the top ten, reset, and written back. HiScoreFile builds a full file in
 * which row 1 carries the case under test, while the numbered rows below it reveal a line that
 * slipped. Tests put exact bytes into a temporary folder, load them with LoadHiScores and compare
 * rows through PointsText, because points that are no number rank as zero yet are written back as
 * text. A refused file must leave the table in memory untouched.
 */
#include "store/hiscores.h"
#include "flow/hi_score_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "store/line_reader.h"
#include "temp_folder.h"
#include "tests/support/game_fixture.h"
#include "view/hi_score_list.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

using testing::CrlfLines;
using testing::TempFolder;

// The lines of a hi.dat whose rows are ("<points of r>", "<name of r>") for r = 1..100, with
// row 1 replaced by `first`.
std::string HiScoreFile(const std::string& firstPoints, const std::string& firstName) {
  // The file has two lines for each row, points and then name, so 100 rows make the 200 lines a
  // load needs. Points fall as the row number rises: row 2 gets "998" and "N2", row 100 gets "900"
  // and "N100".
  std::vector<std::string> lines = {firstPoints, firstName};
  for (int row = 2; row <= kHiScoreRows; ++row) {
    lines.push_back(std::to_string(1000 - row));
    lines.push_back("N" + std::to_string(row));
  }
  return CrlfLines(lines);
}

// GoogleTest builds a new fixture for each test, so each one starts with its own folder. The game,
// windows and host used below come from GameTest.
class HiScoresTest : public testing::GameTest {
 protected:
  TempFolder folder;
};

// The two list forms differ only in their tabs: AsOpened puts one before the name and one before
// the points, AfterReset has the same blanks without them.
TEST_F(HiScoresTest, LineFormats) {
  game.state.hiScores = DesignedHiScoreTable();
  // Rows are counted from 1, so index 1 is the best score and index 100 the last.
  game.state.hiScores[1] = {250, "Bo"};
  const HiScoreTable& rows = game.state.hiScores;
  EXPECT_EQ(HiScoreListLine(rows, 1, HiScoreListForm::AsOpened), "1      \tBo    \t250");
  EXPECT_EQ(HiScoreListLine(rows, 100, HiScoreListForm::AsOpened), "100      \tABC    \t000");
  EXPECT_EQ(HiScoreListLine(rows, 1, HiScoreListForm::AfterReset), "1      Bo    250");
  EXPECT_EQ(HiScoreListLine(rows, 100, HiScoreListForm::AfterReset), "100      ABC    000");

  // TopTenOf returns a list counted from 0, so its element 0 is table row 1, whereas TopTenLine
  // takes the row number itself. Without a spacing argument, one blank parts name and points.
  EXPECT_EQ(TopTenOf(game.state)[0], "Bo 250");
  for (int panel = 1; panel < kTopTenRows; ++panel) {
    EXPECT_EQ(TopTenOf(game.state)[panel], "ABC 000");
  }
  EXPECT_EQ(TopTenLine(game.state, 1, TopTenSpacing::FourBlanks), "Bo    250");
  EXPECT_EQ(TopTenLine(game.state, 10, TopTenSpacing::FourBlanks), "ABC    000");
}

TEST_F(HiScoresTest, ListShowsTheTableAsItWasWhenOpened) {
  // The file's "000" is read as the number 0, so the opened list shows "0", not the "000" of the
  // designed table.
  folder.Write("hi.dat", HiScoreFile("000", "ABC"));
  ASSERT_FALSE(LoadHiScores(game.state, folder.path()).has_value());
  ShowHiScoreList(windows, game.state);
  // A reference, so it follows the window as it closes and opens again; `list` is a copy and has
  // to be fetched anew.
  const HiScoreListWindowModel& window = windows.hiScoreListWindow;
  std::vector<std::string> list = HiScoreListLines(window);
  EXPECT_TRUE(window.visible);
  ASSERT_EQ(list.size(), 100U);
  EXPECT_EQ(list[0], "1      \tABC    \t0");
  EXPECT_EQ(list[1], "2      \tN2    \t998");
  EXPECT_EQ(list[99], "100      \tN100    \t900");

  // A later change shows only when the list is opened again.
  game.state.hiScores[1] = {321, "Al"};
  // The lines come from what the window took over at opening, not from the game state, so the row
  // just changed is not seen yet.
  EXPECT_EQ(HiScoreListLines(window)[0], "1      \tABC    \t0");
  CloseHiScoreList(windows);
  EXPECT_FALSE(window.visible);
  EXPECT_TRUE(windows.mainWindow.visible);
  ShowHiScoreList(windows, game.state);
  list = HiScoreListLines(window);
  EXPECT_EQ(list[0], "1      \tAl    \t321");
}

TEST_F(HiScoresTest, ResetWritesTheDesignedTableAndItsForms) {
  folder.Write("hi.dat", HiScoreFile("250", "Bo"));
  ASSERT_FALSE(LoadHiScores(game.state, folder.path()).has_value());
  ShowHiScoreList(windows, game.state);
  // The reset asks the host first; this answer lets it go ahead.
  host.onConfirmResetHiScores = [] { return true; };
  ASSERT_TRUE(ResetHiScores(game));
  // Must follow ResetHiScores: the window still holds the rows it was opened with until it is
  // filled from the reset table.
  ShowResetHiScores(windows, game.state);
  const std::vector<std::string> list = HiScoreListLines(windows.hiScoreListWindow);
  ASSERT_EQ(list.size(), 100U);
  for (int row = 1; row <= kHiScoreRows; ++row) {
    EXPECT_EQ(PointsText(game.state.hiScores[row]), "000");
    EXPECT_EQ(game.state.hiScores[row].name, "ABC");
    EXPECT_EQ(list[row - 1], std::to_string(row) + "      ABC    000");
  }
  // The spacing is taken from the main window as the reset left it, which gives four blanks here
  // instead of the usual one.
  for (const std::string& line :
       TopTenOf(game.state, TopTenSpacingOf(windows.mainWindow, game.state))) {
    EXPECT_EQ(line, "ABC    000");
  }
  EXPECT_EQ(folder.Read("hi.dat"), HiScoreFile("250", "Bo")) << "the file waits for Exit";

  // Saved, the reset table is the shipped initial file; loaded again, its points read "0".
  ASSERT_FALSE(SaveHiScores(game.state, folder.path()).has_value());
  // Compared byte for byte, so the saved points must still be "000" and not "0".
  EXPECT_EQ(folder.Read("hi.dat"), TempFolder::ReadFile(RUVELLO_DEFAULTS_DIR "/hi.dat"));
  ASSERT_FALSE(LoadHiScores(game.state, folder.path()).has_value());
  EXPECT_EQ(TopTenLine(game.state, 1), "ABC 0");
}

// No blanks are trimmed at this level, so " 7 " counts as text, ranks as 0 and is written back
// with its blanks. A number too large for 64 bits is held at the largest value:
// 9223372036854775808, one more than fits, becomes 9223372036854775807. Leading zeros and a plus
// sign are not kept, as "+7" comes back as "7".
TEST(RowFromText, WholeNumbersRankAsThemselvesOtherTextsAsZeroAndAreKept) {
  const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
  const struct {
    const char* points;
    std::int64_t value;
    const char* written;  // how the row writes its points again
  } cases[] = {{"000", 0, "0"},
               {"250", 250, "250"},
               {"-3", -3, "-3"},
               {"+7", 7, "7"},
               {" 7 ", 0, " 7 "},
               {"", 0, ""},
               {"abc", 0, "abc"},
               {"12.5", 0, "12.5"},
               {"1e3", 0, "1e3"},
               {"7x", 0, "7x"},
               {"-", 0, "-"},
               {"99999999999999999999999", largest, "9223372036854775807"},
               {"999999999999999999", 999'999'999'999'999'999, "999999999999999999"},
               {"0000000000000000001", 1, "1"},
               {"9223372036854775808", largest, "9223372036854775807"}};
  for (const auto& c : cases) {
    const HiScoreRow row = RowFromText(c.points, "Al");
    EXPECT_EQ(row.points, c.value) << '"' << c.points << '"';
    EXPECT_EQ(PointsText(row), c.written) << '"' << c.points << '"';
    EXPECT_EQ(row.name, "Al");
  }
}

// The two lines given to row 1 of the file, followed by the points text and the name expected
// after loading.
struct LoadCase {
  const char* name;
  const char* pointsLine;
  const char* nameLine;
  const char* points;
  const char* playerName;
};
// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* out) {
  *out << c.name;
}

class LoadValueTest : public ::testing::TestWithParam<LoadCase> {};

// An empty points or name line still takes up its place. Were it skipped, every later row would
// shift by one line and the loop over rows 2 to 100 would fail.
TEST_P(LoadValueTest, ReadsRowOneAndKeepsTheOthersInPlace) {
  TempFolder folder;
  folder.Write("hi.dat", HiScoreFile(GetParam().pointsLine, GetParam().nameLine));
  GameState state;
  const std::optional<FileError> error = LoadHiScores(state, folder.path());
  ASSERT_FALSE(error.has_value()) << error->Message();
  EXPECT_EQ(PointsText(state.hiScores[1]), GetParam().points);
  EXPECT_EQ(state.hiScores[1].name, GetParam().playerName);
  for (int row = 2; row <= kHiScoreRows; ++row) {
    EXPECT_EQ(PointsText(state.hiScores[row]), std::to_string(1000 - row));
    EXPECT_EQ(state.hiScores[row].name, "N" + std::to_string(row));
  }
}

// LoadHiScores drops blanks at the ends of a line before reading it, so "  250 \t" is the number
// 250, while blanks inside a name stay. Only the points line is read as a number: "0042" becomes
// "42" but the name "007" is kept. The 18-digit cases are the longest numbers a load accepts.
INSTANTIATE_TEST_SUITE_P(
    Values, LoadValueTest,
    ::testing::Values(
        LoadCase{"ResetRow", "000", "ABC", "0", "ABC"},
        LoadCase{"BlanksDropped", "  250 \t", " Bo ", "250", "Bo"},
        LoadCase{"NameThatLooksLikeANumber", "0042", "007", "42", "007"},
        LoadCase{"Comma", "+7", "a,b", "7", "a,b"},
        LoadCase{"Quotes", "-3", "\"q\"", "-3", "\"q\""},
        LoadCase{"InnerBlank", "12.5", "A B", "12.5", "A B"},
        LoadCase{"TextPointsAndEmptyName", "abc", "", "abc", ""},
        LoadCase{"EmptyPoints", "", "\tZ\t", "", "Z"},
        LoadCase{"Largest32BitNumber", "2147483647", "x", "2147483647", "x"},
        LoadCase{"Smallest32BitNumber", "-2147483648", "x", "-2147483648", "x"},
        LoadCase{"Beyond32Bits", "3000000000", "x", "3000000000", "x"},
        LoadCase{"Largest18Digits", "999999999999999999", "x", "999999999999999999", "x"},
        LoadCase{"Smallest18Digits", "-999999999999999999", "x", "-999999999999999999", "x"},
        LoadCase{"Utf8Name", "5", "J\xC3\xB6n", "5", "J\xC3\xB6n"}),
    [](const auto& info) { return std::string(info.param.name); });

// `inMessage` is a piece the error message must contain; it is empty where the file is expected to
// load.
struct BadFileCase {
  const char* name;
  std::string bytes;
  std::optional<FileProblem> problem;  // none: the file is read
  const char* inMessage;
};
void PrintTo(const BadFileCase& c, std::ostream* out) {
  *out << c.name;
}

class BadHiScoreFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadHiScoreFileTest, ReadsOrRefusesLeavingTheTableAsItWas) {
  TempFolder folder;
  folder.Write("hi.dat", GetParam().bytes);
  GameState state;
  // A marker row: it must be gone after a successful load and still be there after a refused one.
  state.hiScores[1] = {77, "Old"};
  const std::optional<FileError> error = LoadHiScores(state, folder.path());
  if (!GetParam().problem) {
    ASSERT_FALSE(error.has_value()) << error->Message();
    EXPECT_NE(state.hiScores[1].name, "Old");
    // Leaves before `problem` is dereferenced below, as it is empty for files that load.
    return;
  }
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->problem, *GetParam().problem);
  const std::string message = error->Message();
  EXPECT_NE(message.find("\"hi.dat\""), std::string::npos) << message;
  EXPECT_NE(message.find(PathText(folder.path() / "hi.dat")), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().inMessage), std::string::npos) << message;
  EXPECT_EQ(state.hiScores[1].name, "Old");
}

// Each line of `text`, the last included, must end in CRLF, since `at` moves past the pair just
// found. With "\n", the text "1\r\nA\r\n" gives "1\n" and then "A\n", and stops when `at` reaches
// 6, the size.
std::string WithLineEnds(const std::string& text, const std::string& lineEnd) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    out += text.substr(at, end - at) + lineEnd;
    at = end + 2;
  }
  return out;
}

std::string Lines199() {
  std::string text = HiScoreFile("1", "A");
  return text.substr(0, text.size() - std::string("N100\r\n").size());
}

// The bytes run through 1 to 251, so there is no NUL among them. Taking out CR and LF leaves at
// least 9920 bytes without a line end, which the reader meets as one overlong first line.
std::string Garbage() {
  std::string bytes;
  for (int i = 0; i < 10000; ++i) bytes += static_cast<char>((i * 7919) % 251 + 1);
  std::erase_if(bytes, [](char c) { return c == '\r' || c == '\n'; });
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadHiScoreFileTest,
    ::testing::Values(
        BadFileCase{"Empty", "", FileProblem::TooShort, "empty; it needs 200 lines"},
        BadFileCase{"Lines199", Lines199(), FileProblem::TooShort,
                    "has only 199 lines and needs 200"},
        BadFileCase{"BinaryGarbage", Garbage(), FileProblem::LineTooLong, "line 1 is too long"},
        BadFileCase{"OneMebibyteName", "1\r\n" + std::string(1 << 20, 'n') + "\r\n",
                    FileProblem::LineTooLong, "line 2 is too long"},
        BadFileCase{"PointsOf19Digits", HiScoreFile("1000000000000000000", "Big"),
                    FileProblem::NumberTooLarge, "line 1 holds a number too large"},
        BadFileCase{"HugeNegativePoints", HiScoreFile("-" + std::string(4000, '9'), "Big"),
                    FileProblem::NumberTooLarge, "line 1"},
        BadFileCase{"LoneCrLineEnds", WithLineEnds(HiScoreFile("1", "A"), "\r"), std::nullopt, ""},
        BadFileCase{"LfOnly", WithLineEnds(HiScoreFile("1", "A"), "\n"), std::nullopt, ""},
        BadFileCase{"ExtraLinesIgnored",
                    HiScoreFile("1", "A") + "junk\r\n" + std::string(1 << 20, 'j'), std::nullopt,
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadHiScores, MissingFile) {
  TempFolder folder;
  GameState state;
  const std::optional<FileError> error = LoadHiScores(state, folder.path());
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->problem, FileProblem::Missing);
  EXPECT_NE(error->Message().find("\"hi.dat\" could not be loaded: the file is missing"),
            std::string::npos);
}

// Each line is read in its own encoding and saved back as it was read: one line of an older
// Windows program's among UTF-8 ones spoils none of the others, not even after a game moved the
// rows.
TEST(LoadHiScores, EachLineKeepsItsOwnEncoding) {
  // The bytes FF FE are not valid UTF-8, so this line has to be read as Windows-1252; in memory
  // each name is UTF-8.
  std::vector<std::string> lines = {"500", "\xFF\xFE"};  // Windows-1252 "ÿþ"
  for (int row = 2; row <= kHiScoreRows; ++row) {
    lines.push_back(std::to_string(400 - row));
    lines.push_back(row == 2 ? "J\xF6n" : "Zo\xC3\xAB");  // Windows-1252 "Jön", UTF-8 "Zoë"
  }
  TempFolder folder;
  folder.Write("hi.dat", CrlfLines(lines));
  GameState state;
  ASSERT_FALSE(LoadHiScores(state, folder.path()).has_value());
  EXPECT_EQ(state.hiScores[1].name, "\xC3\xBF\xC3\xBE");
  EXPECT_EQ(state.hiScores[2].name, "J\xC3\xB6n");
  for (int row = 3; row <= kHiScoreRows; ++row) EXPECT_EQ(state.hiScores[row].name, "Zo\xC3\xAB");

  // A new best moves every row down one place, and the last one off the list.
  for (int row = kHiScoreRows; row >= 2; --row) state.hiScores[row] = state.hiScores[row - 1];
  state.hiScores[1] = {900, "Zo\xC3\xAB"};
  ASSERT_FALSE(SaveHiScores(state, folder.path()).has_value());
  std::vector<std::string> saved = {"900", "Zo\xC3\xAB"};
  // Leaves out the last two lines, the points and name of the row pushed off the list. The two new
  // lines and the 198 old ones make 200 again.
  saved.insert(saved.end(), lines.begin(), lines.end() - 2);
  EXPECT_EQ(folder.Read("hi.dat"), CrlfLines(saved));
}

TEST(HiScoreFile, SaveLoadSaveRoundTrip) {
  GameState written;
  const char* names[] = {"a,b", "\"q\"", "A B", "007", "J\xC3\xB6n", "D1", "", "x'y"};
  for (int row = 1; row <= kHiScoreRows; ++row) {
    // Names repeat every eight rows, starting with index 1 for row 1, so row 8 gets "a,b" and row
    // 6 the empty name.
    written.hiScores[row] = {5000 - 37 * row, names[row % 8]};
  }
  // The largest points a file may hold; one more would have 19 digits and be refused on loading.
  written.hiScores[1].points = 999'999'999'999'999'999;
  written.hiScores[2].points = 3'000'000'000;
  written.hiScores[100].points = -5;
  written.hiScores[50] = {0, "x", "n/a"};  // points that are no number come back as they were
  TempFolder folder;
  ASSERT_FALSE(SaveHiScores(written, folder.path()).has_value());
  const std::string firstBytes = folder.Read("hi.dat");
  EXPECT_TRUE(firstBytes.starts_with(CrlfLines({"999999999999999999", "\"q\"", "3000000000"})));

  GameState loaded;
  ASSERT_FALSE(LoadHiScores(loaded, folder.path()).has_value());
  // Row 50 ranks as 0 between 3187 and 3113, so this also shows that loading keeps the file's
  // order and does not sort.
  EXPECT_EQ(loaded.hiScores, written.hiScores);
  ASSERT_FALSE(SaveHiScores(loaded, folder.path()).has_value());
  // cppcheck-suppress knownConditionTrueFalse ; each Read sees the file as it is then
  EXPECT_EQ(folder.Read("hi.dat"), firstBytes);
}

// The shipped file writes "000", which loads as a number and therefore reads "0" here.
TEST(HiScoreFile, ShippedDefaultIsTheDesignedTable) {
  GameState state;
  ASSERT_FALSE(LoadHiScores(state, RUVELLO_DEFAULTS_DIR).has_value());
  for (int row = 1; row <= kHiScoreRows; ++row) {
    EXPECT_EQ(PointsText(state.hiScores[row]), "0");
    EXPECT_EQ(state.hiScores[row].name, "ABC");
  }
}

}  // namespace
}  // namespace ruvello
