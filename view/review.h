#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "game/text.h"

namespace ruvello {

struct GameState;
struct GameRecord;
struct Windows;
struct ReviewWindowModel;

// "&Review" of the "?" menu and "Review the game" after the last announcement of a game: the
// game on the sheets looked back at, finished or up to now, beside the main window. Each seat's
// decisions are priced by the coach, the human seats shown first.
bool ReviewOffered(const GameState& state);
void OpenReview(Windows& windows, const GameState& state);
// The same of a game of the history.
void OpenReviewOf(Windows& windows, const GameRecord& record);
void CloseReview(Windows& windows);
void ShowReviewOf(ReviewWindowModel& review, std::size_t seat);

// The headings of the review's table, in the order of a ReviewLine's parts, for the window and
// the page alike.
inline constexpr std::array<const char*, 7> kReviewColumns = {
    RUVELLO_TEXT("Review", "Turn"),      RUVELLO_TEXT("Review", "Dice"),
    RUVELLO_TEXT("Review", "Throws"),    RUVELLO_TEXT("Review", "Move made"),
    RUVELLO_TEXT("Review", "Best move"), RUVELLO_TEXT("Review", "Cost"),
    RUVELLO_TEXT("Review", "Word")};

// What the words of the review's table mean, for its legend: "best: nothing given away; good:
// under 1 point; ...".
std::string ReviewLegend();

// The review as a page of its own: the table, the sums and the course as a drawing, for
// "Save...": plain HTML with the drawing inline (SVG), nothing fetched, printable.
std::string ReviewPage(const ReviewWindowModel& review);

}  // namespace ruvello
