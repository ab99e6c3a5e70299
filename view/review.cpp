/*
 * Turns the priced decisions of a game into the texts, rows and course of the review window, and
 * that same model into a page of HTML. OpenReviewOf has the record priced once and stores finished
 * texts; choosing a seat and writing the page then work from the model alone, without the record.
 * The stored texts therefore keep the language in use when the review was opened, while the page's
 * headings and legend are translated when it is written. A seat's marks are positions in its own
 * course, so both have to come from the same review.
 */
#include "view/review.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "computer/review.h"
#include "game/state.h"
#include "game/text.h"
#include "view/points_text.h"
#include "view/windows.h"

namespace ruvello {

namespace {

// The decisions marked on the course: the costliest few, of those that gave a point or more.
constexpr std::size_t kMarkedDecisions = 3;
constexpr double kMarkedFrom = 1.0;

// With its sign, as luck is told: "+12.4", "-3.0".
std::string Signed(double points) {
  // From 0.05 on, one decimal place shows at least 0.1. Below that no plus is set: 0.04 reads
  // "0.0", and a loss brings its own minus from PointsText.
  return (points >= 0.05 ? "+" : "") + PointsText(points);
}

std::string DiceText(const Faces& faces) {
  std::string text;
  for (const int face : faces) text += (text.empty() ? "" : " ") + std::to_string(face);
  return text;
}

std::string SummaryOf(const SeatReview& seat, bool finished) {
  // This return also guards seat.course.back() below, which must not be called on an empty course.
  if (seat.course.empty()) return Translated("Review", "No throw yet.");
  std::string text =
      Filled(Translated("Review", "%n decisions, %1 points given away (%2 a decision)",
                        "%n decision, %1 points given away (%2 a decision)", seat.choices()),
             {PointsText(seat.cost), PointsText(seat.meanCost())});
  if (seat.hintsAsked > 0) {
    text += Translated("Review", ", %n hints asked", ", %n hint asked", seat.hintsAsked);
  }
  text += "\n";
  // The cost is held as points given away, so it is negated to read as a loss: 3.0 shows as
  // "-3.0". A cost of zero becomes -0.0, which PointsText shows as "0.0".
  text += Filled(finished ? Translated("Review",
                                       "Expected at the start %1, the dice %2, the decisions %3: "
                                       "Total sum %4.")
                          : Translated("Review",
                                       "Expected at the start %1, the dice %2, the decisions %3: "
                                       "expected now %4."),
                 {PointsText(seat.startExpected), Signed(seat.luck), Signed(-seat.cost),
                  finished ? std::to_string(seat.finalTotal) : PointsText(seat.course.back())});
  return text;
}

// A decision's word in the player's language.
std::string WordShown(Verdict verdict) {
  // Translated takes a C string, so the word is copied into a string that lives until the call has
  // returned.
  return Translated("Review", std::string(WordOf(verdict)).c_str());
}

ReviewedSeat SeatOf(const SeatReview& seat, bool finished) {
  ReviewedSeat shown;
  shown.name = seat.name;
  shown.summary = SummaryOf(seat, finished);
  shown.course = seat.course;
  std::vector<std::size_t> costliest;
  for (std::size_t index = 0; index < seat.decisions.size(); ++index) {
    if (seat.decisions[index].cost >= kMarkedFrom) costliest.push_back(index);
  }
  // Stable, so that of equal costs the earlier decision goes first: costs of 4, 2, 4 and 1.5 leave
  // the indices 0, 2 and 1 after the cut to three.
  std::stable_sort(costliest.begin(), costliest.end(), [&seat](std::size_t a, std::size_t b) {
    return seat.decisions[a].cost > seat.decisions[b].cost;
  });
  // Without the minimum, a shorter list would grow and be filled up with index 0, marking the
  // first decision for no reason.
  costliest.resize(std::min(costliest.size(), kMarkedDecisions));
  for (std::size_t index = 0; index < seat.decisions.size(); ++index) {
    const ReviewedDecision& decision = seat.decisions[index];
    // Row and mark are made together further down, so a decision that is not flagged as a choice
    // gets neither.
    if (!decision.choice) continue;
    // The values follow the order of ReviewLine's fields. The first seven are all strings, so two
    // swapped ones would still compile and stand under the wrong heading.
    ReviewLine line{std::to_string(decision.turn),
                    DiceText(decision.faces),
                    std::to_string(decision.throwsLeft),
                    Describe(decision.made),
                    decision.verdict == Verdict::Best ? std::string() : Describe(decision.best),
                    decision.verdict == Verdict::Best ? std::string() : PointsText(decision.cost),
                    WordShown(decision.verdict),
                    std::find(costliest.begin(), costliest.end(), index) != costliest.end()};
    // The mark is the decision's point on the course, not its index among the decisions.
    if (line.markedOnTheCourse) shown.marks.push_back(decision.coursePoint);
    shown.lines.push_back(std::move(line));
  }
  // The marks were added in the order of the decisions; sorting makes them run along the course.
  std::sort(shown.marks.begin(), shown.marks.end());
  return shown;
}

// Works byte by byte, which leaves UTF-8 intact, as the bytes of its longer sequences never equal
// these ASCII characters. A single quote passes unchanged, so an attribute filled from here needs
// double quotes. The line break splits the two sentences of a summary.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char letter : text) {
    switch (letter) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\n':
        escaped += "<br>";
        break;
      default:
        escaped += letter;
    }
  }
  return escaped;
}

