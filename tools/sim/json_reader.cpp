/*
 * Parses JSON text by recursive descent into a tree of JsonValue. All the methods share one
 * reading position, at_, which moves forward only; Value looks at the next character and hands
 * over to the method for that kind of value, and objects and arrays call Value again for their
 * contents. A method that fails returns false, each caller passes that up at once, and Document
 * turns it into a message with the byte where reading stopped. Numbers stay as text until
 * WholeNumberOf converts them.
 */
#include "tools/sim/json_reader.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace ruvello::sim {

namespace {

class Parser {
 public:
  // Keeps a view, not a copy: the text must outlive the parser.
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<JsonValue> Document(std::string& error) {
    JsonValue value;
    SkipBlanks();
    if (Value(value, 1)) {
      SkipBlanks();
      // The value has to be the whole text, so "{} x" is a mistake although "{}" alone is fine.
      if (at_ == text_.size()) return value;
      Fail("more after the value");
    }
    // at_ counts from 0 and the message from 1.
    error = problem_ + " at byte " + std::to_string(at_ + 1);
    return std::nullopt;
  }

 private:
  // Keeps the first problem only, and returns false so that a caller can fail in one statement.
  bool Fail(const std::string& problem) {
    if (problem_.empty()) problem_ = problem;
    return false;
  }
  bool AtEnd() const { return at_ >= text_.size(); }
  // Does not check for the end; callers test AtEnd first.
  char Next() const { return text_[at_]; }
  void SkipBlanks() {
    while (!AtEnd() && (Next() == ' ' || Next() == '\t' || Next() == '\n' || Next() == '\r')) ++at_;
  }
  bool Take(char c) {
    if (AtEnd() || Next() != c) return false;
    ++at_;
    return true;
  }
  bool Word(std::string_view word) {
    // Near the end, substr gives a shorter piece, which simply does not match.
    if (text_.substr(at_, word.size()) != word) return Fail("not a JSON value");
    at_ += word.size();
    return true;
  }

  bool Value(JsonValue& value, std::size_t depth) {
    if (AtEnd()) return Fail("the text ends where a value should be");
    switch (Next()) {
      case '{':
        return Object(value, depth);
      case '[':
        return Array(value, depth);
      case '"':
        value.type = JsonValue::Type::String;
        return String(value.text);
      case 't':
        value.type = JsonValue::Type::Boolean;
        value.boolean = true;
        return Word("true");
      case 'f':
        value.type = JsonValue::Type::Boolean;
        return Word("false");
      case 'n':
        // Sets no type: null, like the false above, relies on what a fresh JsonValue starts with.
        return Word("null");
      default:
        return Number(value);
    }
  }

  bool Object(JsonValue& value, std::size_t depth) {
    // Limits the recursion, so that a long run of opening brackets cannot use up the stack.
    if (depth > kMaxJsonDepth) return Fail("nested too deeply");
    value.type = JsonValue::Type::Object;
    ++at_;  // {
    SkipBlanks();
    // The empty object is settled before the loop. After a comma the loop insists on a name, so
    // {"a":1,} is refused.
    if (Take('}')) return true;
    for (;;) {
      SkipBlanks();
      std::string name;
      if (AtEnd() || Next() != '"') return Fail("a member's name should be here");
      if (!String(name)) return false;
      SkipBlanks();
      if (!Take(':')) return Fail("':' should follow a member's name");
      SkipBlanks();
      JsonValue member;
      if (!Value(member, depth + 1)) return false;
      // Members keep their order and repeated names are kept too; finding those is left to the
      // caller.
      value.members.push_back({std::move(name), std::move(member)});
      SkipBlanks();
      if (Take('}')) return true;
      if (!Take(',')) return Fail("',' or '}' should be here");
    }
  }

  bool Array(JsonValue& value, std::size_t depth) {
    if (depth > kMaxJsonDepth) return Fail("nested too deeply");
    value.type = JsonValue::Type::Array;
    ++at_;  // [
    SkipBlanks();
    if (Take(']')) return true;
    for (;;) {
      SkipBlanks();
      JsonValue item;
      if (!Value(item, depth + 1)) return false;
      value.items.push_back(std::move(item));
      SkipBlanks();
      if (Take(']')) return true;
      if (!Take(',')) return Fail("',' or ']' should be here");
    }
  }

  bool Digits() {
    const std::size_t start = at_;
    while (!AtEnd() && Next() >= '0' && Next() <= '9') ++at_;
    return at_ > start;
  }

  bool Number(JsonValue& value) {
    const std::size_t start = at_;
    Take('-');
    // A leading 0 ends the whole part. In [012] the number is 0, and Array then fails at the 1,
    // where it wants ',' or ']'.
    if (Take('0')) {
      // no more digits after a leading 0
    } else if (!Digits()) {
      return Fail("not a JSON value");
    }
    if (Take('.') && !Digits()) return Fail("digits should follow the decimal point");
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!Digits()) return Fail("digits should follow the exponent");
    }
    value.type = JsonValue::Type::Number;
    // Keeping the digits as written avoids any rounding or overflow at this stage.
    value.text = std::string(text_.substr(start, at_ - start));
    return true;
  }

  // Writes one to four bytes by the size of the code, six bits in each byte after the first: 0xE9
  // becomes C3 A9.
  static void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool Hex4(std::uint32_t& code) {
    if (text_.size() - at_ < 4) return Fail("four hex digits should follow \\u");
    const char* begin = text_.data() + at_;
    const auto [end, problem] = std::from_chars(begin, begin + 4, code, 16);
    // from_chars stops quietly at the first character that is no hex digit, so "12G4" is caught
    // only by comparing the end.
    if (problem != std::errc() || end != begin + 4)
      return Fail("four hex digits should follow \\u");
    at_ += 4;
    return true;
  }

  bool Escape(std::string& out) {
    if (AtEnd()) return Fail("the text ends inside a string");
    const char c = Next();
    ++at_;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u': {
        std::uint32_t code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return Fail("a lone low surrogate");
        if (code >= 0xD800 && code <= 0xDBFF) {
          std::uint32_t low = 0;
          if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) {
            return Fail("a high surrogate without its low one");
          }
          // Each surrogate carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
          // 0x1F600.
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
        return true;
      }
      default:
        return Fail("an unknown escape");
    }
  }

  bool String(std::string& out) {
    // Callers have already seen the opening quote, so it is skipped without a test.
    ++at_;  // "
    for (;;) {
      if (AtEnd()) return Fail("the text ends inside a string");
      const char c = Next();
      if (c == '"') {
        ++at_;
        return true;
      }
      // The cast keeps bytes of 0x80 and above, parts of UTF-8 characters, from counting as
      // negative and being refused here.
      if (static_cast<unsigned char>(c) < 0x20) return Fail("a control character in a string");
      ++at_;
      if (c == '\\') {
        if (!Escape(out)) return false;
      } else {
        out += c;
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string problem_;
};

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text, std::string& error) {
  return Parser(text).Document(error);
}

std::optional<long long> WholeNumberOf(const JsonValue& value, long long low, long long high) {
  if (value.type != JsonValue::Type::Number) return std::nullopt;
  const std::string& text = value.text;
  long long number = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Overflow shows in problem, and a fraction or exponent in an end that comes too early: "5.0"
  // and "1e2" are refused although their values are whole.
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (number < low || number > high) return std::nullopt;
  return number;
}

}  // namespace ruvello::sim
