#pragma once

#include <string>
#include <utility>

namespace ruvello {

// Value of a cell or label text: the number it holds; an empty or odd text counts as 0.
int CellValue(const std::string& text);

// A caption that the game reads back as a number: the score cells and the throws-left label.
// The text is what the window shows and what the game reads; the value is that same reading,
// kept beside it because every entry sums two whole columns and every pass of the computer
// reads the stock. A number written as such has its digits written out when the text is first
// read: a headless game never reads them.
class NumericText {
 public:
  NumericText() = default;
  // cppcheck-suppress noExplicitConstructor ; a caption is written from a text as any caption is
  NumericText(std::string text) : text_(std::move(text)), value_(CellValue(text_)) {}
  // cppcheck-suppress noExplicitConstructor ; the same, for a literal
  NumericText(const char* text) : NumericText(std::string(text)) {}

  NumericText& operator=(std::string text) {
    text_ = std::move(text);
    value_ = CellValue(text_);
    digitsDue_ = false;
    return *this;
  }
  NumericText& operator=(const char* text) { return *this = std::string(text); }
  // Writes the number's text.
  void SetNumber(int number) {
    value_ = number;
    digitsDue_ = true;
  }
  void clear() {
    text_.clear();
    value_ = 0;
    digitsDue_ = false;
  }

  const std::string& text() const {
    if (digitsDue_) WriteDigits();
    return text_;
  }
  // Reads as the text it is, wherever a text is wanted.
  operator const std::string&() const { return text(); }
  // No text and no digits due; one test, not two: the sheet's buttons follow it by the score.
  bool empty() const { return (text_.size() | static_cast<std::size_t>(digitsDue_)) == 0; }
  int value() const { return value_; }

  friend bool operator==(const NumericText& a, const NumericText& b) {
    return a.text() == b.text();
  }
  friend bool operator==(const NumericText& a, const std::string& text) { return a.text() == text; }
  friend bool operator==(const NumericText& a, const char* text) { return a.text() == text; }

 private:
  void WriteDigits() const;

  // Mutable for the digits written out on first reading only; the value never changes there.
  mutable std::string text_;
  int value_ = 0;
  mutable bool digitsDue_ = false;
};

}  // namespace ruvello
