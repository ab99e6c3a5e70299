#pragma once

#include <QString>
#include <QTranslator>
#include <filesystem>
#include <string_view>

namespace ruvello {

// The game in one language for as long as it lives: its translation loaded, installed for the
// windows and handed to the core. English, or a language whose file is missing, loads nothing
// and leaves the designed texts.
class Translation {
 public:
  Translation(std::string_view language, const std::filesystem::path& file);
  ~Translation();
  Translation(const Translation&) = delete;
  Translation& operator=(const Translation&) = delete;

  // The language the windows speak.
  std::string_view language() const { return language_; }

 private:
  std::string_view language_;
  QTranslator translator_;
  bool installed_ = false;
};

// A text of the windows in `language`, for a word said in a language the game does not speak
// yet (the note that a new choice holds from the next start).
QString TextIn(std::string_view language, const std::filesystem::path& file, const char* context,
               const char* source);

}  // namespace ruvello
