/*
 * Saves a game as JSON, its set-up followed by its list of moves, and reads it back. On the way
 * out, SetupJson and MoveJson build the values and GameFileText lays them out with one move to a
 * line. On the way in, ParseGameFile parses the text and RecordOf runs a Reader over it, which
 * checks the type and range of each value before it is used and stops at the first problem. The
 * words and member names written by the first half must match those the Reader looks for, so
 * change both together.
 */
#include "store/game_file.h"

#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

#include "game/text.h"
#include "store/atomic_file.h"
#include "store/line_reader.h"

namespace ruvello {

namespace {

using Json = nlohmann::ordered_json;

// These words are stored in saved games and compared on reading, so changing one makes files that
// hold the old word unreadable.
constexpr const char* kClassic = "classic";
constexpr const char* kStrong = "strong";
constexpr const char* kExpert = "expert";

const char* PlayersName(ComputerLevel level) {
  switch (level) {
    case ComputerLevel::Classic:
      break;
    case ComputerLevel::Strong:
      return kStrong;
    case ComputerLevel::Expert:
      return kExpert;
  }
  // Classic leaves the switch to end here, as would a value outside the enumeration, so a word the
  // Reader knows is written in either case.
  return kClassic;
}

// The dice held, by number: [1, 3] for the first and the third.
Json HeldJson(const ByDie<bool>& held) {
  // Made an array at once: a default Json is null, and with no dice held it would be saved as
  // null, which heldDice refuses, instead of [].
  Json dice = Json::array();
  for (int die = 1; die <= kDiceCount; ++die) {
    if (held[die]) dice.push_back(die);
  }
  return dice;
}

// Each move becomes an object whose "move" member names its kind; Reader::move chooses by that
// word which other members to expect.
Json MoveJson(const Move& move) {
  if (const auto* thrown = std::get_if<ThrowMove>(&move)) {
    Json faces = Json::array();
    for (int die = 1; die <= kDiceCount; ++die) faces.push_back(thrown->faces[die]);
    return {{"move", "throw"}, {"held", HeldJson(thrown->held)}, {"faces", faces}};
  }
  if (const auto* hold = std::get_if<HoldMove>(&move)) {
    return {{"move", "hold"}, {"held", HeldJson(hold->held)}};
  }
  if (const auto* entry = std::get_if<EntryMove>(&move)) {
    return {{"move", "entry"},
            {"seat", entry->seat},
            {"category", kCategories[static_cast<std::size_t>(entry->category)].caption},
            {"score", entry->score}};
  }
  if (const auto* answer = std::get_if<AnswerMove>(&move)) {
    return {{"move", "answer"}, {"keep", answer->keep}};
  }
  if (std::holds_alternative<UndoMove>(move)) return {{"move", "undo"}};
  // Whatever no test above matched is written as a hint, so a new kind of move needs its own
  // branch before this line.
  return {{"move", "hint"}};
}

// Reading: each step names what it wanted where the file has something else.
class Reader {
 public:
  // Keeps a reference to the caller's string, which must outlive the Reader and be empty at the
  // start, since fail() takes any text in it for an earlier problem.
  explicit Reader(std::string& problem) : problem_(problem) {}

  // The problem, said of the move being read, if any: "move 4: ...". The move's number is put in
  // only here, so that reading a good file translates nothing.
  bool fail(const std::string& what) {
    // The first problem stays, being the one closest to the cause. The result is false in both
    // cases, so that a check can end with "return fail(...)".
    if (!problem_.empty()) return false;
    problem_ = moveNumber_ == 0
                   ? what
                   : Filled(Translated("File", "move %1: "), {std::to_string(moveNumber_)}) + what;
    return false;
  }

  // Returns null after reporting the missing name, so callers just return false. The pointer leads
  // into `object` and is good only as long as that lives.
  const Json* member(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) {
      fail(Filled(Translated("File", "no \"%1\""), {name}));
      return nullptr;
    }
    return &*found;
  }

