#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ruvello::sim {

// Exit status for bad arguments or input files.
inline constexpr int kUsageError = 2;

// `score F1 .. F6`: the twenty categories for one throw, one line each.
int RunScore(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `play [--seats N] [--games G] [--seed S | --dice FILE] [--computer classic|strong|expert]
// [--summary] [--record DIR]`: complete games of computer seats, one JSON line per game or a
// summary of the totals; with --record each game's record as DIR/game-N.json.
int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `replay FILE`: a game file's record played again under the rules; its sheets as one JSON
// line as `play` prints them (without the game's number), or what the rules or the file refuse.
int RunReplay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `review FILE`: a game file's review, one JSON line for each decision that had another way to
// go (the move made and the best with their expected Total sums, the cost, the word for it),
// then one line of sums for each seat (its luck, its decisions' cost, its Total sum).
int RunReview(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `stats FILE`: the statistics of a history file (history.jsonl), one JSON line for each player
// name; lines of the file that cannot be read are counted on `err`, and skipped.
int RunStats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `coach [--position FILE] [--entry CATEGORY=SCORE]... [--throws N] [--dice ...] [--held ...]
// [--top N]`: the options of a seat's position with their expected totals, one JSON line each;
// `coach --help` says how a position is given.
int RunCoach(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ruvello::sim
