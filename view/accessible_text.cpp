/*
 * Words the game state for a screen reader, keeping nothing between calls. Seats and dice count
 * from 1, so the arrays by seat or die are filled at the number less one, while the score cells
 * keep their row as index. Sentences are filled into translated patterns, which leaves the word
 * order to the translation.
 */
#include "view/accessible_text.h"

#include <optional>

#include "game/categories.h"
#include "game/scoring.h"
#include "game/sheet.h"
#include "game/text.h"
#include "view/one_line_text.h"
#include "view/sheet_view.h"

namespace ruvello {

namespace {

// Face 1 stands in slot 0. The table is constant, so the translation is looked up only when
// FaceWord runs.
constexpr std::array<const char*, kFaces> kFaceWords{
    RUVELLO_TEXT("Screen reader", "one"),   RUVELLO_TEXT("Screen reader", "two"),
    RUVELLO_TEXT("Screen reader", "three"), RUVELLO_TEXT("Screen reader", "four"),
    RUVELLO_TEXT("Screen reader", "five"),  RUVELLO_TEXT("Screen reader", "six")};

// Takes a face from 1 to kFaces only: 0 would become a huge index. Its callers test the range
// first.
std::string FaceWord(int face) {
  return Translated("Screen reader", kFaceWords[static_cast<std::size_t>(face - 1)]);
}

// A row of the score column as its button or heading reads.
std::string RowCaption(int row) {
  if (row == kSumRow) return Translated("Window", "Sum");
  if (row == kBonusRow) return Translated("Window", "Bonus");
  if (row == kTotalRow) return Translated("Window", "Total sum");
  const std::optional<Category> category = CategoryInRow(row);
  // A row that is neither a sum nor a category gets an empty caption.
  return category ? ShownCaption(*category) : "";
}

}  // namespace

ByCategory<AccessibleText> CategoryButtonTextsOf(const GameState& state) {
  ByCategory<AccessibleText> texts;
  const std::optional<Faces> faces = ThrownFaces(state.dice);
  std::optional<CategoryScores> scores;
  // One call scores the throw for all the categories, so it stands before the loop. Without thrown
  // faces the scores stay empty and the names are the bare captions.
  if (faces) scores = ScoresOf(*faces);
  for (const CategoryInfo& category : kCategories) {
    AccessibleText& text = texts[category.id];
    text.name = ShownCaption(category.id);
    // Asks whether there are scores, not whether they are above zero, so a category worth nothing
    // still reads "scores 0".
    if (scores) {
      text.name = Filled(Translated("Screen reader", "%1, scores %2"),
                         {text.name, std::to_string((*scores)[category.id])});
    }
    if (state.marked[category.id]) {
      text.description = Translated("Screen reader", "Marked: the dice score here");
    }
  }
  return texts;
}

std::array<std::string, kDiceCount> DieNamesOf(const GameState& state) {
  std::array<std::string, kDiceCount> names;
  for (int die = 1; die <= kDiceCount; ++die) {
    std::string& name = names[static_cast<std::size_t>(die - 1)];
    const int face = state.dice[die];
    // Also guards FaceWord, which can't take a face outside the range.
    const bool thrown = face >= 1 && face <= kFaces;
    name = Filled(
        Translated("Screen reader", "Die %1: %2"),
        {std::to_string(die), thrown ? FaceWord(face) : Translated("Screen reader", "not thrown")});
  }
  return names;
}

std::array<bool, kMaxPlayers> SeatsReadOf(const GameState& state) {
  std::array<bool, kMaxPlayers> read{};
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    // With two players slots 0 and 1 are true and the rest false; with none, all are false.
    read[static_cast<std::size_t>(seat - 1)] = seat <= state.playerCount;
  }
  return read;
}

std::string PreviewNameOf(const DiceFaces& previewFaces) {
  std::string faces;
  for (int die = 1; die <= kDiceCount; ++die) {
    const int face = previewFaces[die];
    // Blank dice are left out without a gap: the faces 3, 0, 5 give "3 5".
    if (face < 1 || face > kFaces) continue;
    faces += (faces.empty() ? "" : " ") + std::to_string(face);
  }
  return faces.empty() ? Translated("Screen reader", "Tip")
                       : Filled(Translated("Screen reader", "Tip: %1"), {faces});
}

std::array<std::string, kDiceCount> PreviewDieNamesOf(const DiceFaces& previewFaces) {
  std::array<std::string, kDiceCount> names;
  for (int die = 1; die <= kDiceCount; ++die) {
    const int face = previewFaces[die];
    if (face < 1 || face > kFaces) continue;
    // Each die keeps its own slot, unlike in PreviewNameOf: if die 2 is blank, slot 1 stays empty
    // and die 3 is still in slot 2.
    names[static_cast<std::size_t>(die - 1)] = Filled(
        Translated("Screen reader", "Tip, die %1: %2"), {std::to_string(die), FaceWord(face)});
  }
  return names;
}

std::string SeatNameOf(const GameState& state, int seat) {
  const std::string& name = state.playerNames[seat];
  // The stored name is tested before it is put on one line, so only a truly empty one gives way to
  // the seat number.
  return name.empty() ? Filled(Translated("Screen reader", "Player %1"), {std::to_string(seat)})
                      : OneLineText(name);
}

ScoreCellNames ScoreCellNamesOf(const GameState& state, int seat) {
  ScoreCellNames names;
  const ScoreSheet* sheet = SheetOf(state, seat);
  // A seat without a sheet gets empty names throughout.
  if (sheet == nullptr) return names;
  const std::string player = SeatNameOf(state, seat);
  const ScoreColumnTexts cells = ScoreColumnOf(*sheet);
  for (int row = 1; row <= kSheetRows; ++row) {
    const std::string& cell = cells[static_cast<std::size_t>(row)];
    const bool category = CategoryInRow(row).has_value();
    std::string& name = names[static_cast<std::size_t>(row)];
    // An empty cell needs a word of its own, and the row decides which: a category is still to be
    // entered, while a sum has nothing to show.
    const std::string value = !cell.empty() ? cell
                              : category    ? Translated("Screen reader", "open")
                                            : Translated("Screen reader", "none");
    name = Filled(Translated("Screen reader", "%1, %2: %3"), {player, RowCaption(row), value});
  }
  return names;
}

std::array<std::string, kMaxPlayers> NamePanelDescriptionsOf(const GameState& state) {
  std::array<std::string, kMaxPlayers> descriptions;
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    // When currentPlayer is none of these seats, all the descriptions stay empty.
    if (seat == state.currentPlayer)
      descriptions[static_cast<std::size_t>(seat - 1)] =
          Translated("Screen reader", "Has the turn");
  }
  return descriptions;
}

}  // namespace ruvello