  bool integer(const Json& object, const char* name, int low, int high, int& value) {
    const Json* found = member(object, name);
    if (found == nullptr) return false;
    // A number written with a decimal point or an exponent is refused even when its value is
    // whole: 3.0 is not taken for 3.
    if (!found->is_number_integer())
      return fail(Filled(Translated("File", "\"%1\" is not a whole number"), {name}));
    const auto number = found->get<std::int64_t>();
    // Compared in 64 bits before it is narrowed to int; 4294967297 is refused here, where a cast
    // made first could turn it into 1.
    if (number < low || number > high) {
      return fail(
          Filled(Translated("File", "\"%1\" is %2, not %3 to %4"),
                 {name, std::to_string(number), std::to_string(low), std::to_string(high)}));
    }
    value = static_cast<int>(number);
    return true;
  }

  bool flag(const Json& object, const char* name, bool& value) {
    const Json* found = member(object, name);
    if (found == nullptr) return false;
    if (!found->is_boolean())
      return fail(Filled(Translated("File", "\"%1\" is not true or false"), {name}));
    value = found->get<bool>();
    return true;
  }

  bool text(const Json& object, const char* name, std::string& value) {
    const Json* found = member(object, name);
    if (found == nullptr) return false;
    if (!found->is_string())
      return fail(Filled(Translated("File", "\"%1\" is not a text"), {name}));
    value = found->get<std::string>();
    return true;
  }

  bool heldDice(const Json& json, ByDie<bool>& held) {
    const Json* dice = member(json, "held");
    if (dice == nullptr) return false;
    // The size is limited, but repeats are not refused: [3, 3] marks the third die twice, with the
    // same result as [3]. An empty list is valid and marks none.
    if (!dice->is_array() || dice->size() > kDiceCount) {
      return fail(Translated("File", "\"held\" is not a list of dice"));
    }
    for (const Json& die : *dice) {
      if (!die.is_number_integer())
        return fail(Translated("File", "a held die is not a whole number"));
      const auto number = die.get<std::int64_t>();
      // Must come before the assignment below, as the number from the file is used as an index.
      if (number < 1 || number > kDiceCount) {
        return fail(
            Filled(Translated("File", "a held die is %1, not 1 to 6"), {std::to_string(number)}));
      }
      held[static_cast<int>(number)] = true;
    }
    return true;
  }

  bool throwMove(const Json& json, ThrowMove& move) {
    const Json* faces = member(json, "faces");
    if (faces == nullptr) return false;
    // Exactly one face for each die is needed, which also keeps the index in the loop below inside
    // the list.
    if (!faces->is_array() || faces->size() != kDiceCount) {
      return fail(Translated("File", "\"faces\" is not a list of six faces"));
    }
    for (int die = 1; die <= kDiceCount; ++die) {
      // Dice count from 1 and the list from 0, so die 1 takes element 0 and die 6 element 5.
      const Json& face = (*faces)[static_cast<std::size_t>(die - 1)];
      if (!face.is_number_integer())
        return fail(Translated("File", "a face is not a whole number"));
      const auto number = face.get<std::int64_t>();
      if (number < 1 || number > kFaces) {
        return fail(
            Filled(Translated("File", "a face is %1, not 1 to 6"), {std::to_string(number)}));
      }
      move.faces[die] = static_cast<int>(number);
    }
    return heldDice(json, move.held);
  }

  bool entryMove(const Json& json, EntryMove& move) {
    std::string caption;
    // Read in this order, so the first of the three that is wrong is the one named. Only ranges
    // are checked: whether the seat takes part in this game or the score fits the category is not
    // decided here.
    if (!integer(json, "seat", 1, kMaxPlayers, move.seat) || !text(json, "category", caption) ||
        !integer(json, "score", 0, 1000, move.score)) {
      return false;
    }
    for (const CategoryInfo& category : kCategories) {
      // The caption must match exactly, including case. Changing a caption in kCategories
      // therefore makes saved games that use the old one unreadable.
      if (category.caption == caption) {
        move.category = category.id;
        return true;
      }
    }
    return fail(Filled(Translated("File", "\"%1\" is no category"), {caption}));
  }

