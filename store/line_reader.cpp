#include "store/line_reader.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>

#include "store/file_kind.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ruvello {

namespace {

struct FileCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

#ifdef _WIN32

FileHandle OpenForReading(const std::filesystem::path& file, bool& regular) {
  regular = true;  // told by the look before opening; Windows has no pipes in folders
  return FileHandle(_wfopen(file.c_str(), L"rb"));
}

#else

// Opened without waiting, so that a named pipe put there after the look cannot stop the game,
// and checked once open to be the regular file it was.
FileHandle OpenForReading(const std::filesystem::path& file, bool& regular) {
  regular = true;
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat info {};
  if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    regular = false;
    close(descriptor);
    return nullptr;
  }
  FileHandle stream(fdopen(descriptor, "rb"));
  if (!stream) close(descriptor);
  return stream;
}

#endif

// The number must be an errno value, which is what the generic category puts into words.
std::string SystemReason(int error) {
  return std::generic_category().message(error);
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    // The second byte may be any continuation byte unless the lead narrows it. E0 9F BF would
    // spell U+07FF, which fits in two bytes, so E0 needs A0 or more; ED A0 80 would be the
    // surrogate U+D800, so ED stops at 9F.
    unsigned char minSecond = 0x80;
    unsigned char maxSecond = 0xBF;
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) minSecond = 0xA0;
      if (lead == 0xED) maxSecond = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) minSecond = 0x90;
      if (lead == 0xF4) maxSecond = 0x8F;
    } else {
      // A continuation byte with no lead, C0 and C1 (which could only start overlong forms) and F5
      // upwards all end here.
      return false;
    }
    // Must come before the bytes after the lead are read: a character cut off by the end of the
    // line makes the text invalid.
    if (i + length > text.size()) return false;
    if (length > 1) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      if (second < minSecond || second > maxSecond) return false;
      for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return false;
      }
    }
    i += length;
  }
  return true;
}

// Code points of bytes 0x80..0x9F in Windows-1252; its five unassigned bytes keep their own
// value, as Windows itself converts them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough here, as the code points come from single bytes or from the 16-bit table.
// For example 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte <= 0x9F) {
      AppendUtf8(out, kWindows1252High[byte - 0x80]);
    } else {
      // Outside 0x80..0x9F a Windows-1252 byte equals its code point: 0xE9 is U+00E9 and becomes
      // C3 A9.
      AppendUtf8(out, byte);
    }
  }
  return out;
}

// The first line loses every mark at its start, and the blanks before each: a first text that
// began with one, once its blanks are trimmed, would be saved at the start of the file and read
// back without it.
void DropByteOrderMarks(std::string& firstLine) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  for (;;) {
    const std::size_t mark = firstLine.find_first_not_of(" \t");
    if (mark == std::string::npos ||
        firstLine.compare(mark, kByteOrderMark.size(), kByteOrderMark) != 0) {
      return;
    }
    firstLine.erase(0, mark + kByteOrderMark.size());
  }
}

StoredLine Decoded(std::string bytes) {
  StoredLine line;
  line.legacy = !IsValidUtf8(bytes);
  line.text = line.legacy ? Windows1252ToUtf8(bytes) : bytes;
  line.bytes = std::move(bytes);
  return line;
}

FileError ErrorFor(const std::filesystem::path& file, FileProblem problem) {
  FileError error;
  error.file = file;
  error.problem = problem;
  return error;
}

// Missing or not a regular file, told apart before opening so that the message is precise and
// nothing is opened that could keep the game waiting.
std::optional<FileError> CheckIsFile(const std::filesystem::path& file) {
  FileKind kind;
  if (const std::error_code code = KindOf(file, kind)) {
    FileError error = ErrorFor(file, FileProblem::Unreadable);
    error.reason = code.message();
    return error;
  }
  if (kind.isRegular()) return std::nullopt;
  if (kind.isMissing() && !kind.isLink) return ErrorFor(file, FileProblem::Missing);
  FileError error =
      ErrorFor(file, kind.isMissing() ? FileProblem::BrokenLink : FileProblem::NotAFile);
  error.whatItIs = WhatItIs(kind, Wanted::File);
  return error;
}

