// Points as the windows and the saved page show them: rounded to their places, with the decimal
// separator of the language the game speaks.
#include "view/points_text.h"

#include <gtest/gtest.h>

#include <string>

#include "game/text.h"
#include "tests/view/comma_language.h"

namespace ruvello {
namespace {

TEST(PointsTextTest, RoundedWithTheLanguagesSeparator) {
  struct Case {
    double points;
    int decimals;
    std::string english;
    std::string withComma;
  };
  const Case cases[] = {
      {402.35, 1, "402.4", "402,4"},  // 402.35 is a little above in binary
      {245.25, 1, "245.2", "245,2"},  // exactly half: to even, as printf rounds
      {-3.04, 2, "-3.04", "-3,04"},
      {-0.06, 1, "-0.1", "-0,1"},
      {0.0, 1, "0.0", "0,0"},
      {-0.04, 1, "0.0", "0,0"},  // rounded to nothing: no sign
      {-0.4, 0, "0", "0"},
      {37.0, 0, "37", "37"},           // no fraction, no separator
      {1e300, 1, "1e+300", "1e+300"},  // beyond any place, in the shortest form
  };
  for (const Case& each : cases) {
    EXPECT_EQ(PointsText(each.points, each.decimals), each.english) << each.points;
  }
  const CommaLanguage comma;
  for (const Case& each : cases) {
    EXPECT_EQ(PointsText(each.points, each.decimals), each.withComma) << each.points;
  }
}

}  // namespace
}  // namespace ruvello
