/*
 * Weighs what a seat can do in its turn by the final total it leads to, and puts the choices into
 * words. Advise reads the open categories, upper sum and total off the sheet, has the turn solver
 * value the moves with ExpertRest standing for the game after the turn, and adds the total already
 * scored. Its list is ranked, and OptionsToShow depends on that order when it picks indexes.
 * PrepareAdvice belongs after an entry: it starts the shared end game solve ahead of the next
 * hint.
 */
#include "computer/coach.h"

#include <cassert>
#include <string>

#include "computer/end_games.h"
#include "computer/expert_player.h"
#include "computer/strong_player.h"
#include "computer/turn_solver.h"
#include "game/dice_kinds.h"
#include "game/text.h"

namespace ruvello {

namespace {

// Repeats each face as often as the tally counts it: two sixes and a three give 6 6 3.
std::vector<int> FacesHighestFirst(const FaceTally& tally) {
  std::vector<int> faces;
  for (int face = kFaces; face >= 1; --face) {
    faces.insert(faces.end(), static_cast<std::size_t>(tally[static_cast<std::size_t>(face)]),
                 face);
  }
  return faces;
}

bool IsEntry(const CoachOption& option) {
  return option.move == CoachOption::Move::Enter;
}

}  // namespace

std::vector<CoachOption> Advise(const CoachPosition& position) {
  const OpenCategories open = OpenOn(position.sheet);
  if (open.count() == 0) return {};
  const int total = position.sheet.total();
  const int upperSum = position.sheet.upperSum();
  std::vector<CoachOption> options;
  if (!position.faces) {
    if (position.throwsLeft <= 0) return {};
    const ExpertRest rest(open, upperSum, position.throwsLeft);
    const TurnSolver solver(open, upperSum, position.throwsLeft, rest);
    CoachOption first;
    // Kind first(0) is the empty hold, so this is the value of throwing all six dice.
    first.expectedTotal = total + solver.throwValue(DiceKinds::Get().first(0));
    options.push_back(first);
    return options;
  }
  const Faces& faces = *position.faces;
  const ExpertRest rest(open, upperSum, position.throwsLeft);
  for (const TurnMove& move : RankedMoves(open, upperSum, position.throwsLeft, faces, rest)) {
    CoachOption option;
    if (move.entry) {
      option.move = CoachOption::Move::Enter;
      option.category = move.entry;
      option.score = Score(*move.entry, faces);
      // Entering uses up no throw, so the whole stock passes to the next turns.
      option.throwsKept = position.throwsLeft;
    } else {
      option.move = CoachOption::Move::Throw;
      option.kept = FacesHighestFirst(move.kept);
      option.holds = HoldsKeeping(move.kept, faces, position.held);
    }
    option.expectedTotal = total + move.value;
    options.push_back(option);
  }
  for (CoachOption& option : options) {
    // Relies on RankedMoves giving the best move first: with 210.5 in front, an option expecting
    // 208 is 2.5 behind.
    option.behindBest = options.front().expectedTotal - option.expectedTotal;
  }
  return options;
}

void PrepareAdvice(const ScoreSheet& sheet, int throwsKept) {
  const OpenCategories open = OpenOn(sheet);
  if (open.count() == 0 || open.count() > EndGames::kExactOpen) return;
  // One more than kept: a hint before the next turn's first throw weighs a throw more.
  EndGames::Shared().prepare(BitsOf(open), sheet.upperSum(), throwsKept + 1);
}

std::vector<std::size_t> OptionsToShow(const std::vector<CoachOption>& options, std::size_t count) {
  std::vector<std::size_t> shown;
  bool entryShown = false;
  bool throwShown = false;
  for (std::size_t index = 0; index < options.size(); ++index) {
    const bool entry = IsEntry(options[index]);
    // Past the count, an option gets in only as the first of its kind. With a count of 2 and the
    // ranking throw, throw, throw, entry, entry, the indexes are 0, 1 and 3.
    if (shown.size() >= count && (entry ? entryShown : throwShown)) continue;
    shown.push_back(index);
    (entry ? entryShown : throwShown) = true;
  }
  return shown;
}

std::string Describe(const CoachOption& option) {
  switch (option.move) {
    // In the player's language (the words of the hint window).
    case CoachOption::Move::FirstThrow:
      return Translated("Coach", "Throw");
    case CoachOption::Move::Throw: {
      if (option.kept.empty()) return Translated("Coach", "Throw all six again");
      std::string faces;
      for (const int face : option.kept) faces += (faces.empty() ? "" : " ") + std::to_string(face);
      return Filled(Translated("Coach", "Hold %1, throw"), {faces});
    }
    case CoachOption::Move::Enter: {
      assert(option.category);
      const std::string caption = ShownCaption(*option.category);
      std::string entry =
          Filled(Translated("Coach", "Enter %1 (%2)"), {caption, std::to_string(option.score)});
      // With no stock left there are no throws to mention.
      if (option.throwsKept < 1) return entry;
      return Filled(
          Translated("Coach", "%1, keep %n throws", "%1, keep %n throw", option.throwsKept),
          {entry});
    }
  }
  assert(false && "a move of the list");
  return {};
}

}  // namespace ruvello
