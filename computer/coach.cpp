#include "computer/coach.h"

#include <cassert>
#include <string>

#include "computer/expert_player.h"
#include "computer/strong_player.h"
#include "computer/turn_solver.h"
#include "game/dice_kinds.h"

namespace ruvello {

namespace {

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
    option.behindBest = options.front().expectedTotal - option.expectedTotal;
  }
  return options;
}

std::vector<std::size_t> OptionsToShow(const std::vector<CoachOption>& options, std::size_t count) {
  std::vector<std::size_t> shown;
  bool entryShown = false;
  bool throwShown = false;
  for (std::size_t index = 0; index < options.size(); ++index) {
    const bool entry = IsEntry(options[index]);
    if (shown.size() >= count && (entry ? entryShown : throwShown)) continue;
    shown.push_back(index);
    (entry ? entryShown : throwShown) = true;
  }
  return shown;
}

std::string Describe(const CoachOption& option) {
  switch (option.move) {
    case CoachOption::Move::FirstThrow:
      return "Throw";
    case CoachOption::Move::Throw: {
      if (option.kept.empty()) return "Throw all six again";
      std::string text = "Hold";
      for (const int face : option.kept) text += " " + std::to_string(face);
      return text + ", throw";
    }
    case CoachOption::Move::Enter: {
      assert(option.category);
      std::string text = "Enter ";
      text += kCategories[static_cast<std::size_t>(*option.category)].caption;
      text += " (" + std::to_string(option.score) + ")";
      if (option.throwsKept == 1) text += ", keep 1 throw";
      if (option.throwsKept > 1) text += ", keep " + std::to_string(option.throwsKept) + " throws";
      return text;
    }
  }
  assert(false && "a move of the list");
  return {};
}

}  // namespace ruvello
