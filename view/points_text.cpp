#include "view/points_text.h"

#include <cstdio>

namespace ruvello {

std::string PointsText(double points, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, points);
  return text;
}

}  // namespace ruvello
