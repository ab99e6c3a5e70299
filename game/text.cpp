/*
 * Puts together the texts a player reads. Translated hands a lookup to the installed translator
 * and returns its answer as it is, so %n is then the translator's job; without one, WithCount
 * fills in %n in the English. Filled and LanguageOfLocale work on their arguments alone.
 */
#include "game/text.h"

#include "game/categories.h"

namespace ruvello {

namespace {

Translator installed = nullptr;

char Lower(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string WithCount(std::string_view text, int count) {
  const std::string number = std::to_string(count);
  std::string counted;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%' && at + 1 < text.size() && text[at + 1] == 'n') {
      counted += number;
      ++at;
    } else {
      counted += text[at];
    }
  }
  return counted;
}

}  // namespace

void SetTranslator(Translator translator) {
  installed = translator;
}

std::string Translated(const char* context, const char* source, const char* singular, int count) {
  if (installed) return installed(context, source, singular, count);
  // Without a count the text goes out unscanned, so a %n in it stays.
  if (count < 0) return source;
  return WithCount(count == 1 && singular ? singular : source, count);
}

std::string ShownCaption(Category category) {
  return Translated("Category", kCategories[static_cast<std::size_t>(category)].caption.data());
}

std::optional<std::string_view> LanguageOfLocale(std::string_view locale) {
  // The language is what comes before the territory, the code set and the modifier.
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  // Both letters are indexed below; "C" or "deu" ends here.
  if (language.size() != 2) return std::nullopt;
  for (const Language& known : kLanguages) {
    if (Lower(language[0]) == known.code[0] && Lower(language[1]) == known.code[1]) {
      // The view is of the constant table, not of `locale`, so it outlives the caller's string.
      return known.code;
    }
  }
  return std::nullopt;
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> arguments) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    const auto number = static_cast<std::size_t>(next - '1');
    // One digit counts: "%12" is %1 followed by "2". A number without an argument stays as
    // written.
    if (text[at] == '%' && next >= '1' && next <= '9' && number < arguments.size()) {
      // Inserted text is not scanned again, so a "%2" inside an argument survives.
      filled += *(arguments.begin() + number);
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

}  // namespace ruvello
