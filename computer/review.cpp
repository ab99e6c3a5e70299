/*
 * Replays a recorded game and splits each seat's expected Total sum into luck and the cost of its
 * decisions. The replay hands over the state before each move, and the move goes to the walk of
 * the seat concerned. A walk alternates two steps: a throw asks the coach for options and books
 * the change in expectation as luck, then a hold or an entry is looked up among those options and
 * its shortfall from the first one is booked as cost. Both steps move the same running
 * expectation, so they must come in game order.
 */
#include "computer/review.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <numeric>
#include <variant>

#include "game/replay.h"
#include "game/scoring.h"
#include "game/seats.h"

namespace ruvello {

// The first limit above the cost wins, so exactly 1.0 is an Inaccuracy, not Good.
Verdict VerdictOf(double cost) {
  for (const VerdictLimit& limit : kVerdicts) {
    if (cost < limit.below) return limit.verdict;
  }
  return Verdict::Blunder;
}

// Indexes by enumerator value, so the rows of kVerdicts must stay in the order of Verdict.
std::string_view WordOf(Verdict verdict) {
  return kVerdicts[static_cast<std::size_t>(verdict)].word;
}

int SeatReview::choices() const {
  return static_cast<int>(std::count_if(decisions.begin(), decisions.end(),
                                        [](const ReviewedDecision& made) { return made.choice; }));
}

// Decisions without a choice add nothing to the cost, since the one option is also the best;
// leaving them out of the count keeps them from diluting the mean.
double SeatReview::meanCost() const {
  const int count = choices();
  return count == 0 ? 0 : cost / count;
}

namespace {

// The faces of the dice held, highest first, as the coach names a hold.
std::vector<int> HeldFaces(const DiceFaces& dice, const ByDie<bool>& held) {
  std::vector<int> faces;
  for (int die = 1; die <= kDiceCount; ++die) {
    if (held[die]) faces.push_back(dice[die]);
  }
  // The order makes holds comparable whichever dice they use: 2 5 5 1 3 6 with the second, third
  // and sixth held gives 6 5 5.
  std::sort(faces.begin(), faces.end(), std::greater<>());
  return faces;
}

// A seat's walk through the game: the Total sum expected so far, and the coach's options at the
// position its dice are in.
class SeatWalk {
 public:
  SeatWalk(int seat, const std::string& name, bool computer) {
    review_.seat = seat;
    review_.name = name;
    review_.computer = computer;
  }

  void turnBegins(const GameState& state) {
    ++turn_;
    // Later turns carry on from the expectation the last decision left.
    if (!review_.course.empty()) return;
    const std::vector<CoachOption> first =
        Advise({SheetOf(state), state.throwsLeft[seat()], {}, {}});
    assert(!first.empty());
    review_.startExpected = first.front().expectedTotal;
    expected_ = review_.startExpected;
    review_.course.push_back(expected_);
  }

  // The throw has landed on `faces`, the dice `held` kept.
  void thrown(const GameState& state, const ThrowMove& move) {
    Faces faces{};
    for (int die = 1; die <= kDiceCount; ++die)
      faces[static_cast<std::size_t>(die - 1)] = move.faces[die];
    faces_ = faces;
    // The state is from before the throw, so the throw just made is still to be taken off.
    throwsLeft_ = state.throwsLeft[seat()] - 1;
    options_ = Advise({SheetOf(state), throwsLeft_, faces, HoldsOf(move.held)});
    assert(!options_.empty());
    const double landed = options_.front().expectedTotal;
    // With 210.0 expected and 214.5 landed, luck gains 4.5; a decision then worth 213.0 costs 1.5,
    // and 210.0 + 4.5 - 1.5 is the new expectation.
    review_.luck += landed - expected_;
    expected_ = landed;
    review_.course.push_back(expected_);
  }

  void holdsAndThrows(const GameState& state, const std::vector<int>& kept,
                      const ByDie<bool>& held) {
    if (kept.size() == static_cast<std::size_t>(kDiceCount)) {
      // All six held, a throw spent for nothing: the coach offers no such move, but it is worth
      // what the same dice are worth with one throw less.
      CoachOption spent;
      spent.move = CoachOption::Move::Throw;
      spent.kept = kept;
      spent.holds = HoldsOf(held);
      spent.expectedTotal =
          Advise({SheetOf(state), throwsLeft_ - 1, faces_, spent.holds}).front().expectedTotal;
      // Added at the end, so the front stays the coach's best, which the cost is measured against.
      options_.push_back(spent);
    }
    decide([&kept](const CoachOption& option) {
      return option.move == CoachOption::Move::Throw && option.kept == kept;
    });
  }

