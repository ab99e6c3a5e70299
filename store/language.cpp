/*
 * Finds the language to show, either from the system or from the player's stored choice, and
 * stores that choice. The system's language comes from the Windows user interface or, elsewhere,
 * from environment variables read through a lookup function. Loading a choice reports none for a
 * file that is missing or names no known language, and leaves the fallback to the caller.
 */
#include "store/language.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "store/atomic_file.h"
#include "store/line_reader.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace ruvello {

std::string_view LanguageOfEnvironment(EnvironmentLookup lookup) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = lookup(name);
    // A variable set to nothing counts as unset, so the search goes on to the next name.
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  // Returns before LANGUAGE is looked at: with LANG=C.UTF-8 the result is English whatever the
  // list says.
  if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX") {
    return kEnglish;
  }
  if (const char* list = lookup("LANGUAGE")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      // For "de:en" this tries "de", then "en"; on the last entry `colon` is npos and substr takes
      // all that remains. If no entry is known, the locale itself decides below.
      if (const std::optional<std::string_view> known = LanguageOfLocale(rest.substr(0, colon))) {
        return *known;
      }
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  return LanguageOfLocale(locale).value_or(kEnglish);
}

std::string_view SystemLanguage() {
#ifdef _WIN32
  // The primary language of the user interface, whatever the regional format.
  switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_GERMAN:
      return "de";
    case LANG_FRENCH:
      return "fr";
    case LANG_SWEDISH:
      return "sv";
    case LANG_SPANISH:
      return "es";
    default:
      return kEnglish;
  }
#else
  return LanguageOfEnvironment([](const char* name) -> const char* { return std::getenv(name); });
#endif
}

LanguageChoice LoadLanguageChoice(const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  if (std::optional<FileError> error = ReadFirstLines(folder / kLanguageFileName, 1, lines)) {
    // These problems mean that there is no usable line to read, which is the same as never having
    // chosen; any other one is passed on.
    const bool noChoice =
        error->problem == FileProblem::Missing || error->problem == FileProblem::BrokenLink ||
        error->problem == FileProblem::TooShort || error->problem == FileProblem::LineTooLong;
    if (noChoice) return {};
    return {std::nullopt, error};
  }
  const std::string code = TrimBlanks(lines[0]);
  // Only a code of the list: "de", not "de_DE", which names no choice the menu made.
  const auto known = std::ranges::find(kLanguages, std::string_view(code), &Language::code);
  if (known == kLanguages.end()) return {};
  // Hands out the list's own code, not the local string, which ends with this call.
  return {known->code, std::nullopt};
}

std::optional<FileError> SaveLanguageChoice(std::string_view language,
                                            const std::filesystem::path& folder) {
  return WriteFileAtomically(folder / kLanguageFileName, JoinLines({std::string(language)}));
}

}  // namespace ruvello
