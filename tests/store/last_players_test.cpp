/*
 * Saves the names of the last players and loads them again, checking that a name survives
 * unchanged and that a file which does not hold one to four usable names gives an empty list.
 * Loading reports no error, so empty is its one sign that nothing is remembered, while saving
 * returns a FileError when it fails. Each case works in its own temporary folder, either through
 * SaveLastPlayers first or with bytes written straight to the file.
 */
#include "store/last_players.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/line_reader.h"
#include "temp_folder.h"
#ifndef _WIN32
#include "non_regular_files.h"
#endif

namespace ruvello {
namespace {

using testing::TempFolder;
using Names = std::vector<std::string>;

// Whatever a name box takes comes back as it was: quotes, backslashes, line ends, blanks at the
// ends, a byte-order mark where the file starts, letters of any script, a NUL.
TEST(LastPlayers, EveryNameComesBackAsItWasSaved) {
  // The byte-order mark is a separate literal because the hex escape would otherwise take in the
  // letters "ab" as further digits. The name with a NUL needs its length given, or it would end
  // after the "a".
  const std::vector<Names> cases = {
      {"Eva"},
      {"Eva", "D2", "Bob", "D4"},
      {"a\nb", "c\r", "\"\\", "\t "},
      {"\xEF\xBB\xBF"
       "ab",
       " D1"},
      {"\xC3\xA9va", "\xE6\x97\xA5\xE6\x9C\xAC", "\xF0\x9F\x98\x80", "\xE2\x80\xA8"},
      {std::string("a\0b", 3), "}\"]"},
  };
  for (const Names& names : cases) {
    SCOPED_TRACE(names.front());
    TempFolder folder;
    ASSERT_FALSE(SaveLastPlayers(names, folder.path()).has_value());
    // Also catches a temporary file left behind by the save.
    EXPECT_EQ(folder.Entries(), Names{kLastPlayersFileName}) << "no file but its own";
    const std::string stored = folder.Read(kLastPlayersFileName);
    // The first CR or LF in the file must be the one that starts the closing CRLF, so line ends
    // within names have to be stored escaped.
    EXPECT_EQ(stored.find_first_of("\r\n"), stored.size() - 2) << "one line: " << stored;
    EXPECT_EQ(LoadLastPlayers(folder.path()), names);
  }
}

struct ContentCase {
  const char* name;
  std::string bytes;
  Names read;  // empty: nothing remembered
};

// One bad entry rejects the whole list: "Eva" beside an empty name or a number is not kept either.
// Only the first line counts, so a good second line neither adds to it nor replaces an empty one.
// A name of exactly kMaxKeptNameBytes is kept, and one byte more is refused.
TEST(LastPlayers, OnlyOneToFourNamesAreRemembered) {
  const std::vector<ContentCase> cases{
      {"as saved", "{\"names\":[\"Eva\",\"D2\"]}\r\n", {"Eva", "D2"}},
      {"spaced, LF, no line end", " { \"names\" : [ \"Eva\" ] } ", {"Eva"}},
      {"other keys beside", "{\"seats\":2,\"names\":[\"Eva\"]}\n", {"Eva"}},
      {"a byte-order mark", "\xEF\xBB\xBF{\"names\":[\"Eva\"]}\r\n", {"Eva"}},
      {"lines after the first", "{\"names\":[\"Eva\"]}\r\n{\"names\":[\"Bob\"]}\r\n", {"Eva"}},
      {"no UTF-8: read as Windows-1252", "{\"names\":[\"\xE9va\"]}\r\n", {"\xC3\xA9va"}},
      {"missing", "", {}},
      {"an empty line first", "\r\n{\"names\":[\"Eva\"]}\r\n", {}},
      {"not JSON", "Eva\r\nBob\r\n", {}},
      {"cut short", "{\"names\":[\"Eva\"", {}},
      {"no names", "{\"names\":[]}", {}},
      {"five names", "{\"names\":[\"A\",\"B\",\"C\",\"D\",\"E\"]}", {}},
      {"an empty name", "{\"names\":[\"Eva\",\"\"]}", {}},
      {"a number for a name", "{\"names\":[\"Eva\",2]}", {}},
      {"names no list", "{\"names\":\"Eva\"}", {}},
      {"a list, not an object", "[\"Eva\"]", {}},
      {"no names key", "{\"name\":[\"Eva\"]}", {}},
      {"a name past the bound",
       "{\"names\":[\"" + std::string(kMaxKeptNameBytes + 1, 'x') + "\"]}\r\n",
       {}},
      {"a name at the bound",
       "{\"names\":[\"" + std::string(kMaxKeptNameBytes, 'x') + "\"]}\r\n",
       {std::string(kMaxKeptNameBytes, 'x')}},
      {"a line past all bounds",
       "{\"names\":[\"" + std::string(kMaxLineBytes, 'x') + "\"]}\r\n",
       {}},
      {"binary", std::string("{\0\x01\xFF\r\n", 6), {}},
  };
  for (const ContentCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    // The case is picked out by its name and gets no file at all; under another name it would test
    // an empty file instead.
    if (std::string(c.name) != "missing") folder.Write(kLastPlayersFileName, c.bytes);
    EXPECT_EQ(LoadLastPlayers(folder.path()), c.read);
  }
}

// No file a player may leave at its name keeps the game waiting or remembers anything.
TEST(LastPlayers, WhatIsNoFileRemembersNothing) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / kLastPlayersFileName;
  std::filesystem::create_directory(file);
  EXPECT_TRUE(LoadLastPlayers(folder.path()).empty()) << "a folder";
  // The path has to be free again before a named pipe can be made there.
  std::filesystem::remove(file);
#ifndef _WIN32
  // Opening a pipe for reading normally waits until someone writes to it, so the load runs under a
  // limit of five seconds.
  ASSERT_TRUE(testing::MakeFifo(file));
  EXPECT_EQ(testing::WithinSeconds(
                5, [&] { return std::to_string(LoadLastPlayers(folder.path()).size()); }),
            "0")
      << "a named pipe";
#endif
}

TEST(LastPlayers, AFailedSaveIsReportedAndWritesNothing) {
  TempFolder folder;
  // The folder does not exist, and the empty listing below shows that the save does not create it.
  const std::optional<FileError> error = SaveLastPlayers({"Eva"}, folder.path() / "no folder");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->problem, FileProblem::NotWritable);
  EXPECT_TRUE(folder.Entries().empty());
}

}  // namespace
}  // namespace ruvello
