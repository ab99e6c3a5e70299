#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "game/record.h"
#include "store/file_error.h"
#include "store/history.h"

namespace ruvello {

// A game that has ended, on its way into the history: its review's sums are worked out by
// `sumsOf` on the keeper's thread, for a review of every seat can take half a second.
struct EndedGame {
  PlayedGame played;  // its sums still to come
  std::function<std::vector<ReviewedSums>(const GameRecord&)> sumsOf;
};

// What the keeper's work came to since it was last asked: for each kind of work, none when
// nothing of that kind has finished since, or the outcome of the latest (nothing: it worked).
struct KeeperOutcomes {
  std::optional<std::optional<FileError>> saved;    // the game in progress
  std::optional<std::optional<FileError>> history;  // an ended game added to the history
  std::optional<FileError> notRemoved;              // an ended game's file that stayed
};

// Saves the game in progress on a thread of its own, so that a move never waits for the disk: a
// save flushed to it takes some milliseconds, more on a busy disk, and a computer turn makes
// several moves a second. When moves come faster than the disk takes them, only the latest
// record is written; each is the whole game, so nothing is lost by skipping one. An ended game
// goes the same way, in its turn among the saves: into the history, then its file is removed,
// before anything kept after it (the next game's first save) is written.
class GameKeeper {
 public:
  explicit GameKeeper(std::filesystem::path folder);
  // Does what is still to be done, then ends the thread.
  ~GameKeeper();
  GameKeeper(const GameKeeper&) = delete;
  GameKeeper& operator=(const GameKeeper&) = delete;

  // Has the record written, in place of any earlier one not written yet.
  void keep(GameRecord record);
  // Adds the game to the history, then removes the file of the game in progress.
  void end(EndedGame game);

  // What has finished since the last call.
  KeeperOutcomes finishedOutcomes();

  // Waits until everything handed over is done, then as finishedOutcomes().
  KeeperOutcomes waitUntilDone();

 private:
  void workAsItComes();
  void save(const GameRecord& record);
  void endGame(EndedGame& game);

  const std::filesystem::path folder_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::variant<GameRecord, EndedGame>> pending_;  // in the order handed over
  bool working_ = false;
  bool ending_ = false;
  KeeperOutcomes outcomes_;
  std::thread worker_;  // last: it starts once the rest is ready
};

}  // namespace ruvello
