/*
 * Builds the "seats" JSON member by hand, taking the score cells as the texts the sheet view
 * shows, so an empty cell becomes an empty string.
 */
#include "tools/sim/seats_json.h"

#include <cstdio>

#include "game/sheet.h"
#include "view/sheet_view.h"

namespace ruvello::sim {

namespace {

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + '"';
}

}  // namespace

std::string SeatsJson(const GameState& state, int seats) {
  std::string json = "\"seats\":[";
  for (int seat = 1; seat <= seats; ++seat) {
    const ScoreColumnTexts column = ScoreColumnOf(*SheetOf(state, seat));
    json += seat > 1 ? ",{" : "{";
    json += "\"name\":" + JsonString(state.playerNames[seat]) + ",\"rows\":[";
    for (int row = 1; row <= kSheetRows; ++row) {
      json += (row > 1 ? "," : "") + JsonString(column[static_cast<std::size_t>(row)]);
    }
    json += "],\"throwsLeft\":" + std::to_string(state.throwsLeft[seat]) + "}";
  }
  return json + "]";
}

}  // namespace ruvello::sim
