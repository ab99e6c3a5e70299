#pragma once

#include <cstring>
#include <string>

#include "game/text.h"

namespace ruvello {

// For as long as it lives, the game speaks English with a decimal comma, as German, French,
// Swedish and Spanish write numbers.
class CommaLanguage {
 public:
  CommaLanguage() { SetTranslator(Translate); }
  ~CommaLanguage() { SetTranslator(nullptr); }
  CommaLanguage(const CommaLanguage&) = delete;
  CommaLanguage& operator=(const CommaLanguage&) = delete;

 private:
  static std::string Translate(const char* context, const char* source, const char* singular,
                               int count) {
    if (std::strcmp(context, "Number") == 0 && std::strcmp(source, ".") == 0) return ",";
    std::string text = count == 1 && singular != nullptr ? singular : source;
    if (count < 0) return source;
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
      text.replace(at, 2, std::to_string(count));
    }
    return text;
  }
};

}  // namespace ruvello
