#pragma once

#include <QString>
#include <QTranslator>
#include <filesystem>
#include <string_view>

namespace ruvello {

// The game in one language for as long as it lives: its translation loaded, installed for the
// windows and handed to the core, and Qt's own texts of that language (a line edit's menu, the
// file dialog) from `qtFile` when one is given. English, or a language whose file is missing,
// loads nothing and leaves the designed texts; without Qt's file only Qt's texts stay English.
class Translation {
 public:
  Translation(std::string_view language, const std::filesystem::path& file,
              const std::filesystem::path& qtFile = {});
  ~Translation();
  Translation(const Translation&) = delete;
  Translation& operator=(const Translation&) = delete;

  // The language the windows speak.
  std::string_view language() const { return language_; }

 private:
  std::string_view language_;
  QTranslator translator_;
  QTranslator qtTranslator_;
  bool installed_ = false;
  bool qtInstalled_ = false;
};

// A text of the windows in `language`, for a word said in a language the game does not speak
// yet (the note that a new choice holds from the next start).
QString TextIn(std::string_view language, const std::filesystem::path& file, const char* context,
               const char* source);

}  // namespace ruvello
