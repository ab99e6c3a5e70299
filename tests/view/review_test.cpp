// The review window's contents: each seat's decisions as lines, the players' own seats first,
// the sums in words, the costliest decisions marked on the course, and the page "Save..." writes.
#include "view/review.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "game/state.h"
#include "tests/support/computer_game.h"
#include "tests/view/comma_language.h"
#include "view/windows.h"

namespace ruvello {
namespace {

// A whole game of two classic computer seats, seat `seat` then named `name` (so a person's).
GameState GameOf(const std::string& name, std::size_t seat = 1) {
  GameState state;
  state.record = ComputerGameRecord(7, 2);
  // Seats count from 1 and names from 0. Only the name changes; the recorded moves stay the
  // computer's.
  state.record.setup.names[seat - 1] = name;
  return state;
}

// Counts overlapping matches too, as the search goes on one character after each find: "aa" is in
// "aaa" twice.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(Review, EachSeatsDecisionsAndSumsThePlayersOwnFirst) {
  const GameState state = GameOf("Eva", 2);
  Windows windows;
  ASSERT_TRUE(ReviewOffered(state));
  OpenReview(windows, state);
  // A reference into windows, so the checks after ShowReviewOf and CloseReview see what those
  // calls changed.
  const ReviewWindowModel& review = windows.reviewWindow;
  EXPECT_TRUE(review.visible);
  ASSERT_EQ(review.seats.size(), 2U);
  // Eva sits second in the record but comes first here, because D1 is a computer's name.
  EXPECT_EQ(review.seats[0].name, "Eva");
  EXPECT_EQ(review.seats[1].name, "D1");
  for (const ReviewedSeat& seat : review.seats) {
    SCOPED_TRACE(seat.name);
    EXPECT_GE(seat.lines.size(), 20U);
    EXPECT_NE(seat.summary.find(" decisions, "), std::string::npos) << seat.summary;
    EXPECT_NE(seat.summary.find(": Total sum "), std::string::npos) << seat.summary;
    EXPECT_LE(seat.marks.size(), 3U);
    std::size_t marked = 0;
    for (const ReviewLine& line : seat.lines) {
      if (line.verdict == "best") {
        EXPECT_EQ(line.best, "") << "nothing to say against it";
        EXPECT_EQ(line.cost, "");
      } else {
        EXPECT_NE(line.best, line.made);
      }
      if (line.markedOnTheCourse) {
        ++marked;
        // The cost is stored as text and is read back as a number here. By the legend, a decision
        // under 1 point is still good, so none of those is marked.
        EXPECT_GE(std::stod(line.cost), 1.0);
      }
    }
    EXPECT_EQ(marked, seat.marks.size());
    // Marks are indexes into the course, so each must lie inside it.
    for (const std::size_t mark : seat.marks) EXPECT_LT(mark, seat.course.size());
  }
  // Seats shown count from 0, so 1 is the second seat. Asking for 2 must leave the choice as it
  // was.
  ShowReviewOf(windows.reviewWindow, 1);
  EXPECT_EQ(review.seatShown, 1U);
  ShowReviewOf(windows.reviewWindow, 2);
  EXPECT_EQ(review.seatShown, 1U) << "no third seat";
  CloseReview(windows);
  EXPECT_FALSE(review.visible);
}

TEST(Review, AGameInProgressUpToNow) {
  GameState state;
  EXPECT_FALSE(ReviewOffered(state)) << "no game yet";
  // Eva throws six 6s, holding none, and enters them at once for 6 x 6 = 36. Bo has not thrown
  // yet.
  state.record = {{{"Eva", "Bo"}, ComputerLevel::Classic, true},
                  {ThrowMove{{}, {6, 6, 6, 6, 6, 6}}, EntryMove{1, Category::Sixes, 36}}};
  Windows windows;
  OpenReview(windows, state);
  ASSERT_EQ(windows.reviewWindow.seats.size(), 2U);
  const ReviewedSeat& eva = windows.reviewWindow.seats[0];
  // Two moves give one line: the throw that opens a turn leaves nothing to decide, so only the
  // entry is listed.
  ASSERT_EQ(eva.lines.size(), 1U);
  EXPECT_EQ(eva.lines[0].turn, "1");
  EXPECT_EQ(eva.lines[0].dice, "6 6 6 6 6 6");
  EXPECT_EQ(eva.lines[0].throws, "2");
  EXPECT_EQ(eva.lines[0].made, "Enter 6 (36), keep 2 throws");
  EXPECT_NE(eva.summary.find(": expected now "), std::string::npos) << eva.summary;
  EXPECT_EQ(windows.reviewWindow.seats[1].summary, "No throw yet.");
}

TEST(Review, TheLegendNamesEachWordsRange) {
  // Each limit belongs to the next word: a cost of exactly 3 points is a mistake, and exactly 8 a
  // blunder.
  EXPECT_EQ(ReviewLegend(),
            "best: nothing given away; good: under 1 point; inaccuracy: under 3 points; mistake: "
            "under 8 points; blunder: 8 points or more.");
}

TEST(Review, ThePageHoldsTheTablesTheSumsAndTheCourse) {
  Windows windows;
  OpenReview(windows, GameOf("<Bo & Eva>"));
  const std::string page = ReviewPage(windows.reviewWindow);
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
  EXPECT_NE(page.find("<h2>&lt;Bo &amp; Eva&gt;</h2>"), std::string::npos);
  EXPECT_EQ(page.find("<Bo"), std::string::npos) << "names are escaped";
  EXPECT_EQ(Count(page, "<svg "), 2U);
  EXPECT_EQ(Count(page, "<polyline "), 2U);
  std::size_t lines = 0;
  std::size_t marks = 0;
  for (const ReviewedSeat& seat : windows.reviewWindow.seats) {
    lines += seat.lines.size();
    marks += seat.marks.size();
  }
  // Marked rows open with a different tag, so both kinds are counted. The 2 allows for one row per
  // seat beyond its decisions.
  EXPECT_EQ(Count(page, "<tr>") + Count(page, "<tr class=\"marked\">"), lines + 2);
  EXPECT_EQ(Count(page, "<circle "), marks);
  EXPECT_EQ(Count(page, "http"), 2U) << "nothing fetched: only the drawing's namespace";
}

// The page is the player's, in the language's decimal comma; its drawing is read by the browser,
// whose numbers have a point whatever the language.
TEST(Review, InALanguageOfTheCommaThePageHasItAndTheDrawingItsPoints) {
  // Must stand before OpenReview, which already writes the sums as text, and must last until the
  // page is made.
  const CommaLanguage comma;
  Windows windows;
  OpenReview(windows, GameOf("Eva"));
  const std::string page = ReviewPage(windows.reviewWindow);
  const std::string& sums = windows.reviewWindow.seats.front().summary;
  EXPECT_TRUE(std::regex_search(sums, std::regex("[0-9],[0-9]"))) << sums;
  EXPECT_FALSE(std::regex_search(sums, std::regex("[0-9]\\.[0-9]"))) << sums;
  // Only the summary's first line is looked for, as the page need not keep the line end after it.
  EXPECT_NE(page.find(sums.substr(0, sums.find('\n'))), std::string::npos);

  const std::regex coordinates("points=\"([^\"]*)\"");
  std::smatch drawing;
  // Finds the first drawing only. The match points into page, which must therefore outlive it.
  ASSERT_TRUE(std::regex_search(page, drawing, coordinates));
  // One x,y pair such as 12.5,-3.0. The comma parts the two numbers, so a decimal comma inside
  // them would spoil the pair.
  const std::regex point("-?[0-9]+\\.[0-9],-?[0-9]+\\.[0-9]");
  std::size_t points = 0;
  std::istringstream all(drawing[1].str());
  for (std::string each; all >> each; ++points) {
    EXPECT_TRUE(std::regex_match(each, point)) << each;
  }
  // Without this, an empty list of points would pass, since the loop would check nothing.
  EXPECT_GT(points, 20U);
}

}  // namespace
}  // namespace ruvello
