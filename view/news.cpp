/*
 * Puts into words what an action changed, by comparing the whole state before it with the whole
 * state after it; the action itself is never named to this code. NewsOf gathers parts in a fixed
 * order: a new game, the sheets, then at most one closing part on the end, the turn, the throw or
 * the holds. Nothing is kept between calls, so the caller has to hold on to the earlier state.
 */
#include "view/news.h"

#include <vector>

#include "game/categories.h"
#include "game/scoring.h"
#include "game/text.h"
#include "view/accessible_text.h"
#include "view/windows.h"

namespace ruvello {

namespace {

bool InTurn(Phase phase) {
  return phase == Phase::BeforeThrow || phase == Phase::AfterThrow;
}

// The faces of the dice held, die 1 first: "Held: 3 3", "None held".
std::string HoldNewsOf(const GameState& state) {
  std::string held;
  for (int die = 1; die <= kDiceCount; ++die) {
    // Each face brings its own blank in front, which is why "Held:%1" has none: two held threes
    // give " 3 3" and so "Held: 3 3".
    if (state.held[die]) held += " " + std::to_string(state.dice[die]);
  }
  return held.empty() ? Translated("News", "None held")
                      : Filled(Translated("News", "Held:%1"), {held});
}

// What a seat's sheet gained and lost between the two states: "D1 entered House, 23 points",
// "D1 entered 20 categories", "Ann's House taken back".
void TellSheet(std::vector<std::string>& parts, const std::string& seatName,
               const ScoreSheet& before, const ScoreSheet& after) {
  // Entries are only collected here, since their number decides the wording; an entry taken back
  // is told at once and so comes before them.
  std::vector<Category> entered;
  for (const CategoryInfo& category : kCategories) {
    if (before.isOpen(category.id) && !after.isOpen(category.id)) entered.push_back(category.id);
    if (!before.isOpen(category.id) && after.isOpen(category.id)) {
      parts.push_back(
          Filled(Translated("News", "%1's %2 taken back"), {seatName, ShownCaption(category.id)}));
    }
  }
  if (entered.size() == 1) {
    const int score = after.entry(entered.front()).value_or(0);
    parts.push_back(
        Filled(Translated("News", "%1 entered %2, %n points", "%1 entered %2, %n point", score),
               {seatName, ShownCaption(entered.front())}));
  } else if (!entered.empty()) {
    // A plain name for the count: the translation tools read no casts or subscripts there.
    const int count = static_cast<int>(entered.size());
    parts.push_back(
        Filled(Translated("News", "%1 entered %n categories", "%1 entered %n category", count),
               {seatName}));
  }
}

}  // namespace

std::string ThrowNewsOf(const GameState& state) {
  if (!ThrownFaces(state.dice)) return {};
  std::string faces;
  std::string held;
  for (int die = 1; die <= kDiceCount; ++die) {
    const std::string face = std::to_string(state.dice[die]);
    faces += (die == 1 ? "" : " ") + face;
    if (state.held[die]) held += " " + face;
  }
  std::string news = faces;
  if (!held.empty()) news += Filled(Translated("News", ", held:%1"), {held});
  // throwsLeft is indexed by the seat's number itself, unlike the sheets, which are indexed by
  // seat - 1.
  const int left = state.throwsLeft[state.currentPlayer];
  news += "; " + (left == 0 ? Translated("News", "no throws left")
                            : Translated("News", "%n throws left", "%n throw left", left));
  return news;
}

std::string NewsOf(const GameState& before, const GameState& after) {
  std::vector<std::string> parts;
  // A game begins only where "&New game" is offered, before any game or after the last one.
  const bool newGame = (before.phase == Phase::NoGame || before.phase == Phase::GameOver) &&
                       after.phase != Phase::NoGame && after.moves != before.moves;
  // The comparison of moves keeps an action that leaves a finished game as it was from passing for
  // a new one.
  if (newGame) {
    std::string names;
    for (int seat = 1; seat <= after.playerCount; ++seat) {
      names += (seat == 1 ? "" : ", ") + SeatNameOf(after, seat);
    }
    parts.push_back(Filled(Translated("News", "New game: %1"), {names}));
  }
  // Seat by seat from the one on turn before: the order in which they entered.
  const int first = newGame || before.currentPlayer < 1 ? 1 : before.currentPlayer;
  // Goes round the table from `first`: with three seats and first = 2 the order is 2, 3, 1.
  for (int step = 0; step < after.playerCount; ++step) {
    const int seat = (first - 1 + step) % after.playerCount + 1;
    const auto index = static_cast<std::size_t>(seat - 1);
    // A new game is compared with an empty sheet, or the last game's entries would be told as
    // taken back. Both branches give a temporary, which the reference keeps alive for this round
    // of the loop.
    const ScoreSheet& sheetBefore = newGame ? ScoreSheet() : before.sheets[index];
    TellSheet(parts, SeatNameOf(after, seat), sheetBefore, after.sheets[index]);
  }
  // Has to be worked out before the closing part is added; the new game's own part is not counted
  // as a change of the sheets.
  const bool sheetsChanged = parts.size() > (newGame ? 1U : 0U);
  // The first branch that applies wins, so an entry that ends the game is followed by the totals
  // and not by a turn.
  if (after.phase == Phase::GameOver && before.phase != Phase::GameOver) {
    std::string totals;
    for (int seat = 1; seat <= after.playerCount; ++seat) {
      totals += (seat == 1 ? " " : ", ") + SeatNameOf(after, seat) + " " +
                std::to_string(after.sheets[static_cast<std::size_t>(seat - 1)].total());
    }
    parts.push_back(Filled(Translated("News", "Game over:%1"), {totals}));
  } else if (InTurn(after.phase) &&
             (newGame || sheetsChanged || after.currentPlayer != before.currentPlayer)) {
    // With a single seat the turn comes back to the same player, so a changed sheet counts as a
    // new turn too.
    const int seat = after.currentPlayer;
    const int left = after.throwsLeft[seat];
    const std::string what = after.phase == Phase::AfterThrow
                                 ? ThrowNewsOf(after)
                                 : Translated("News", "%n throws", "%n throw", left);
    parts.push_back(Filled(Translated("News", "%1's turn, %2"), {SeatNameOf(after, seat), what}));
  } else if (after.phase == Phase::AfterThrow && after.moves != before.moves) {
    // Moves are compared, not dice, because a throw may bring the same faces again.
    parts.push_back(ThrowNewsOf(after));
  } else if (after.phase == Phase::AfterThrow && after.held != before.held) {
    parts.push_back(HoldNewsOf(after));
  }
  std::string news;
  for (const std::string& part : parts) news += (news.empty() ? "" : "; ") + part;
  return news;
}

std::string HintNewsOf(const HintWindowModel& hint) {
  std::string news = Translated("News", "Hint:");
  for (std::size_t index = 0; index < hint.lines.size(); ++index) {
    // "Hint:" ends without a blank, so the first line brings it.
    news += (index == 0 ? " " : "; ") + hint.lines[index];
  }
  return news;
}

}  // namespace ruvello
