#include "store/file_error.h"

#include <utility>

#include <system_error>

#include "store/line_reader.h"

namespace ruvello {

namespace {

std::string WithReason(const std::string& text, const std::string& reason) {
  return reason.empty() ? text : text + " (" + reason + ")";
}

std::string ProblemText(const FileError& error) {
  switch (error.problem) {
    case FileProblem::Missing:
      return "the file is missing";
    case FileProblem::BrokenLink:
    case FileProblem::NotAFile:
      return error.whatItIs;
    case FileProblem::Unreadable:
      return WithReason("the file cannot be read", error.reason);
    case FileProblem::TooShort:
      if (error.linesFound == 0) {
        return "the file is empty; it needs " + std::to_string(error.linesNeeded) + " lines";
      }
      return "the file has only " + std::to_string(error.linesFound) +
             (error.linesFound == 1 ? " line" : " lines") + " and needs " +
             std::to_string(error.linesNeeded);
    case FileProblem::LineTooLong:
      return "line " + std::to_string(error.line) + " is too long (more than " +
             std::to_string(kMaxLineBytes) + " bytes)";
    case FileProblem::NumberTooLarge:
      return "line " + std::to_string(error.line) + " holds a number too large for the game";
    case FileProblem::NotWritable:
      return WithReason("the file cannot be written", error.reason) +
             "; any previous file is left as it was";
    case FileProblem::TooLarge:
      return "the file is larger than " + std::to_string(error.limit) + " bytes";
    case FileProblem::Unusable:
      return "what it holds cannot be used (" + error.reason + ")";
  }
  return "unknown problem";
}

}  // namespace

std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string FileError::Problem() const {
  return ProblemText(*this);
}

std::string FileError::Message() const {
  std::error_code ignored;
  std::filesystem::path fullPath = std::filesystem::absolute(file, ignored);
  if (fullPath.empty()) fullPath = file;
  const char* verb = problem == FileProblem::NotWritable ? "saved" : "loaded";
  return "The data file \"" + PathText(file.filename()) + "\" could not be " + verb + ": " +
         ProblemText(*this) + ".\nFull path: " + PathText(fullPath.lexically_normal());
}

FileError ErrorOf(const std::filesystem::path& file, FileProblem problem, std::string reason) {
  FileError error;
  error.file = file;
  error.problem = problem;
  error.reason = std::move(reason);
  return error;
}

}  // namespace ruvello
