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
    if (state.held[die]) name += ", held";
  }
  return names;
}

std::string PreviewTextOf(const DiceFaces& previewFaces) {
  std::string text;
  for (int die = 1; die <= kDiceCount; ++die) {
    const int face = previewFaces[die];
    if (face < 1 || face > kFaces) continue;
    if (!text.empty()) text += ", ";
    text += kFaceWords[static_cast<std::size_t>(face - 1)];
  }
  return text;
}

ScoreCellNames ScoreCellNamesOf(const GameState& state, int seat) {
  ScoreCellNames names;
  const ScoreSheet* sheet = SheetOf(state, seat);
  if (sheet == nullptr) return names;
  const std::string& playerName = state.playerNames[seat];
  const std::string player =
      playerName.empty() ? "Player " + std::to_string(seat) : OneLineText(playerName);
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