// The course as a line over the points of the game, the marked decisions as red dots.
std::string CourseDrawing(const ReviewedSeat& seat) {
  constexpr double kWidth = 640;
  constexpr double kHeight = 160;
  constexpr double kMargin = 8;
  // A single point gives no line to draw.
  if (seat.course.size() < 2) return {};
  const auto [low, high] = std::minmax_element(seat.course.begin(), seat.course.end());
  // The scale runs between multiples of ten: a course from 231.4 to 247.9 gets 230 to 250. A flat
  // course at 240 gets 240 to 250, so the division by top - bottom never meets zero.
  const double bottom = std::floor(*low / 10) * 10;
  const double top = std::max(std::ceil(*high / 10) * 10, bottom + 10);
  const double steps = std::max<double>(1, static_cast<double>(seat.course.size()) - 1);
  auto x = [&](std::size_t point) {
    return kMargin + (kWidth - 2 * kMargin) * static_cast<double>(point) / steps;
  };
  // SVG counts y downwards, so the top value lies at 8 and the bottom one at 152: on a scale of
  // 230 to 250, 245 lies at 8 + 144 * 5 / 20 = 44.
  auto y = [&](double total) {
    return kMargin + (kHeight - 2 * kMargin) * (top - total) / (top - bottom);
  };
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"160\" "
      "viewBox=\"0 0 640 160\" role=\"img\" aria-label=\"" +
      Escaped(Translated("Review", "The Total sum expected through the game")) +
      "\">\n<rect width=\"640\" height=\"160\" fill=\"#ffffff\" stroke=\"#808080\"/>\n";
  svg += "<text x=\"12\" y=\"20\" font-size=\"11\">" + PointText(top, 0) + "</text>\n";
  svg += "<text x=\"12\" y=\"148\" font-size=\"11\">" + PointText(bottom, 0) + "</text>\n";
  svg += "<polyline fill=\"none\" stroke=\"#000080\" stroke-width=\"1.5\" points=\"";
  for (std::size_t point = 0; point < seat.course.size(); ++point) {
    if (point > 0) svg += ' ';
    // Coordinates need PointText: with a decimal comma, "8,0,44,0" would read as four numbers.
    svg += PointText(x(point)) + "," + PointText(y(seat.course[point]));
  }
  svg += "\"/>\n";
  // The marks index the course unchecked, so each must be a point of it.
  for (const std::size_t mark : seat.marks) {
    svg += "<circle cx=\"" + PointText(x(mark)) + "\" cy=\"" + PointText(y(seat.course[mark])) +
           "\" r=\"4\" fill=\"#c00000\"/>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace

bool ReviewOffered(const GameState& state) {
  return !state.record.setup.names.empty() && !state.record.moves.empty();
}

void OpenReview(Windows& windows, const GameState& state) {
  if (ReviewOffered(state)) OpenReviewOf(windows, state.record);
}

void OpenReviewOf(Windows& windows, const GameRecord& record) {
  const GameReview review = ReviewGame(record);
  ReviewWindowModel& model = windows.reviewWindow;
  model.seats.clear();
  // The players' own seats first, the computer's after them.
  for (const bool computer : {false, true}) {
    // One pass for each kind keeps the seats' order within it: with the computer on seats 1 and 3
    // of four, the list runs 2, 4, 1, 3.
    for (const SeatReview& seat : review.seats) {
      if (seat.computer == computer) model.seats.push_back(SeatOf(seat, review.finished));
    }
  }
  // The seat chosen in an earlier review may not exist in this one.
  model.seatShown = 0;
  model.visible = !model.seats.empty();
}

void CloseReview(Windows& windows) {
  windows.reviewWindow.visible = false;
}

void ShowReviewOf(ReviewWindowModel& review, std::size_t seat) {
  // A seat out of range is ignored and the one shown stays.
  if (seat < review.seats.size()) review.seatShown = seat;
}

// The limits are part of the wording, so a change to how verdicts are given has to be carried over
// here by hand.
std::string ReviewLegend() {
  return Translated("Review",
                    "best: nothing given away; good: under 1 point; inaccuracy: under 3 points; "
                    "mistake: under 8 points; blunder: 8 points or more.");
}

std::string ReviewPage(const ReviewWindowModel& review) {
  std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                     Escaped(Translated("Review", "Ruvello II: the review of a game")) +
                     "</title>\n<style>\n"
                     "body { font-family: Arial, sans-serif; font-size: 10pt; margin: 1.5em; }\n"
                     "h1 { font-size: 14pt; } h2 { font-size: 12pt; margin-top: 1.5em; }\n"
                     "table { border-collapse: collapse; } th, td { border: 1px solid #a0a0a0; "
                     "padding: 1px 5px; text-align: left; }\n"
                     "td.cost { text-align: right; } tr.marked td { background: #ffe0e0; }\n"
                     "section { break-inside: avoid-page; }\n</style>\n</head>\n<body>\n"
                     "<h1>" +
                     Escaped(Translated("Review", "Ruvello II: the review of a game")) +
                     "</h1>\n<p>" + Escaped(ReviewLegend()) + "</p>\n";
  for (const ReviewedSeat& seat : review.seats) {
    // Name and summary are escaped, but the drawing is markup already and goes in as it is.
    page += "<section>\n<h2>" + Escaped(seat.name) + "</h2>\n<p>" + Escaped(seat.summary) +
            "</p>\n" + CourseDrawing(seat) + "<table>\n<tr>";
    for (const char* heading : kReviewColumns) {
      page += "<th>" + Escaped(Translated("Review", heading)) + "</th>";
    }
    page += "</tr>\n";
    for (const ReviewLine& line : seat.lines) {
      page += line.markedOnTheCourse ? "<tr class=\"marked\">" : "<tr>";
      // The cells follow kReviewColumns; cost and word come after the loop because the cost has a
      // class of its own, which aligns it to the right.
      for (const std::string* cell :
           {&line.turn, &line.dice, &line.throws, &line.made, &line.best}) {
        page += "<td>" + Escaped(*cell) + "</td>";
      }
      page += "<td class=\"cost\">" + Escaped(line.cost) + "</td><td>" + Escaped(line.verdict) +
              "</td></tr>\n";
    }
    page += "</table>\n</section>\n";
  }
  return page + "</body>\n</html>\n";
}

}  // namespace ruvello
