/*
 * Turns the arguments of the coach command, and a JSON position file if one is named, into a
 * checked position. Both sources fill the same loose PositionParts, in which anything may still be
 * absent. ParseCoachOptions collects the options first, then reads the file, lays the options over
 * it and hands the result to PositionOf, which checks the parts against each other and against the
 * rules of the game. On the first mistake a function writes a message to the error stream and
 * returns nothing, and its callers pass that on without a message of their own.
 */
#include "tools/sim/coach_options.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <ostream>
#include <set>

#include "game/constants.h"
#include "game/dice_kinds.h"
#include "game/scoring.h"
#include "tools/common/options.h"
#include "tools/sim/input_file.h"
#include "tools/sim/json_reader.h"

namespace ruvello::sim {

// The text is a raw string, so its line breaks and spaces are printed as they stand. It repeats
// limits that the code below enforces, such as the range of the stock and the six dice, and has to
// change together with them.
const char* const kCoachHelp =
    R"(usage: ruvello-sim coach [--position FILE] [--entry CATEGORY=SCORE]... [--throws N]
                         [--dice F,F,F,F,F,F] [--held D,D,...] [--top N]

Prints what a seat can do at a point of its turn, the best first, one JSON line an option:
  {"rank":1,"option":"Hold 5 5 5, throw","move":"throw","hold":[5,5,5],"heldDice":[1,2,3],
   "expectedTotal":398.42,"behindBest":0.00}
  {"rank":2,"option":"Enter House (23), keep 2 throws","move":"enter","category":"House",
   "score":23,"throwsKept":2,"expectedTotal":396.10,"behindBest":2.32}
"hold" is the faces to hold (empty: throw all six again), "heldDice" the dice that hold them.
Before the turn's first throw the one option is to throw: "move":"first throw".
expectedTotal is the seat's Total sum at the end of the game that the coach expects, playing
at its best from here, and behindBest the points an option is below the best. With 8 or fewer
categories open both are exact. Before that they come from an estimate: over 300 positions
with 9 to 20 open its Total sums were 0.33 points off the exact ones on average (0.09 too high),
and its first option was the exact best in 92 % of them and 0.014 points below it on average.

The position:
  --entry CATEGORY=SCORE  a filled category of the seat's sheet, each once, as many as are
                          filled: --entry House=23 --entry "3 of a kind=15" --entry 5=20.
                          Categories as the sheet names them, in any case: 1 2 3 4 5 6, "1 Pair",
                          "2 Pairs", "3 Pairs", "3 of a kind", "4 of a kind", "5 of a kind",
                          Small, Medium, Full, House, Cottage, Tower, Chance, Zumbo. A score
                          must be one that some throw scores in its category. The categories
                          not given are open; at least one must be.
  --throws N              the seat's stock now, the throws left (required). Before the first
                          throw of the turn 3 .. 3 + 2 x the filled categories, after it
                          0 .. 2 + 2 x the filled categories.
  --dice F,F,F,F,F,F      the faces of dice 1..6 on the table; not given: the turn has not
                          been thrown yet
  --held D,D,...          the dice held, by number 1..6 (they change no option, only which
                          dice hold a face: those already held first); needs --dice
  --position FILE         the position as one JSON object; the options above override its
                          parts (an --entry overrides that category's entry only):
                            {"entries": {"House": 23, "5": 20}, "throwsLeft": 5,
                             "dice": [5, 5, 5, 2, 1, 3], "held": [1, 2, 3]}
                          "entries", "dice" and "held" may be left out; "dice": [] is no dice.
  --top N                 only the N best options; the best entry and the best throw are
                          shown besides them when they rank lower
)";

namespace {

// A position is a few hundred bytes, even written out with every category and generous
// spacing; 64 KiB leaves room for any layout a person or a program writes and keeps a wrong
// file from being read whole.
constexpr std::size_t kMaxPositionBytes = std::size_t{64} * 1024;

std::string Lower(std::string_view text) {
  std::string lower;
  for (const char c : text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may have for bytes beyond ASCII.
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower;
}

// The whole caption has to match, apart from case: "HOUSE" finds House, while "3 of a" finds
// nothing. Both the options and the file look up their categories here.
std::optional<Category> CategoryNamed(std::string_view name) {
  const std::string wanted = Lower(name);
  for (const CategoryInfo& category : kCategories) {
    if (Lower(category.caption) == wanted) return category.id;
  }
  return std::nullopt;
}

// Whole numbers low..high separated by commas, as "5,5,5,2,1,3".
std::optional<std::vector<int>> NumberList(const std::string& text, int low, int high) {
  std::vector<int> numbers;
  std::size_t start = 0;
  // The comparison includes the end of the text, so a piece that is empty there is still looked
  // at: "5,5," hands on "5", "5" and an empty piece instead of dropping the last comma silently.
  while (start <= text.size()) {
    // Without a further comma find returns npos, which min turns into the end of the text. For
    // "5,2" the pieces start at 0 and 2; then start becomes 4, past the size of 3, and the loop
    // ends.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::optional<std::uint64_t> number =
        tools::WholeNumberIn(std::string_view(text).substr(start, comma - start),
                             static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(high));
    if (!number) return std::nullopt;
    numbers.push_back(static_cast<int>(*number));
    start = comma + 1;
  }
  return numbers;
}

// "CATEGORY=SCORE" as an entry; the score is checked with the whole position. A category given
// before is kept in `twice` (the first such), as a position file may not name one twice either.
bool TakeEntry(const std::string& text, std::map<Category, int>& entries,
               std::optional<Category>& twice) {
  // The split is at the last equals sign, so everything before it has to be a caption: "3 of a
  // kind=15" gives "3 of a kind" and 15.
  const std::size_t equals = text.rfind('=');
  if (equals == std::string::npos) return false;
  const std::optional<Category> category = CategoryNamed(text.substr(0, equals));
  const std::optional<std::uint64_t> score =
      tools::WholeNumberIn(std::string_view(text).substr(equals + 1), 0, 1000);
  if (!category || !score) return false;
  // emplace keeps the first score when the category is there already. The repeat still counts as a
  // well-formed value, so that ParseCoachOptions can report it with a message of its own.
  if (!entries.emplace(*category, static_cast<int>(*score)).second && !twice) twice = category;
  return true;
}

// The members of a position file, each of the type it must have.
bool ReadMember(const std::string& name, const Json& value, PositionParts& parts,
                std::string& problem) {
  // Shared by "dice" and "held". It checks the type and the range of each item but not how many
  // there are, which is left to PositionOf, and it sets the problem itself before returning
  // nothing.
  auto numbers = [&problem, &value, &name](long long low,
                                           long long high) -> std::optional<std::vector<int>> {
    std::vector<int> list;
    if (!value.is_array()) {
      problem = "\"" + name + "\" must be a list";
      return std::nullopt;
    }
    for (const Json& item : value) {
      const std::optional<long long> number = WholeNumberOf(item, low, high);
      if (!number) {
        problem = "\"" + name + "\" holds something that is not a whole number " +
                  std::to_string(low) + ".." + std::to_string(high);
        return std::nullopt;
      }
      list.push_back(static_cast<int>(*number));
    }
    return list;
  };
  if (name == "entries") {
    if (!value.is_object()) {
      problem = "\"entries\" must be an object of categories and scores";
      return false;
    }
    for (const auto& member : value.items()) {
      // The caption is taken by its meaning, not its spelling, which matters for the check on
      // repeats below.
      const std::string& caption = member.key();
      const Json& score = member.value();
      const std::optional<Category> category = CategoryNamed(caption);
      if (!category) {
        problem = "\"" + Shown(caption) + "\" is no category";
        return false;
      }
      // Two different JSON names can mean one category, such as "House" and "house". The second is
      // refused, as it would otherwise replace the first score without a word.
      if (parts.entries.contains(*category)) {
        problem = "\"" + caption + "\" is entered twice";
        return false;
      }
      const std::optional<long long> number = WholeNumberOf(score, 0, 1000);
      if (!number) {
        problem = "the entry of \"" + caption + "\" is not a whole number";
        return false;
      }
      parts.entries[*category] = static_cast<int>(*number);
    }
    return true;
  }
  if (name == "throwsLeft") {
    // The bound of 1000 is a coarse one. The real limit depends on how many categories are filled,
    // and "throwsLeft" may come before "entries" in the file.
    const std::optional<long long> number = WholeNumberOf(value, 0, 1000);
    if (!number) problem = "\"throwsLeft\" must be a whole number";
    if (number) parts.throwsLeft = static_cast<int>(*number);
    return number.has_value();
  }
  if (name == "dice") {
    // A list that fails leaves this empty and the reason in the problem text. An empty list passes
    // and stands for a turn not thrown yet.
    parts.dice = numbers(1, kFaces);
    return parts.dice.has_value();
  }
  if (name == "held") {
    parts.heldDice = numbers(1, kDiceCount);
    return parts.heldDice.has_value();
  }
  // Unknown names are refused rather than skipped, so a misspelt "throwLeft" is reported by its
  // name instead of showing up later as a missing stock.
  problem = "unknown member \"" + Shown(name) + "\"";
  return false;
}

std::optional<PositionParts> ReadPositionFile(const std::string& path, std::ostream& err) {
  std::string problem;
  // The size limit goes along with the path, so that a wrong file is turned down by its size
  // before any parsing.
  const std::optional<std::string> text =
      ReadInputFile("position file", path, kMaxPositionBytes, problem);
  if (!text) {
    err << "ruvello-sim coach: " << problem << '\n';
    return std::nullopt;
  }
  // From here on the path serves the messages alone; the text is already in memory.
  return ReadPositionJson(*text, path, err);
}

// Each score that some throw gives the category.
std::set<int> PossibleScores(Category category) {
  std::set<int> scores;
  const DiceKinds& kinds = DiceKinds::Get();
  // Starting at first(kDiceCount) leaves out the kinds with fewer dice, since a score is entered
  // for all six. Different kinds often share a score, and the set keeps each one once.
  for (int kind = kinds.first(kDiceCount); kind < kinds.count(); ++kind) {
    scores.insert(ScoresByKind::Get().of(kind)[category]);
  }
  return scores;
}

}  // namespace

// Checks the form of the document and of each member, not whether they make a possible position: a
// file without "throwsLeft" passes, because an option may still supply it.
std::optional<PositionParts> ReadPositionJson(std::string_view text, const std::string& path,
                                              std::ostream& err) {
  std::string problem;
  const std::optional<Json> document = ParseJson(text, problem);
  if (!document) {
    err << "ruvello-sim coach: " << path << ": " << problem << '\n';
    return std::nullopt;
  }
  // Valid JSON can also be a bare list or number, which has no members to go through.
  if (!document->is_object()) {
    err << "ruvello-sim coach: " << path << ": the position must be a JSON object\n";
    return std::nullopt;
  }
  PositionParts parts;
  for (const auto& member : document->items()) {
    // Each member fills its own part, so their order in the file does not matter. The first bad
    // one ends the reading, and the parts read so far are dropped.
    if (!ReadMember(member.key(), member.value(), parts, problem)) {
      err << "ruvello-sim coach: " << path << ": " << problem << '\n';
      return std::nullopt;
    }
  }
  return parts;
}

// Checks run from the sheet to the dice, the held dice and the stock, because the later ones need
// the earlier: the range of the stock depends on the number of filled categories and on whether
// dice are on the table.
std::optional<CoachPosition> PositionOf(const PositionParts& parts, std::ostream& err) {
  CoachPosition position;
  for (const auto& [category, score] : parts.entries) {
    // A score within the readers' range of 0..1000 may still be impossible, so it is looked up
    // among the scores that the category can really give.
    if (!PossibleScores(category).contains(score)) {
      err << "ruvello-sim coach: no throw scores " << score << " in "
          << kCategories[static_cast<std::size_t>(category)].caption << '\n';
      return std::nullopt;
    }
    position.sheet.enter(category, score);
  }
  const int filled = position.sheet.usedCount();
  // With no open category there is no option left to rank, so this is refused before the dice and
  // the stock are looked at.
  if (filled == kCategoriesPerPlayer) {
    err << "ruvello-sim coach: every category is filled: the game is over\n";
    return std::nullopt;
  }
  // An empty list means the same as no list: the faces stay unset, and everything below takes the
  // turn as not yet thrown.
  if (parts.dice && !parts.dice->empty()) {
    // The --dice option has refused any other count already, so this is for lists from a file. The
    // copy below relies on it, as it fills exactly six places.
    if (parts.dice->size() != kDiceCount) {
      err << "ruvello-sim coach: the dice are six faces, not " << parts.dice->size() << '\n';
      return std::nullopt;
    }
    Faces faces{};
    std::copy(parts.dice->begin(), parts.dice->end(), faces.begin());
    position.faces = faces;
  }
  // Checked before the stock: with dice held and none thrown, the missing dice are the mistake,
  // not a stock that suits a turn already thrown.
  if (parts.heldDice && !parts.heldDice->empty()) {
    if (!position.faces) {
      err << "ruvello-sim coach: dice are held but none are on the table: give them with "
             "--dice or \"dice\"\n";
      return std::nullopt;
    }
    for (const int die : *parts.heldDice) {
      // Dice are numbered from 1 but stored from 0: die 4 sets held[3]. The readers have limited
      // the numbers to the dice there are, so the index stays in range.
      bool& held = position.held[static_cast<std::size_t>(die - 1)];
      // A repeated number would change nothing in the position, but it is probably a slip for
      // another die, so it is reported.
      if (held) {
        err << "ruvello-sim coach: die " << die << " is held twice\n";
        return std::nullopt;
      }
      held = true;
    }
  }
  // The stock cannot be worked out from the sheet, as earlier turns may have taken any number of
  // throws, so it has to come from an option or the file.
  if (!parts.throwsLeft) {
    err << "ruvello-sim coach: give the seat's stock: --throws N or \"throwsLeft\"\n";
    return std::nullopt;
  }
  position.throwsLeft = *parts.throwsLeft;
  // Each turn adds three throws and takes at least one.
  const int lowest = position.faces ? 0 : kThrowsPerTurn;
  // A filled category stands for a finished turn, which can leave at most two of its three throws
  // over. With 4 filled the stock is 3..11 before the first throw, 3 for this turn and up to 8
  // saved; after it one throw is gone and the range is 0..10.
  const int highest = (position.faces ? kThrowsPerTurn - 1 : kThrowsPerTurn) + 2 * filled;
  if (position.throwsLeft < lowest || position.throwsLeft > highest) {
    err << "ruvello-sim coach: a stock of " << position.throwsLeft << " is not one of " << lowest
        << ".." << highest << (position.faces ? " after" : " before")
        << " the first throw of a turn with " << filled << " of the 20 categories filled\n";
    return std::nullopt;
  }
  return position;
}

std::optional<CoachOptions> ParseCoachOptions(const std::vector<std::string>& args,
                                              std::ostream& err) {
  // Options are gathered apart from the file's parts, so they win over it wherever --position
  // stands on the command line.
  PositionParts given;
  std::optional<Category> twice;
  std::optional<std::string> positionFile;
  CoachOptions options;
  // Zero means that --top was not given; the option itself accepts nothing below 1, so the two
  // cannot be confused.
  std::size_t top = 0;
  // The callbacks write into the local variables above through references, so this list must not
  // outlive the call. A callback that returns false marks its value as wrong.
  const std::vector<tools::Option> known = {
      tools::Value("--position", "a file",
                   [&positionFile](const std::string& value) {
                     positionFile = value;
                     return true;
                   }),
      tools::Value("--entry", "CATEGORY=SCORE with a category of the sheet",
                   [&given, &twice](const std::string& value) {
                     // The result says whether the text has the right form; a repeated category is
                     // noted in twice and reported after the parsing.
                     return TakeEntry(value, given.entries, twice);
                   }),
      tools::Value("--throws", "a whole number",
                   [&given](const std::string& value) {
                     const std::optional<std::uint64_t> number =
                         tools::WholeNumberIn(value, 0, 1000);
                     if (number) given.throwsLeft = static_cast<int>(*number);
                     return number.has_value();
                   }),
      tools::Value("--dice", "six faces 1..6 separated by commas",
                   [&given](const std::string& value) {
                     given.dice = NumberList(value, 1, kFaces);
                     // The count is checked here already, so unlike a file an option cannot give
                     // an empty list of dice: leaving --dice out says that.
                     return given.dice.has_value() && given.dice->size() == kDiceCount;
                   }),
      tools::Value("--held", "die numbers 1..6 separated by commas",
                   [&given](const std::string& value) {
                     given.heldDice = NumberList(value, 1, kDiceCount);
                     return given.heldDice.has_value();
                   }),
      tools::WholeNumber("--top", "a whole number of at least 1", std::size_t{1},
                         std::numeric_limits<std::size_t>::max(), top),
  };
  if (const std::optional<std::string> mistake = tools::ParseOptions(args, known)) {
    err << "ruvello-sim coach: " << *mistake << '\n';
    return std::nullopt;
  }
  // This comes before the file is read, since a category may well stand both in the file and in
  // one --entry, but not in two of them.
  if (twice) {
    err << "ruvello-sim coach: --entry: \"" << kCategories[static_cast<std::size_t>(*twice)].caption
        << "\" is entered twice\n";
    return std::nullopt;
  }
  PositionParts parts;
  if (positionFile) {
    // The file is opened after all options have been parsed, so a mistake among them is reported
    // first.
    std::optional<PositionParts> read = ReadPositionFile(*positionFile, err);
    if (!read) return std::nullopt;
    parts = *read;
  }
  // Entries are merged one by one: a file with House 23 and 5 = 20, together with --entry 5=15,
  // gives House 23 and 5 = 15.
  for (const auto& [category, score] : given.entries) parts.entries[category] = score;
  if (given.throwsLeft) parts.throwsLeft = given.throwsLeft;
  // Lists are replaced whole, and each on its own: new dice from --dice keep the held numbers of
  // the file unless --held is given too.
  if (given.dice) parts.dice = given.dice;
  if (given.heldDice) parts.heldDice = given.heldDice;
  // The check waits for the merged parts, because the file or the options alone may be incomplete
  // or may not fit the stock.
  std::optional<CoachPosition> position = PositionOf(parts, err);
  if (!position) return std::nullopt;
  options.position = *position;
  // Without --top the field keeps its default from CoachOptions.
  if (top > 0) options.top = top;
  return options;
}

}  // namespace ruvello::sim
