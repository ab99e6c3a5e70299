// ruvello-sim: the game's rules and computer player on the command line, without windows.
#include <iostream>
#include <string>
#include <vector>

#include "tools/sim/commands.h"

namespace {

// Also the tail of the `--help` text, so a new command or option needs its line here as well as in
// the dispatch in `main`.
constexpr const char* kUsage =
    "usage: ruvello-sim score F1 F2 F3 F4 F5 F6\n"
    "       ruvello-sim play [--seats N] [--games G] [--seed S | --dice FILE]\n"
    "                        [--computer classic|strong|expert] [--summary] [--record DIR]\n"
    "       ruvello-sim replay FILE\n"
    "       ruvello-sim review FILE\n"
    "       ruvello-sim stats FILE\n"
    "       ruvello-sim coach [--position FILE] [--entry CATEGORY=SCORE]... [--throws N]\n"
    "                         [--dice F,F,F,F,F,F] [--held D,D,...] [--top N]   (see coach "
    "--help)\n"
    "       ruvello-sim --help | --version\n";

// Printed just before kUsage by `--help`; the blank line at its end keeps the two apart.
constexpr const char* kCommands =
    "ruvello-sim: the game's rules and computer players on the command line.\n"
    "\n"
    "commands:\n"
    "  score   the points a throw of six faces scores in each of the twenty categories\n"
    "  play    whole games of computer seats, one JSON line a game, or a summary of the totals;\n"
    "          --record DIR writes each game's record as DIR/game-N.json\n"
    "  replay  a game's record played again under the rules: its sheets as play prints them\n"
    "  review  a game's record looked back at: each decision against the best, and each seat's\n"
    "          luck and points given away, one JSON line each\n"
    "  stats   the statistics of the finished games in a history file (history.jsonl), one JSON\n"
    "          line for each player\n"
    "  coach   what a seat can do at a point of its turn, the best first\n"
    "\n";

}  // namespace

// Chooses a command by the first word alone and hands it the remaining words with the two streams;
// what the command returns becomes the exit status. Results and requested help go to stdout,
// mistakes to stderr, so piped output holds no usage text.
int main(int argc, char** argv) {
  // Skips the program's name. With argc 0 there is none to skip, and starting at argv + 1 would
  // put the range's start past its end.
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (words.empty()) {
    std::cerr << kUsage;
    return ruvello::sim::kUsageError;
  }
  // Needs the check above: with no words, begin() + 1 would be past the end. For `play --seats 2`
  // this holds `--seats` and `2`; for `play` alone it is empty.
  const std::vector<std::string> rest(words.begin() + 1, words.end());
  if (words[0] == "score") return ruvello::sim::RunScore(rest, std::cout, std::cerr);
  if (words[0] == "play") return ruvello::sim::RunPlay(rest, std::cout, std::cerr);
  if (words[0] == "coach") return ruvello::sim::RunCoach(rest, std::cout, std::cerr);
  if (words[0] == "replay") return ruvello::sim::RunReplay(rest, std::cout, std::cerr);
  if (words[0] == "review") return ruvello::sim::RunReview(rest, std::cout, std::cerr);
  if (words[0] == "stats") return ruvello::sim::RunStats(rest, std::cout, std::cerr);
  // Matched as the first word only: in `coach --help` the first word is `coach`, so RunCoach
  // receives the `--help`.
  if (words[0] == "--help") {
    std::cout << kCommands << kUsage;
    return 0;
  }
  if (words[0] == "--version") {
    std::cout << "ruvello-sim " << RUVELLO_VERSION << '\n';
    return 0;
  }
  std::cerr << "ruvello-sim: unknown command '" << words[0] << "'\n" << kUsage;
  return ruvello::sim::kUsageError;
}
