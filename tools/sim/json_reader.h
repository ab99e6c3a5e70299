#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ruvello::sim {

// A JSON value as ruvello-sim reads it: an object keeps its members in the order written, so
// that a file's mistakes are told in the order a person reads them.
using Json = nlohmann::ordered_json;

// The JSON text (RFC 8259; a UTF-8 byte-order mark before it is allowed) as a value, or nothing
// with `problem` saying what is wrong on one line: where the text stops being JSON, at which
// byte (counted from 1), or a name given twice in one object, which JSON leaves to the reader
// and which here is a mistake.
std::optional<Json> ParseJson(std::string_view text, std::string& problem);

// The number as a whole number low..high, or nothing when it is none (a fraction, an exponent,
// out of range, or not a number at all).
std::optional<long long> WholeNumberOf(const Json& value, long long low, long long high);

// A name from a file as a message quotes it: its start, on the message's one line.
std::string Shown(std::string_view name);

}  // namespace ruvello::sim
