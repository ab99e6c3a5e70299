#pragma once

#include <cstddef>
#include <string>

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

// What the words of the review's table mean, for its legend: "best: nothing given away; good:
// under 1 point; ...".
std::string ReviewLegend();

// The review as a page of its own: the table, the sums and the course as a drawing, for
// "Save...": plain HTML with the drawing inline (SVG), nothing fetched, printable.
std::string ReviewPage(const ReviewWindowModel& review);

}  // namespace ruvello
