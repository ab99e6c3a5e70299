/*
 * Turns the arguments into a checked position, has Advise rate what the seat can do there, and
 * prints each option shown as one JSON object on a line of its own. An option's rank is its index
 * in the advice plus one, so leaving options out with --top does not renumber the rest. Nothing is
 * printed to out until the whole position has been accepted; a mistake goes to err and ends the
 * command with kUsageError.
 */
#include <cstddef>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "computer/coach.h"
#include "game/categories.h"
#include "tools/sim/coach_options.h"
#include "tools/sim/commands.h"

namespace ruvello::sim {

namespace {

// Two decimals, so 398.417 becomes 398.42; snprintf stops at the end of the buffer.
std::string Points(double points) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", points);
  return text;
}

std::string List(const std::vector<int>& numbers) {
  std::string list = "[";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    list += (i > 0 ? "," : "") + std::to_string(numbers[i]);
  }
  return list + "]";
}

std::string OptionJson(const CoachOption& option, std::size_t rank) {
  // The texts are the coach's own (captions and digits): nothing in them needs escaping.
  std::string json =
      "{\"rank\":" + std::to_string(rank) + ",\"option\":\"" + Describe(option) + "\",\"move\":";
  switch (option.move) {
    case CoachOption::Move::FirstThrow:
      json += "\"first throw\"";
      break;
    case CoachOption::Move::Throw: {
      std::vector<int> heldDice;
      // holds counts dice from 0 and the output from 1: holds set at 0 and 2 gives [1,3].
      for (std::size_t die = 0; die < option.holds.size(); ++die) {
        if (option.holds[die]) heldDice.push_back(static_cast<int>(die) + 1);
      }
      json += "\"throw\",\"hold\":" + List(option.kept) + ",\"heldDice\":" + List(heldDice);
      break;
    }
    case CoachOption::Move::Enter:
      json += "\"enter\",\"category\":\"";
      if (option.category) json += kCategories[static_cast<std::size_t>(*option.category)].caption;
      json += "\",\"score\":" + std::to_string(option.score) +
              ",\"throwsKept\":" + std::to_string(option.throwsKept);
      break;
  }
  return json + ",\"expectedTotal\":" + Points(option.expectedTotal) +
         ",\"behindBest\":" + Points(option.behindBest) + "}";
}

}  // namespace

int RunCoach(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // --help wins wherever it stands, even beside arguments that would be refused.
  for (const std::string& arg : args) {
    if (arg == "--help") {
      out << kCoachHelp;
      return 0;
    }
  }
  const std::optional<CoachOptions> options = ParseCoachOptions(args, err);
  if (!options) return kUsageError;
  const std::vector<CoachOption> advice = Advise(options->position);
  std::vector<std::size_t> shown;
  if (options->top) {
    // These are indices into advice, not options, so the rank survives the selection.
    shown = OptionsToShow(advice, *options->top);
  } else {
    for (std::size_t index = 0; index < advice.size(); ++index) shown.push_back(index);
  }
  for (const std::size_t index : shown) out << OptionJson(advice[index], index + 1) << '\n';
  return 0;
}

}  // namespace ruvello::sim
