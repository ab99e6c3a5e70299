/*
 * Settles which language the program speaks and which translation files serve it. The command-line
 * option is taken out of the arguments first; its result outranks the saved choice, which outranks
 * the system's language. The code so chosen names the .qm files, looked for beside the program
 * before anywhere else. A refused option is only recorded, so that its message can be worded once
 * a translation is loaded.
 */
#include "ui/app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <cstddef>
#include <utility>

#include "game/text.h"
#include "store/language.h"

namespace ruvello {

namespace {

// An argument as UTF-8, which is what a language's code is written in.
std::string Utf8(const std::filesystem::path& argument) {
  // u8string() yields char8_t elements, which std::string does not accept as a whole, so they are
  // copied one by one.
  const std::u8string text = argument.u8string();
  return {text.begin(), text.end()};
}

}  // namespace

LanguageOption TakeLanguageOption(ProgramArguments& arguments) {
  const std::string option = "--language";
  LanguageOption taken;
  for (std::size_t i = 0; i < arguments.size();) {
    const std::string argument = Utf8(arguments[i]);
    std::string code;
    std::size_t used = 1;
    if (argument == option) {
      // Tested before arguments[i + 1] is read, which would lie past the end. taken.code stays
      // unset here, and error() picks its wording by that.
      if (i + 1 == arguments.size()) {
        taken.refused = true;
        return taken;
      }
      code = Utf8(arguments[i + 1]);
      used = 2;
    } else if (argument.starts_with(option + "=")) {
      code = argument.substr(option.size() + 1);
    } else {
      ++i;
      continue;
    }
    taken.language = LanguageOfLocale(code);
    if (!taken.language) {
      taken.refused = true;
      taken.code = code;
      return taken;
    }
    // The next argument slides into position i, so i stays put: {"--language", "de", "x"} becomes
    // {"x"} with i still 0. A repeated option therefore replaces the earlier one.
    arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                    arguments.begin() + static_cast<std::ptrdiff_t>(i + used));
  }
  return taken;
}

std::string LanguageOption::error() const {
  if (!refused) return {};
  if (!code) {
    return Translated("File", "The game cannot start: --language is not followed by a language.");
  }
  return Filled(Translated("File",
                           "The game cannot start: it does not speak the language \"%1\" that "
                           "--language names (it speaks en, de, fr, sv and es)."),
                {*code});
}

std::string_view ChosenLanguage(const LanguageOption& option,
                                const std::filesystem::path& dataFolder) {
  if (option.language) return *option.language;
  return LoadLanguageChoice(dataFolder).language.value_or(SystemLanguage());
}

TranslationsPlace FindTranslations(const std::filesystem::path& fromProgram) {
  std::filesystem::path program(QCoreApplication::applicationDirPath().toStdU16String());
  std::filesystem::path installed = (program / fromProgram).lexically_normal();
  return {std::move(program), std::move(installed)};
}

std::filesystem::path TranslationFile(std::string_view language, const TranslationsPlace& place) {
  const std::string name = "ruvello_" + std::string(language) + ".qm";
  std::error_code failure;
  // With an error_code passed, a place that cannot be examined counts as not found instead of
  // throwing.
  if (std::filesystem::is_regular_file(place.programFolder / name, failure)) {
    return place.programFolder / name;
  }
  // Returned without a check, so the path may name no file.
  return place.installed / name;
}

std::filesystem::path QtTranslationFile(std::string_view language,
                                        const std::filesystem::path& programFolder) {
  const std::string name =
      language == "sv" ? std::string("qt_sv.qm") : "qtbase_" + std::string(language) + ".qm";
  std::error_code failure;
  if (std::filesystem::is_regular_file(programFolder / name, failure)) return programFolder / name;
  const std::filesystem::path qtFolder(
      QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdU16String());
  return qtFolder / name;
}

}  // namespace ruvello
