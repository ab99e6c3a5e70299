/*
 * Turns a FileError into text for the player. ErrorOf fills in the file, the problem and the
 * reason, and leaves line, limit and the line counts for the caller to set. Message() places the
 * clause that ProblemText picks inside a full sentence, while Problem() gives that clause alone,
 * so the clauses start in lower case and end without a full stop.
 */
#include "store/file_error.h"

#include <utility>

#include <system_error>

#include "game/text.h"
#include "store/line_reader.h"

namespace ruvello {

namespace {

// The texts are whole sentences with their numbers and the system's words in place, so that a
// translation can order them as its language does.
std::string ProblemText(const FileError& error) {
  const std::string line = std::to_string(error.line);
  switch (error.problem) {
    case FileProblem::Missing:
      return Translated("File", "the file is missing");
    case FileProblem::BrokenLink:
    case FileProblem::NotAFile:
      return error.whatItIs;
    case FileProblem::Unreadable:
      if (error.reason.empty()) return Translated("File", "the file cannot be read");
      return Filled(Translated("File", "the file cannot be read (%1)"), {error.reason});
    case FileProblem::TooShort: {
      const int needed = static_cast<int>(error.linesNeeded);
      // The count found picks singular or plural: 1 line of 12 gives "the file has only 1 line and
      // needs 12".
      if (error.linesFound == 0) {
        return Translated("File", "the file is empty; it needs %n lines", nullptr, needed);
      }
      const int found = static_cast<int>(error.linesFound);
      return Filled(Translated("File", "the file has only %n lines and needs %1",
                               "the file has only %n line and needs %1", found),
                    {std::to_string(needed)});
    }
    case FileProblem::LineTooLong:
      return Filled(Translated("File", "line %1 is too long (more than %2 bytes)"),
                    {line, std::to_string(kMaxLineBytes)});
    case FileProblem::NumberTooLarge:
      return Filled(Translated("File", "line %1 holds a number too large for the game"), {line});
    case FileProblem::NotWritable:
      if (error.reason.empty()) {
        return Translated("File",
                          "the file cannot be written; any previous file is left as it was");
      }
      return Filled(
          Translated("File",
                     "the file cannot be written (%1); any previous file is left as it was"),
          {error.reason});
    case FileProblem::TooLarge:
      return Filled(Translated("File", "the file is larger than %1 bytes"),
                    {std::to_string(error.limit)});
    case FileProblem::Unusable:
      return Filled(Translated("File", "what it holds cannot be used (%1)"), {error.reason});
  }
  // Reached only by a value outside the enumeration. With no default in the switch, a compiler can
  // warn of a new problem that has no text.
  return Translated("File", "unknown problem");
}

}  // namespace

std::string PathText(const std::filesystem::path& path) {
  // u8string() gives UTF-8 on every platform, where string() would use the system's own encoding;
  // its char8_t units are then copied one by one.
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string FileError::Problem() const {
  return ProblemText(*this);
}

std::string FileError::Message() const {
  std::error_code ignored;
  std::filesystem::path fullPath = std::filesystem::absolute(file, ignored);
  // absolute() returns an empty path when it fails, and the message then shows the path as it was
  // opened.
  if (fullPath.empty()) fullPath = file;
  const std::string name = PathText(file.filename());
  // Normalised as text only, so it works for a missing file too: /a/b/../hi.dat is shown as
  // /a/hi.dat.
  const std::string where = PathText(fullPath.lexically_normal());
  return Filled(
      problem == FileProblem::NotWritable
          ? Translated("File", "The data file \"%1\" could not be saved: %2.\nFull path: %3")
          : Translated("File", "The data file \"%1\" could not be loaded: %2.\nFull path: %3"),
      {name, ProblemText(*this), where});
}

FileError ErrorOf(const std::filesystem::path& file, FileProblem problem, std::string reason) {
  FileError error;
  error.file = file;
  error.problem = problem;
  error.reason = std::move(reason);
  return error;
}

}  // namespace ruvello
