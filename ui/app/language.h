#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/data_folder.h"
#include "ui/app/language_menu.h"

namespace ruvello {

// What `--language CODE` (or `--language=CODE`) asked for, taken out of the arguments so that
// the data folder's option is read from the rest.
struct LanguageOption {
  std::optional<std::string_view> language;  // the game's code of the language asked for
  bool refused = false;                      // the option names no language the game speaks
  std::optional<std::string> code;           // what it named instead, if anything

  // What is wrong with the option, in the language the game speaks by then; empty when nothing.
  std::string error() const;
};
LanguageOption TakeLanguageOption(ProgramArguments& arguments);

// The language asked for on the command line, else the one chosen in Settings (language.dat in
// `dataFolder`, read tolerantly), else the system's.
std::string_view ChosenLanguage(const LanguageOption& option,
                                const std::filesystem::path& dataFolder);

// Where the translations are: beside the program (on Windows, and in the build tree), or in
// the install's translations folder, `fromProgram` relative to the program's folder.
TranslationsPlace FindTranslations(const std::filesystem::path& fromProgram);
std::filesystem::path TranslationFile(std::string_view language, const TranslationsPlace& place);
// Qt's own translation into `language`, of its dialogs and menus: beside the program (Windows),
// else where Qt keeps its translations (Linux). Debian has Swedish only in Qt's older catalogue,
// which holds the same texts.
std::filesystem::path QtTranslationFile(std::string_view language,
                                        const std::filesystem::path& programFolder);

}  // namespace ruvello
