/*
 * Ties the language items of the main window to saving a language and telling the player about it.
 * Setting up only marks the language spoken now; file access and messages wait until an item is
 * triggered.
 */
#include "ui/app/language_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <optional>

#include "store/language.h"
#include "ui/app/language.h"
#include "ui/app/program_message.h"
#include "ui/translation.h"
#include "ui/windows/controls.h"
#include "ui/windows/main_window.h"
#include "ui/windows/window_set.h"

namespace ruvello {

void ConnectLanguageMenu(QObject* context, WindowSet& forms,
                         const std::filesystem::path& dataFolder, const LanguageMenuPlace& place) {
  const MainWindow& form = forms.mainWindow();
  for (std::size_t index = 0; index < kLanguages.size(); ++index) {
    const Language& language = kLanguages[index];
    QAction* item = form.languageItems[index];
    item->setChecked(language.code == place.spoken);
    // forms is held by reference and must outlive the connection; the rest is copied, since the
    // handler runs after this function's parameters are gone.
    QObject::connect(item, &QAction::triggered, context, [&forms, dataFolder, place, language] {
      const QWidget& where = forms.placeForMessages();
      if (!dataFolder.empty()) {
        if (const std::optional<FileError> error = SaveLanguageChoice(language.code, dataFolder)) {
          ShowProgramMessage(where, QMessageBox::Warning, Text(error->Message()));
          // Without this return the note below would promise a language that was not saved.
          return;
        }
      }
      const std::filesystem::path file = TranslationFile(language.code, place.translations);
      const QString note =
          TextIn(language.code, file, "Window",
                 QT_TRANSLATE_NOOP("Window", "The game speaks %1 from its next start."));
      ShowProgramMessage(where, QMessageBox::Information, note.arg(Text(language.ownName)));
    });
  }
}

}  // namespace ruvello
