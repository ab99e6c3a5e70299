#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "game/record.h"
#include "store/file_error.h"

namespace ruvello {

// Saves the game in progress on a thread of its own, so that a move never waits for the disk: a
// save flushed to it takes some milliseconds, more on a busy disk, and a computer turn makes
// several moves a second. When moves come faster than the disk takes them, only the latest
// record is written; each is the whole game, so nothing is lost by skipping one.
class GameKeeper {
 public:
  explicit GameKeeper(std::filesystem::path folder);
  // Writes what is still to be written, then ends the thread.
  ~GameKeeper();
  GameKeeper(const GameKeeper&) = delete;
  GameKeeper& operator=(const GameKeeper&) = delete;

  // Has the record written, in place of any earlier one not written yet.
  void keep(GameRecord record);

  // The outcome of the latest save finished since the last call (nothing: it worked), or none
  // when no save has finished since.
  std::optional<std::optional<FileError>> finishedOutcome();

  // Waits until every record kept has been written, then as finishedOutcome().
  std::optional<std::optional<FileError>> waitUntilWritten();

 private:
  void writeAsTheyCome();

  const std::filesystem::path folder_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<GameRecord> pending_;
  bool writing_ = false;
  bool ending_ = false;
  std::optional<std::optional<FileError>> outcome_;
  std::thread writer_;  // last: it starts once the rest is ready
};

}  // namespace ruvello
