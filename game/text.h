#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace ruvello {

// The texts a player reads are written here in the designed English and looked up in the
// player's language where they are put together, so that a translation gets whole sentences
// with their numbers in place. The translation tools find them by these two spellings:
//
//   RUVELLO_TEXT(context, source) marks a text kept in a table, translated where it is shown;
//   Translated(context, source, singular, count) looks one up at once.
#define RUVELLO_TEXT(context, source) source

// The player's language as the front end gives it: the text for `source` in `context`, with
// %n replaced by `count` in the form that count takes (count < 0: no count).
using Translator = std::string (*)(const char* context, const char* source, const char* singular,
                                   int count);

// Without one, every text stays the designed English. Set once, before the first window.
void SetTranslator(Translator translator);

// `source` in the player's language. A text with a count gives its English plural as `source`
// and its English form for 1 as `singular`, which the translation tools show beside it; %n is
// replaced by the count.
std::string Translated(const char* context, const char* source, const char* singular = nullptr,
                       int count = -1);

// `text` with %1, %2, ... replaced by the arguments in their order.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> arguments);

// A language the game speaks: its code and its name in itself, as Settings, "&Language" lists it.
struct Language {
  std::string_view code;
  std::string_view ownName;
};
// English, the designed texts, first; the others have a translation each.
inline constexpr std::array<Language, 5> kLanguages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"sv", "Svenska"},
    {"es", "Espa\u00f1ol"},
}};
inline constexpr std::string_view kEnglish = "en";

// The code of the game's language that a locale name or language tag asks for ("de_DE.UTF-8",
// "de-AT", "FR", "sv"), or none when the game does not speak it.
std::optional<std::string_view> LanguageOfLocale(std::string_view locale);

}  // namespace ruvello