  // `move` is assigned only once all its members have been read, so a failed read leaves it as it
  // was.
  bool move(const Json& json, Move& move) {
    if (!json.is_object()) return fail(Translated("File", "not a move"));
    std::string kind;
    if (!text(json, "move", kind)) return false;
    if (kind == "throw") {
      ThrowMove thrown;
      if (!throwMove(json, thrown)) return false;
      move = thrown;
    } else if (kind == "hold") {
      HoldMove hold;
      if (!heldDice(json, hold.held)) return false;
      move = hold;
    } else if (kind == "entry") {
      EntryMove entry;
      if (!entryMove(json, entry)) return false;
      move = entry;
    } else if (kind == "answer") {
      AnswerMove answer;
      if (!flag(json, "keep", answer.keep)) return false;
      move = answer;
    } else if (kind == "undo") {
      move = UndoMove{};
    } else if (kind == "hint") {
      move = HintMove{};
    } else {
      return fail(Filled(Translated("File", "\"%1\" is no move"), {kind}));
    }
    return true;
  }

  // Fills `record` as it reads, so after a failure it holds part of a game; RecordOf drops it
  // then.
  bool record(const Json& json, GameRecord& record) {
    if (!json.is_object())
      return fail(Translated("File", "not a game: no object of names and values"));
    int format = 0;
    if (!integer(json, "format", 1, 1000000, format)) return false;
    // Checked before the other members, so that a file of another format is reported as such and
    // not as one with a missing or odd member.
    if (format != kGameFileFormat) {
      return fail(Filled(Translated("File", "format %1 is not one this program reads"),
                         {std::to_string(format)}));
    }
    const Json* seats = member(json, "seats");
    if (seats == nullptr) return false;
    // The size is checked before any name is taken over. The names themselves may be empty or
    // alike, as only their type is tested.
    if (!seats->is_array() || seats->empty() || seats->size() > kMaxPlayers) {
      return fail(Translated("File", "\"seats\" is not a list of 1 to 4 names"));
    }
    for (const Json& seat : *seats) {
      if (!seat.is_string()) return fail(Translated("File", "a seat's name is not a text"));
      record.setup.names.push_back(seat.get<std::string>());
    }
    std::string players;
    if (!text(json, "computerPlayers", players)) return false;
    if (players == kClassic) {
      record.setup.computerLevel = ComputerLevel::Classic;
    } else if (players == kStrong) {
      record.setup.computerLevel = ComputerLevel::Strong;
    } else if (players == kExpert) {
      record.setup.computerLevel = ComputerLevel::Expert;
    } else {
      return fail(Filled(Translated("File",
                                    "\"computerPlayers\" is \"%1\", not \"classic\", \"strong\" or "
                                    "\"expert\""),
                         {players}));
    }
    if (!flag(json, "undoWithComputer", record.setup.undoWithComputer)) return false;
    const Json* moves = member(json, "moves");
    if (moves == nullptr) return false;
    if (!moves->is_array()) return fail(Translated("File", "\"moves\" is not a list"));
    for (const Json& listed : *moves) {
      // Raised before the move is read, so the first move is number 1 in a message and a problem
      // in the fourth begins with "move 4: ".
      ++moveNumber_;
      Move made;
      if (!move(listed, made)) return false;
      record.moves.push_back(made);
    }
    // Back to 0, so that a problem found after the list would not be blamed on the last move.
    moveNumber_ = 0;
    return true;
  }

 private:
  std::string& problem_;
  std::size_t moveNumber_ = 0;  // the number of the move being read; 0: none
};

std::filesystem::path GameFileIn(const std::filesystem::path& folder) {
  return folder / kGameFileName;
}

// Everything but the moves, kept apart so that GameFileText can add those as text. The members are
// written in the order given here, because ordered_json keeps the order of insertion.
Json SetupJson(const GameSetup& setup) {
  Json seats = Json::array();
  for (const std::string& name : setup.names) seats.push_back(name);
  return {
      {"format", kGameFileFormat},
      {"seats", seats},
      {"computerPlayers", PlayersName(setup.computerLevel)},
      {"undoWithComputer", setup.undoWithComputer},
  };
}

// A name that is no UTF-8 (the set-up gives none) is kept with replacement characters rather
// than losing the whole game.
constexpr auto kReplace = Json::error_handler_t::replace;

}  // namespace

