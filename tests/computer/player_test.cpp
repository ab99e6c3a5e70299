/*
 * Checks the two views of a turn that the computer player works from: which categories a sheet
 * leaves open, and which dice are held, by die number or by place.
 */
#include "computer/player.h"

#include <gtest/gtest.h>

#include "game/categories.h"
#include "game/score_sheet.h"

namespace ruvello {
namespace {

using enum Category;

TEST(ComputerPlayerSituation, TheOpenCategoriesAreThoseWithoutAnEntry) {
  ScoreSheet sheet;
  EXPECT_EQ(OpenOn(sheet).count(), kCategoriesPerPlayer);
  sheet.enter(Ones, 3);
  sheet.enter(Zumbo, 0);  // a zero is an entry too
  sheet.enter(House, 23);
  const OpenCategories open = OpenOn(sheet);
  EXPECT_EQ(open.count(), kCategoriesPerPlayer - 3);
  for (const CategoryInfo& category : kCategories) {
    // The count could be right with the wrong three closed, so each category is compared with the
    // sheet.
    EXPECT_EQ(open.contains(category.id), sheet.isOpen(category.id)) << category.caption;
  }
}

TEST(ComputerPlayerSituation, HoldsGoFromDieNumbersToPlacesAndBack) {
  ByDie<bool> held{};
  held[1] = true;  // the first die, place 0
  held[4] = true;
  held[6] = true;  // the last die, place 5
  // Die d is place d - 1, so die 4 comes out as place 3.
  const Holds holds = HoldsOf(held);
  EXPECT_EQ(holds, (Holds{true, false, false, true, false, true}));
  EXPECT_EQ(HeldByDie(holds), held);
  EXPECT_EQ(HeldByDie(Holds{}), ByDie<bool>{});
}

}  // namespace
}  // namespace ruvello
