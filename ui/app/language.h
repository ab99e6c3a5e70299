#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/data_folder.h"

namespace ruvello {

// What `--language CODE` (or `--language=CODE`) asked for, taken out of the arguments so that
// the data folder's option is read from the rest.
struct LanguageOption {
  std::optional<std::string_view> language;  // the game's code of the language asked for
  std::string error;                         // what is wrong with the option, if anything
};
LanguageOption TakeLanguageOption(ProgramArguments& arguments);

// Where the translations are: beside the program (on Windows, and in the build tree), or in
// `installed`, the translations folder of the install.
std::filesystem::path TranslationFile(std::string_view language,
                                      const std::filesystem::path& programFolder,
                                      const std::filesystem::path& installed);

}  // namespace ruvello
