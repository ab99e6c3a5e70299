#pragma once

#include <string>

namespace ruvello {

// Points as the windows show them: "402.4", to `decimals` places.
std::string PointsText(double points, int decimals = 1);

}  // namespace ruvello
