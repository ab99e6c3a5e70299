#include "store/language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "temp_folder.h"

namespace ruvello {
namespace {

using testing::CrlfLines;
using testing::TempFolder;

// The environment of one case, as LanguageOfEnvironment looks it up.
const std::map<std::string, std::string>* environment = nullptr;
const char* Lookup(const char* name) {
  const auto found = environment->find(name);
  return found == environment->end() ? nullptr : found->second.c_str();
}

TEST(LanguageTest, TheEnvironmentIsReadAsGettextReadsIt) {
  struct Case {
    std::map<std::string, std::string> variables;
    std::string_view language;
  };
  const Case cases[] = {
      {{}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "C"}}, "en"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{{"LANG", "ja_JP.UTF-8"}}, "en"},  // a language the game does not speak
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "sv_SE.UTF-8"}}, "sv"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "sv_SE"}, {"LC_ALL", "es_ES"}}, "es"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, "de"},  // set but empty counts as unset
      // LANGUAGE goes first, its first language the game speaks...
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja:fr:de"}}, "fr"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, "en"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja:"}}, "de"},
      // ... except under the C locale, which asks for the designed texts.
      {{{"LANG", "C"}, {"LANGUAGE", "de"}}, "en"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "POSIX"}, {"LANGUAGE", "fr"}}, "en"},
  };
  for (const Case& each : cases) {
    environment = &each.variables;
    std::string shown;
    for (const auto& [name, value] : each.variables) shown += name + "=" + value + " ";
    EXPECT_EQ(LanguageOfEnvironment(Lookup), each.language) << shown;
  }
  environment = nullptr;
}

TEST(LanguageTest, AChoiceRoundTripsAsItsCode) {
  TempFolder folder;
  for (const Language& language : kLanguages) {
    ASSERT_FALSE(SaveLanguageChoice(language.code, folder.path()).has_value());
    EXPECT_EQ(folder.Read(kLanguageFileName), CrlfLines({std::string(language.code)}));
    EXPECT_EQ(LoadLanguageChoice(folder.path()).language, language.code);
  }
}

// Read as tolerantly as players.dat: whatever names no language is no choice, and the system's
// language holds; only a file that is there and cannot be read is told.
TEST(LanguageTest, WhatNamesNoLanguageIsNoChoice) {
  const std::pair<std::string, std::optional<std::string_view>> cases[] = {
      {"de", "de"},
      {" fr \t\r\n", "fr"},
      {"sv\nes\n", "sv"},
      {"", std::nullopt},
      {"de_DE", std::nullopt},
      {"Deutsch", std::nullopt},
      {"xx", std::nullopt},
      {std::string(100000, 'e'), std::nullopt},
      {std::string("\xff\xfe\0d", 4), std::nullopt},
  };
  for (const auto& [bytes, language] : cases) {
    TempFolder folder;
    folder.Write(kLanguageFileName, bytes);
    const LanguageChoice choice = LoadLanguageChoice(folder.path());
    EXPECT_EQ(choice.language, language) << bytes.substr(0, 20);
    EXPECT_FALSE(choice.error.has_value()) << choice.error->Message();
  }
  TempFolder empty;
  const LanguageChoice none = LoadLanguageChoice(empty.path());
  EXPECT_FALSE(none.language.has_value());
  EXPECT_FALSE(none.error.has_value());
}

TEST(LanguageTest, AFileThatCannotBeReadIsToldAndNamed) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / kLanguageFileName);
  const LanguageChoice choice = LoadLanguageChoice(folder.path());
  EXPECT_FALSE(choice.language.has_value());
  ASSERT_TRUE(choice.error.has_value());
  EXPECT_NE(choice.error->Message().find(kLanguageFileName), std::string::npos)
      << choice.error->Message();
}

}  // namespace
}  // namespace ruvello
