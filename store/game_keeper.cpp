/*
 * Does a game's disk work on one worker thread. Callers queue records and ended games in pending_;
 * workAsItComes takes them in order and writes each with mutex_ released, so queuing does not wait
 * for a write. The same mutex guards the queue, both flags and outcomes_, where results gather
 * until a caller takes them.
 */
#include "store/game_keeper.h"

#include <utility>

#include "store/game_file.h"

namespace ruvello {

GameKeeper::GameKeeper(std::filesystem::path folder)
    : folder_(std::move(folder)), worker_([this] { workAsItComes(); }) {}

GameKeeper::~GameKeeper() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void GameKeeper::keep(GameRecord record) {
  {
    const std::lock_guard lock(mutex_);
    // Only the last entry may be replaced, so that a save never moves across an ended game: A,
    // end, B, then C becomes A, end, C.
    if (!pending_.empty() && std::holds_alternative<GameRecord>(pending_.back())) {
      pending_.back() = std::move(record);
    } else {
      pending_.emplace_back(std::move(record));
    }
  }
  changed_.notify_all();
}

void GameKeeper::end(EndedGame game) {
  {
    const std::lock_guard lock(mutex_);
    pending_.emplace_back(std::move(game));
  }
  changed_.notify_all();
}

KeeperOutcomes GameKeeper::finishedOutcomes() {
  const std::lock_guard lock(mutex_);
  return std::exchange(outcomes_, {});
}

KeeperOutcomes GameKeeper::waitUntilDone() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the item being worked on has left it already, and working_
  // stands for it until its outcome is stored.
  changed_.wait(lock, [this] { return pending_.empty() && !working_; });
  return std::exchange(outcomes_, {});
}

void GameKeeper::workAsItComes() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return !pending_.empty() || ending_; });
    if (pending_.empty()) return;  // ending, and all done
    std::variant<GameRecord, EndedGame> work = std::move(pending_.front());
    pending_.pop_front();
    working_ = true;
    // save and endGame lock mutex_ themselves, and it is not recursive, so it must be free here.
    lock.unlock();
    if (GameRecord* record = std::get_if<GameRecord>(&work)) {
      save(*record);
    } else {
      endGame(std::get<EndedGame>(work));
    }
    lock.lock();
    working_ = false;
    changed_.notify_all();
  }
}

void GameKeeper::save(const GameRecord& record) {
  std::optional<FileError> error = SaveGameFile(record, folder_);
  const std::lock_guard lock(mutex_);
  // The outer optional is set either way; an empty inner one reports a save that worked.
  outcomes_.saved = std::move(error);
}

void GameKeeper::endGame(EndedGame& game) {
  game.played.sums = game.sumsOf(game.played.record);
  // Into the history before the file goes: a crash in between leaves the game twice (the file
  // is set aside at the next start), never nowhere.
  std::optional<FileError> added = AddToHistory(folder_, game.played);
  std::optional<FileError> removed = RemoveGameFile(folder_);
  const std::lock_guard lock(mutex_);
  outcomes_.history = std::move(added);
  if (removed) outcomes_.notRemoved = std::move(removed);
}

}  // namespace ruvello
