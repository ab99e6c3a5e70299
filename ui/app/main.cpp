// Ruvello II, the desktop game: the start window first; its "OK" loads cfg.dat and hi.dat
// from the folder the game runs in and opens the main window.
#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "game/game.h"
#include "ui/app/controller.h"
#include "ui/app/folder_lock.h"
#include "ui/app/qt_host.h"
#include "ui/windows/window_set.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Lets desktops match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.ruvello.Ruvello"));
  // The program ends only through the main window, the start window or "&Exit".
  QApplication::setQuitOnLastWindowClosed(false);
  ruvello::WindowSet forms;
  ruvello::QtHost host(forms);
  ruvello::Game game(host);
  host.attach(game);
  // Set by the launcher that copies the default data files into a new data folder.
  game.defaultsFolder = qEnvironmentVariable("RUVELLO_DEFAULTS").toStdU16String();
  const std::filesystem::path folder = std::filesystem::current_path();
  // Before anything is read: a second copy on the same folder ends here, writing nothing.
  ruvello::DataFolderLock lock(folder);
  if (!lock.tryLock()) {
    host.showFileError(ruvello::AlreadyRunningMessage(folder));
    return 1;
  }
  ruvello::Controller controller(game, forms, host, folder, [&game, &lock](int status) {
    // In the middle of a throw or a computer turn there is no way back to the event loop short
    // of finishing the turn; the files are already written, so end right here.
    if (game.busy > 0) {
      lock.unlock();
      std::exit(status);
    }
    QApplication::exit(status);
  });
  controller.start();
  return QApplication::exec();
}
