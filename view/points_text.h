#pragma once

#include <string>

namespace ruvello {

// Points as the windows show them: "402.4", to `decimals` places, with the decimal separator of
// the language the game speaks ("402,4" in German).
std::string PointsText(double points, int decimals = 1);

// The same with a point whatever the language: the numbers of the saved page's drawing.
std::string PointText(double value, int decimals = 1);

// What comes between the whole points and the fraction in the language the game speaks: "." or
// ",".
std::string DecimalSeparator();

}  // namespace ruvello
