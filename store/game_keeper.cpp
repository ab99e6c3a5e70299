#include "store/game_keeper.h"

#include <utility>

#include "store/game_file.h"

namespace ruvello {

GameKeeper::GameKeeper(std::filesystem::path folder)
    : folder_(std::move(folder)), writer_([this] { writeAsTheyCome(); }) {}

GameKeeper::~GameKeeper() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

void GameKeeper::keep(GameRecord record) {
  {
    const std::lock_guard lock(mutex_);
    pending_ = std::move(record);
  }
  changed_.notify_all();
}

std::optional<std::optional<FileError>> GameKeeper::finishedOutcome() {
  const std::lock_guard lock(mutex_);
  return std::exchange(outcome_, std::nullopt);
}

std::optional<std::optional<FileError>> GameKeeper::waitUntilWritten() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !pending_ && !writing_; });
  return std::exchange(outcome_, std::nullopt);
}

void GameKeeper::writeAsTheyCome() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return pending_ || ending_; });
    if (!pending_) return;  // ending, and all written
    GameRecord record = std::move(*pending_);
    pending_.reset();
    writing_ = true;
    lock.unlock();
    std::optional<FileError> error = SaveGameFile(record, folder_);
    lock.lock();
    writing_ = false;
    outcome_ = std::move(error);
    changed_.notify_all();
  }
}

}  // namespace ruvello
