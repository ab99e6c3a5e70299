#pragma once

namespace ruvello {

// Index of a control that is not an element of a control array.
inline constexpr int kNotInArray = -1;

}  // namespace ruvello