  void enters(Category category) {
    // Saved before decide moves the expectation; one entry is remembered, the latest.
    takenBack_ = {expected_, options_};
    decide([category](const CoachOption& option) {
      return option.move == CoachOption::Move::Enter && option.category == category;
    });
  }

  // The last entry is taken back: the seat stands again where it stood before it.
  void entryTakenBack() {
    assert(!review_.decisions.empty());
    // Undoes what decide booked: one cost, one decision, one course point. The luck stays, as the
    // throw still stands.
    review_.cost -= review_.decisions.back().cost;
    review_.decisions.pop_back();
    review_.course.pop_back();
    expected_ = takenBack_.expected;
    options_ = takenBack_.options;
  }

  void hintAsked() { ++review_.hintsAsked; }

  SeatReview finish(const GameState& state) {
    const ScoreSheet& sheet = SheetOf(state);
    review_.finalTotal = sheet.total();
    review_.bonus = sheet.hasBonus();
    // Moves the review out, so a walk can be finished once.
    return std::move(review_);
  }

 private:
  int seat() const { return review_.seat; }
  const ScoreSheet& SheetOf(const GameState& state) const {
    return state.sheets[static_cast<std::size_t>(seat() - 1)];
  }

  template <typename Matches>
  void decide(Matches matches) {
    const auto made = std::find_if(options_.begin(), options_.end(), matches);
    assert(made != options_.end() && "every legal move is among the options");
    if (made == options_.end()) return;
    ReviewedDecision decision;
    decision.turn = turn_;
    decision.faces = faces_;
    decision.throwsLeft = throwsLeft_;
    decision.made = *made;
    decision.best = options_.front();
    // Never negative, even if the option made is valued above the front one.
    decision.cost = std::max(0.0, decision.best.expectedTotal - made->expectedTotal);
    decision.verdict = VerdictOf(decision.cost);
    decision.choice = options_.size() > 1;
    expected_ = made->expectedTotal;
    // Taken before the push, so it is the index of the point about to be added.
    decision.coursePoint = review_.course.size();
    review_.course.push_back(expected_);
    review_.cost += decision.cost;
    review_.decisions.push_back(decision);
  }

  SeatReview review_;
  int turn_ = 0;
  double expected_ = 0;
  Faces faces_{};
  int throwsLeft_ = 0;
  std::vector<CoachOption> options_;
  struct {
    double expected = 0;
    std::vector<CoachOption> options;
  } takenBack_;
};

}  // namespace

GameReview ReviewGame(const GameRecord& record) {
  std::vector<SeatWalk> walks;
  for (std::size_t index = 0; index < record.setup.names.size(); ++index) {
    const int seat = static_cast<int>(index + 1);
    // A state holding just this seat's name, enough to ask whether the computer plays it.
    GameState named;
    named.playerNames[seat] = record.setup.names[index];
    walks.emplace_back(seat, record.setup.names[index], IsComputerSeat(named, seat));
  }
  auto walkOf = [&walks](int seat) -> SeatWalk& {
    return walks[static_cast<std::size_t>(seat - 1)];
  };
  const Replayed replayed = Replay(record, [&](const GameState& before, const Move& move) {
    SeatWalk& walk = walkOf(before.currentPlayer);
    if (const auto* thrown = std::get_if<ThrowMove>(&move)) {
      // A throw later in the turn is two events: first the decision to hold and go on, priced with
      // the old options, then the landing, which replaces them.
      if (before.phase == Phase::BeforeThrow) {
        walk.turnBegins(before);
      } else {
        walk.holdsAndThrows(before, HeldFaces(before.dice, thrown->held), thrown->held);
      }
      walk.thrown(before, *thrown);
    } else if (const auto* entry = std::get_if<EntryMove>(&move)) {
      if (before.phase == Phase::AfterThrow) walk.enters(entry->category);
    } else if (std::holds_alternative<UndoMove>(move)) {
      // The entry names its own seat, so the undo reaches the walk that made it, whoever is the
      // current player.
      if (before.lastEntry) walkOf(before.lastEntry->seat).entryTakenBack();
    } else if (std::holds_alternative<HintMove>(move)) {
      walk.hintAsked();
    }
  });
  GameReview review;
  review.problem = replayed.problem;
  // A refused move leaves the seats empty, whatever the walks had gathered before it.
  if (review.problem) return review;
  review.finished = replayed.state.phase == Phase::GameOver;
  for (SeatWalk& walk : walks) review.seats.push_back(walk.finish(replayed.state));
  return review;
}

}  // namespace ruvello
