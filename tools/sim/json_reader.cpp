#include "tools/sim/json_reader.h"

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace ruvello::sim {

namespace {

// Control characters as '?', so that what a file holds cannot break a message's line.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return line;
}

// The library's explanation without its exception's name and the line and column, which a
// byte count replaces: "[json.exception.parse_error.101] parse error at line 1, column 17:
// syntax error ..." says "syntax error ...".
std::string Explanation(const Json::exception& error) {
  std::string_view what = error.what();
  if (const std::size_t name = what.find("] "); name != std::string_view::npos) {
    what.remove_prefix(name + 2);
  }
  if (what.starts_with("parse error")) {
    if (const std::size_t place = what.find(": "); place != std::string_view::npos) {
      what.remove_prefix(place + 2);
    }
  }
  return OneLine(what);
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string& problem) {
  // The names of each object the parser is inside, the innermost last.
  std::vector<std::set<std::string>> names;
  std::optional<std::string> twice;
  const Json::parser_callback_t noteNames = [&names, &twice](int, Json::parse_event_t event,
                                                             Json& parsed) {
    if (event == Json::parse_event_t::object_start) names.emplace_back();
    if (event == Json::parse_event_t::object_end) names.pop_back();
    if (event == Json::parse_event_t::key && !twice &&
        !names.back().insert(parsed.get<std::string>()).second) {
      twice = parsed.get<std::string>();
    }
    return true;
  };
  try {
    Json document = Json::parse(text, noteNames);
    if (twice) {
      problem = "\"" + Shown(*twice) + "\" is given twice";
      return std::nullopt;
    }
    return document;
  } catch (const Json::parse_error& error) {
    problem = "not JSON at byte " + std::to_string(error.byte) + ": " + Explanation(error);
  } catch (const Json::exception& error) {
    // A number too large for a double (out_of_range), which comes without its byte.
    problem = "not JSON: " + Explanation(error);
  }
  return std::nullopt;
}

std::optional<long long> WholeNumberOf(const Json& value, long long low, long long high) {
  long long number = 0;
  if (value.is_number_unsigned()) {
    const auto unsignedNumber = value.get<std::uint64_t>();
    if (unsignedNumber > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
      return std::nullopt;
    }
    number = static_cast<long long>(unsignedNumber);
  } else if (value.is_number_integer()) {
    number = value.get<std::int64_t>();
  } else {
    return std::nullopt;
  }
  if (number < low || number > high) return std::nullopt;
  return number;
}

std::string Shown(std::string_view name) {
  return OneLine(name.substr(0, 20));
}

}  // namespace ruvello::sim
