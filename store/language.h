#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/text.h"
#include "store/file_error.h"

namespace ruvello {

inline constexpr const char* kLanguageFileName = "language.dat";

// The language of the environment, as gettext reads it: the first of LC_ALL, LC_MESSAGES and
// LANG that is set gives the locale; unless that is "C" or "POSIX", the list in LANGUAGE
// ("de:en") goes first. English for anything the game does not speak.
using EnvironmentLookup = const char* (*)(const char* name);
std::string_view LanguageOfEnvironment(EnvironmentLookup lookup);

// The player's language as the system has it: the environment on Linux, the user's language of
// the user interface on Windows.
std::string_view SystemLanguage();

// language.dat in `folder`: the choice made in Settings, "&Language", one line with its code.
// A missing or empty file, or a line that names no language of the game, is no choice (the
// system's language holds); only a file that exists and cannot be read is an error.
struct LanguageChoice {
  std::optional<std::string_view> language;
  std::optional<FileError> error;
};
LanguageChoice LoadLanguageChoice(const std::filesystem::path& folder);
std::optional<FileError> SaveLanguageChoice(std::string_view language,
                                            const std::filesystem::path& folder);

}  // namespace ruvello
