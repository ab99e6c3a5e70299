#pragma once

#include <QObject>
#include <filesystem>
#include <string_view>

#include "game/text.h"

namespace ruvello {

class WindowSet;

// Where the game looks for its translations: beside the program, then in the install's folder.
struct TranslationsPlace {
  std::filesystem::path programFolder;
  std::filesystem::path installed;
};

// What Settings, "&Language" needs to know: the language the windows speak, and where the
// translations are, for the note on a new choice in its own language.
struct LanguageMenuPlace {
  std::string_view spoken = kEnglish;
  TranslationsPlace translations;
};

// Checks the language spoken and wires the menu's items: a choice is kept in language.dat in
// `dataFolder` (none: kept nowhere) and holds from the next start, which a note says in the
// language chosen. The windows built keep their words until then.
void ConnectLanguageMenu(QObject* context, WindowSet& forms,
                         const std::filesystem::path& dataFolder, const LanguageMenuPlace& place);

}  // namespace ruvello
