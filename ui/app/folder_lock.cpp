#include "ui/app/folder_lock.h"

#include <QString>

#include "store/file_error.h"

namespace ruvello {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : file_(QString::fromStdString(PathText(folder / kLockFileName))) {
  // A game may run for hours: only a holder that is no longer running makes a lock stale,
  // never its age.
  file_.setStaleLockTime(0);
}

bool DataFolderLock::tryLock() {
  return file_.tryLock(0) || file_.error() != QLockFile::LockFailedError;
}

std::string AlreadyRunningMessage(const std::filesystem::path& folder) {
  return "Ruvello II is already running with the files in " + PathText(folder) +
         ".\nSwitch to that window, or end it before starting the game again. (Should no copy be "
         "running, delete the file " +
         kLockFileName + " in that folder.)";
}

}  // namespace ruvello
