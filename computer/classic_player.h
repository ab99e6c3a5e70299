#pragma once

#include <optional>

#include "computer/player.h"

namespace ruvello {

// The rules the computer seats have always played by.
//
// Early entry: the first row of a fixed table whose category is open and whose score passes
// is entered at once. While only one category is open it gets every throw: no early entry.
//
// Holds, while two or more categories are open: all dice are released, then the dice of one
// face are kept by the first rule that applies (or none are). While only one category is open,
// what serves it is added to the holds in force; a straight starts afresh.
//
// Final entry: the first open combination that scores, best first; else the first open
// category of the order in which the computer gives categories up.
class ClassicPlayer final : public ComputerPlayer {
 public:
  std::optional<Category> earlyEntry(const TurnSituation& situation) const override;
  Holds holds(const TurnSituation& situation) const override;
  Category finalCategory(const TurnSituation& situation) const override;
};

}  // namespace ruvello