// Opens a data file for reading once it is known to be a regular file; the error names what it
// is otherwise, or why it cannot be read.
std::optional<FileError> OpenDataFile(const std::filesystem::path& file, FileHandle& stream) {
  if (std::optional<FileError> error = CheckIsFile(file)) return error;
  errno = 0;
  bool regular = true;
  stream = OpenForReading(file, regular);
  if (!regular) return CheckIsFile(file).value_or(ErrorFor(file, FileProblem::NotAFile));
  if (!stream) {
    FileError error = ErrorFor(file, FileProblem::Unreadable);
    error.reason = SystemReason(errno);
    return error;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FileError> ReadFirstStoredLines(const std::filesystem::path& file, std::size_t count,
                                              std::vector<StoredLine>& lines) {
  lines.clear();
  FileHandle stream;
  if (std::optional<FileError> error = OpenDataFile(file, stream)) return error;

  std::vector<std::string> found;
  std::string line;
  bool lineStarted = false;  // bytes seen since the last line end
  bool afterCarriageReturn = false;
  std::array<char, 4096> buffer{};
  while (found.size() < count) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), stream.get());
    if (got == 0) {
      if (std::ferror(stream.get()) != 0) {
        FileError error = ErrorFor(file, FileProblem::Unreadable);
        error.reason = SystemReason(errno);
        return error;
      }
      break;
    }
    for (std::size_t i = 0; i < got && found.size() < count; ++i) {
      const char c = buffer[i];
      if (c == '\n' && afterCarriageReturn) {
        afterCarriageReturn = false;  // the LF of a CRLF
        continue;
      }
      afterCarriageReturn = c == '\r';
      if (c == '\r' || c == '\n') {
        found.push_back(std::move(line));
        line.clear();
        lineStarted = false;
        continue;
      }
      if (line.size() == kMaxLineBytes) {
        FileError error = ErrorFor(file, FileProblem::LineTooLong);
        error.line = found.size() + 1;
        return error;
      }
      line += c;
      lineStarted = true;
    }
  }
  if (lineStarted && found.size() < count) found.push_back(std::move(line));

  if (found.size() < count) {
    FileError error = ErrorFor(file, FileProblem::TooShort);
    error.linesFound = found.size();
    error.linesNeeded = count;
    return error;
  }
  if (!found.empty()) DropByteOrderMarks(found.front());
  lines.reserve(found.size());
  for (std::string& bytes : found) lines.push_back(Decoded(std::move(bytes)));
  return std::nullopt;
}

std::optional<FileError> ReadWholeFile(const std::filesystem::path& file, std::size_t limit,
                                       std::string& bytes) {
  bytes.clear();
  FileHandle stream;
  if (std::optional<FileError> error = OpenDataFile(file, stream)) return error;
  std::string read;
  std::array<char, 4096> buffer{};
  for (;;) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), stream.get());
    if (got == 0) break;
    if (read.size() + got > limit) {
      FileError error = ErrorFor(file, FileProblem::TooLarge);
      error.limit = limit;
      return error;
    }
    read.append(buffer.data(), got);
  }
  if (std::ferror(stream.get()) != 0) {
    FileError error = ErrorFor(file, FileProblem::Unreadable);
    error.reason = SystemReason(errno);
    return error;
  }
  bytes = std::move(read);
  return std::nullopt;
}

std::optional<FileError> ReadFirstLines(const std::filesystem::path& file, std::size_t count,
                                        std::vector<std::string>& lines) {
  lines.clear();
  std::vector<StoredLine> stored;
  if (std::optional<FileError> error = ReadFirstStoredLines(file, count, stored)) return error;
  lines.reserve(stored.size());
  for (StoredLine& line : stored) lines.push_back(std::move(line.text));
  return std::nullopt;
}

// A value must not contain CR or LF, which would be read back as a line end and shift the values
// after it.
std::string JoinLines(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) {
    text += value;
    text += "\r\n";
  }
  return text;
}

std::string TrimBlanks(const std::string& text) {
  constexpr const char* kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Text of blanks only, or none, must leave here: substr throws when its start is npos.
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

}  // namespace ruvello
