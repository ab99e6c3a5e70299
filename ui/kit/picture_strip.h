#pragma once

#include <vector>

#include "ui/kit/picture.h"

namespace ruvello {

// One picture cut into a grid of equal cells, numbered row by row from 0. It is never shown
// itself; its cells are handed to picture boxes and images.
class PictureStrip {
 public:
  PictureStrip(const Picture& picture, int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  int cellCount() const { return static_cast<int>(cells_.size()); }
  QSize cellSize() const { return cellSize_; }

  // Cell n, or the empty picture for a number outside the grid (such as "no picture").
  const Picture& graphicCell(int n) const;

 private:
  int rows_;
  int columns_;
  QSize cellSize_;
  std::vector<Picture> cells_;
  Picture none_;
};

}  // namespace ruvello