// The same content as GameFileText but as one JSON value, for a caller that needs the value and
// not the file's layout; RecordOf reads either.
nlohmann::ordered_json RecordJson(const GameRecord& record) {
  Json json = SetupJson(record.setup);
  Json moves = Json::array();
  for (const Move& move : record.moves) moves.push_back(MoveJson(move));
  json["moves"] = std::move(moves);
  return json;
}

// Clears `problem` first, as the Reader needs it empty, and returns a record only when every part
// could be read.
std::optional<GameRecord> RecordOf(const nlohmann::ordered_json& json, std::string& problem) {
  problem.clear();
  GameRecord record;
  Reader reader(problem);
  if (!reader.record(json, record)) return std::nullopt;
  return record;
}

std::string JsonLine(const nlohmann::ordered_json& json) {
  // An indent of -1 puts everything on one line, and a line break inside a name is written as an
  // escape, so one call never gives two lines. Letters outside ASCII stay as UTF-8. Without
  // kReplace, dump() would throw on a name that is not valid UTF-8.
  return json.dump(-1, ' ', false, kReplace);
}

std::string GameFileText(const GameRecord& record) {
  std::string text = JsonLine(SetupJson(record.setup));
  // Relies on the set-up being a compact object that ends in "}": {"format":1} would become
  // {"format":1 and then {"format":1,"moves":[ with the next step.
  text.pop_back();  // the set-up's closing brace: the moves follow, one to a line
  text += ",\"moves\":[";
  // The first move follows a bare line break and later ones a comma too, so no comma is left after
  // the last, which JSON forbids. With no moves the list is closed at once and is still valid.
  const char* separator = "\n";
  for (const Move& move : record.moves) {
    text += separator + JsonLine(MoveJson(move));
    separator = ",\n";
  }
  return text + "\n]}\n";
}

std::optional<GameRecord> ParseGameFile(const std::string& text, std::string& problem) {
  problem.clear();
  // The last argument turns exceptions off: broken text gives a discarded value, which must be
  // tested for before anything is read from it.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    problem = Translated("File", "it is no JSON text");
    return std::nullopt;
  }
  return RecordOf(json, problem);
}

std::optional<FileError> SaveGameFile(const GameRecord& record,
                                      const std::filesystem::path& folder) {
  return WriteFileAtomically(GameFileIn(folder), GameFileText(record));
}

GameFileRead LoadGameFile(const std::filesystem::path& folder) {
  const std::filesystem::path file = GameFileIn(folder);
  std::error_code code;
  // Looks at the name itself, not at what a link leads to, so a broken link goes on to be read and
  // reported instead of passing for no saved game. The empty result, with neither record nor
  // error, stands for no saved game.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, code))) return {};
  std::string text;
  if (std::optional<FileError> error = ReadWholeFile(file, kMaxGameFileBytes, text)) {
    return {std::nullopt, error};
  }
  std::string problem;
  std::optional<GameRecord> record = ParseGameFile(text, problem);
  // The text was read but holds no usable game; the Reader's words become the reason shown in
  // brackets in the player's message.
  if (!record) return {std::nullopt, ErrorOf(file, FileProblem::Unusable, problem)};
  return {std::move(record), std::nullopt};
}

// A game file that is already gone counts as success, since remove() sets no error for a missing
// file, so this can be called without checking first. Where the name is a link, the link is
// removed and not its target.
std::optional<FileError> RemoveGameFile(const std::filesystem::path& folder) {
  std::error_code code;
  std::filesystem::remove(GameFileIn(folder), code);
  if (!code) return std::nullopt;
  return ErrorOf(GameFileIn(folder), FileProblem::NotWritable, code.message());
}

std::optional<FileError> SetGameFileAside(const std::filesystem::path& folder,
                                          const std::string& ending) {
  const std::filesystem::path file = GameFileIn(folder);
  std::filesystem::path aside = file;
  // Appends to the file's name, where /= would look for a file inside it; an ending of ".old"
  // gives the same name with .old after it, in the same folder.
  aside += ending;
  std::error_code code;
  // A file already at the new name is replaced, so an ending used twice keeps only the later game.
  // Unlike in RemoveGameFile, a missing game file is an error here.
  std::filesystem::rename(file, aside, code);
  if (!code) return std::nullopt;
  return ErrorOf(file, FileProblem::NotWritable, code.message());
}

}  // namespace ruvello
