#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvello::sim {

struct JsonMember;

// A value of a JSON text: what a position file for `ruvello-sim coach` is made of.
struct JsonValue {
  enum class Type { Null, Boolean, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  std::string text;                 // String: the text, as UTF-8; Number: the number as written
  std::vector<JsonValue> items;     // Array
  std::vector<JsonMember> members;  // Object, in the order written
};

struct JsonMember {
  std::string name;
  JsonValue value;
};

// Arrays and objects deeper than this are refused, so that no input can exhaust the stack.
inline constexpr std::size_t kMaxJsonDepth = 16;

// The JSON text (RFC 8259) as a value, or nothing with `error` saying what is wrong and at
// which byte (counted from 1).
std::optional<JsonValue> ParseJson(std::string_view text, std::string& error);

// The number as a whole number low..high, or nothing when it is none (a fraction, an exponent,
// out of range, or not a number at all).
std::optional<long long> WholeNumberOf(const JsonValue& value, long long low, long long high);

}  // namespace ruvello::sim
