// Ruvello II, the desktop game: the start window first; its "OK" loads cfg.dat and hi.dat
// from the folder the game runs in (or the one --data-folder names) and opens the main window.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game.h"
#include "store/data_folder.h"
#include "store/folder_lock.h"
#include "store/language.h"
#include "ui/app/controller.h"
#include "ui/app/language.h"
#include "ui/app/qt_host.h"
#include "ui/translation.h"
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
  // What the system gave, unconverted: Qt has taken its own options out of argv by now. On Linux
  // a folder's name is bytes that need not be UTF-8; Qt takes Windows' wide command line as it is.
  ruvello::ProgramArguments arguments;
#ifdef _WIN32
  for (const QString& argument : QCoreApplication::arguments().mid(1)) {
    arguments.emplace_back(argument.toStdWString());
  }
#else
  for (int i = 1; i < argc; ++i) arguments.emplace_back(std::string(argv[i]));
#endif
  const ruvello::LanguageOption languageOption = ruvello::TakeLanguageOption(arguments);
  // The language asked for, else the one chosen in Settings, else the system's; loaded before
  // any window is built and before any message, so that even the reason the game cannot start
  // is told in it. The data folder is only named here: it is made below.
  const std::filesystem::path startedIn = std::filesystem::current_path();
  const ruvello::DataFolderOption named = ruvello::ReadDataFolderOption(arguments);
  const std::string_view language = ruvello::ChosenLanguage(
      languageOption, named.folder ? (startedIn / *named.folder).lexically_normal() : startedIn);
  ruvello::TranslationsPlace place = ruvello::FindTranslations(RUVELLO_TRANSLATIONS_FROM_PROGRAM);
  const ruvello::Translation translation(language, ruvello::TranslationFile(language, place),
                                         ruvello::QtTranslationFile(language, place.programFolder));
  if (const std::string refused = languageOption.error(); !refused.empty()) {
    host.showFileError(refused);
    return 1;
  }
  // The install keeps the default data files at this place relative to the program.
  const std::filesystem::path defaults =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()) /
      RUVELLO_DEFAULTS_FROM_PROGRAM;
  const ruvello::DataFolder data =
      ruvello::OpenDataFolder(arguments, startedIn, defaults.lexically_normal());
  if (!data.error.empty()) {
    host.showFileError(data.error);
    return 1;
  }
  game.defaultsFolder = data.defaults;
  const std::filesystem::path& folder = data.folder;
  // Before anything is read: a second copy on the same folder ends here, writing nothing.
  ruvello::DataFolderLock lock(folder);
  if (const std::string refused = RefusedStartMessage(lock, lock.tryLock(), folder);
      !refused.empty()) {
    host.showFileError(refused);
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
  controller.offerLanguages({translation.language(), std::move(place)});
  controller.start();
  return QApplication::exec();
}
