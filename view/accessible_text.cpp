#include "view/accessible_text.h"

#include <optional>

#include "game/categories.h"
#include "game/scoring.h"
#include "game/sheet.h"
#include "view/one_line_text.h"
#include "view/sheet_view.h"

namespace ruvello {

namespace {

constexpr std::array<const char*, kFaces> kFaceWords{"one", "two", "three", "four", "five", "six"};

// A row of the score column as its button or heading reads.
std::string RowCaption(int row) {
  if (row == kSumRow) return "Sum";
  if (row == kBonusRow) return "Bonus";
  if (row == kTotalRow) return "Total sum";
  const std::optional<Category> category = CategoryInRow(row);
  return category ? std::string(kCategories[static_cast<std::size_t>(*category)].caption) : "";
}

}  // namespace

ByCategory<AccessibleText> CategoryButtonTextsOf(const GameState& state) {
  ByCategory<AccessibleText> texts;
  const std::optional<Faces> faces = ThrownFaces(state.dice);
  std::optional<CategoryScores> scores;
  if (faces) scores = ScoresOf(*faces);
  for (const CategoryInfo& category : kCategories) {
    AccessibleText& text = texts[category.id];
    text.name = std::string(category.caption);
    if (scores) text.name += ", scores " + std::to_string((*scores)[category.id]);
    if (state.marked[category.id]) text.description = "Marked: the dice score here";
  }
  return texts;
}

std::array<std::string, kDiceCount> DieNamesOf(const GameState& state) {
  std::array<std::string, kDiceCount> names;
  for (int die = 1; die <= kDiceCount; ++die) {
    std::string& name = names[static_cast<std::size_t>(die - 1)];
    name = "Die " + std::to_string(die) + ": ";
    const int face = state.dice[die];
    if (face < 1 || face > kFaces) {
      name += "not thrown";
      continue;
    }
    name += kFaceWords[static_cast<std::size_t>(face - 1)];
  }
  return names;
}

std::array<bool, kMaxPlayers> SeatsReadOf(const GameState& state) {
  std::array<bool, kMaxPlayers> read{};
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    read[static_cast<std::size_t>(seat - 1)] = seat <= state.playerCount;
  }
  return read;
}

std::string PreviewNameOf(const DiceFaces& previewFaces) {
  std::string name = "Tip";
  for (int die = 1; die <= kDiceCount; ++die) {
    const int face = previewFaces[die];
    if (face < 1 || face > kFaces) continue;
    name += name == "Tip" ? ": " : " ";
    name += std::to_string(face);
  }
  return name;
}

std::array<std::string, kDiceCount> PreviewDieNamesOf(const DiceFaces& previewFaces) {
  std::array<std::string, kDiceCount> names;
  for (int die = 1; die <= kDiceCount; ++die) {
    const int face = previewFaces[die];
    if (face < 1 || face > kFaces) continue;
    names[static_cast<std::size_t>(die - 1)] =
        "Tip, die " + std::to_string(die) + ": " + kFaceWords[static_cast<std::size_t>(face - 1)];
  }
  return names;
}

std::string SeatNameOf(const GameState& state, int seat) {
  const std::string& name = state.playerNames[seat];
  return name.empty() ? "Player " + std::to_string(seat) : OneLineText(name);
}

ScoreCellNames ScoreCellNamesOf(const GameState& state, int seat) {
  ScoreCellNames names;
  const ScoreSheet* sheet = SheetOf(state, seat);
  if (sheet == nullptr) return names;
  const std::string player = SeatNameOf(state, seat);
  const ScoreColumnTexts cells = ScoreColumnOf(*sheet);
  for (int row = 1; row <= kSheetRows; ++row) {
    const std::string& cell = cells[static_cast<std::size_t>(row)];
    const bool category = CategoryInRow(row).has_value();
    std::string& name = names[static_cast<std::size_t>(row)];
    name = player;
    name += ", ";
    name += RowCaption(row);
    name += ": ";
    name += !cell.empty() ? cell : category ? "open" : "none";
  }
  return names;
}

std::array<std::string, kMaxPlayers> NamePanelDescriptionsOf(const GameState& state) {
  std::array<std::string, kMaxPlayers> descriptions;
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    if (seat == state.currentPlayer)
      descriptions[static_cast<std::size_t>(seat - 1)] = "Has the turn";
  }
  return descriptions;
}

}  // namespace ruvello
