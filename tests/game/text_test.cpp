#include "game/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "game/categories.h"

namespace ruvello {
namespace {

// Without a translation every text is the designed English, a count in its form for 1 or for
// more.
TEST(TextTest, WithoutATranslationTheEnglishFormOfTheCountIsTaken) {
  EXPECT_EQ(Translated("News", "None held"), "None held");
  EXPECT_EQ(Translated("News", "%n throws left", "%n throw left", 1), "1 throw left");
  EXPECT_EQ(Translated("News", "%n throws left", "%n throw left", 0), "0 throws left");
  EXPECT_EQ(Translated("News", "%n throws left", "%n throw left", 12), "12 throws left");
  EXPECT_EQ(ShownCaption(Category::FiveOfAKind), "5 of a kind");
}

std::string Reversed(const char*, const char* source, const char*, int count) {
  std::string text(source);
  return std::string(text.rbegin(), text.rend()) + (count >= 0 ? std::to_string(count) : "");
}

// A translation set by the front end is asked for every text, with its count, until it is
// taken away; the files' names of the categories stay.
TEST(TextTest, ATranslationIsAskedForEveryTextWithItsCount) {
  SetTranslator(Reversed);
  const std::string caption = ShownCaption(Category::Chance);
  const std::string counted = Translated("News", "%n throws", "%n throw", 3);
  SetTranslator(nullptr);
  EXPECT_EQ(caption, "ecnahC");
  EXPECT_EQ(counted, "sworht n%3");
  EXPECT_EQ(kCategories[static_cast<std::size_t>(Category::Chance)].caption, "Chance");
  EXPECT_EQ(ShownCaption(Category::Chance), "Chance");
}

TEST(TextTest, FilledPutsEachArgumentInItsPlaceOnce) {
  struct Case {
    std::string_view text;
    std::string expected;
  };
  const Case cases[] = {
      {"%1 entered %2", "Ann entered House"},
      {"%2 von %1", "House von Ann"},  // another language's order
      {"%1%1", "AnnAnn"},
      {"100%", "100%"},            // a lone % at the end
      {"%3 and %x", "%3 and %x"},  // no such argument: left as it is
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Filled(each.text, {"Ann", "House"}), each.expected) << each.text;
  }
  // What an argument holds is not looked at again: a player may be called "%2".
  EXPECT_EQ(Filled("%1 entered %2", {"%2", "House"}), "%2 entered House");
}

TEST(TextTest, ALocaleNamesOneOfTheGamesLanguagesOrNone) {
  const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
      {"de_DE.UTF-8", "de"},
      {"de-AT", "de"},
      {"FR", "fr"},
      {"sv_SE@euro", "sv"},
      {"es", "es"},
      {"en_GB", "en"},
      {"C", std::nullopt},
      {"POSIX", std::nullopt},
      {"ja_JP", std::nullopt},
      {"", std::nullopt},
      {"deu", std::nullopt},
      {"d", std::nullopt},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
  }
}

}  // namespace
}  // namespace ruvello
