#pragma once

#include <string>
#include <utility>

namespace ruvello {

// Value of a cell or label text: the number it holds; an empty or odd text counts as 0.
int CellValue(const std::string& text);

// The text of a score cell with its value beside it. The text is what the sheet shows and what
// the game reads back; the value is that same reading, taken once when the text is written,
// because every entry sums two whole columns.
class CellText {
 public:
  CellText() = default;
  CellText(std::string text) : text_(std::move(text)), value_(CellValue(text_)) {}  // NOLINT

  CellText& operator=(std::string text) {
    text_ = std::move(text);
    value_ = CellValue(text_);
    return *this;
  }
  // Writes the number's text.
  void SetNumber(int number);
  void clear() {
    text_.clear();
    value_ = 0;
  }

  const std::string& text() const { return text_; }
  operator const std::string&() const { return text_; }  // NOLINT: reads as the text it is
  bool empty() const { return text_.empty(); }
  int value() const { return value_; }

  friend bool operator==(const CellText& cell, const CellText& other) {
    return cell.text_ == other.text_;
  }
  friend bool operator==(const CellText& cell, const std::string& text) {
    return cell.text_ == text;
  }
  friend bool operator==(const CellText& cell, const char* text) { return cell.text_ == text; }

 private:
  std::string text_;
  int value_ = 0;
};

}  // namespace ruvello
