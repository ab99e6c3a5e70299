#include "ui/kit/picture_strip.h"

namespace ruvello {

PictureStrip::PictureStrip(const Picture& picture, int rows, int columns)
    : rows_(rows),
      columns_(columns),
      cellSize_(picture.size().width() / columns, picture.size().height() / rows) {
  // Cut once: every request of a cell then returns the same picture, so a view can tell
  // whether it already shows it.
  cells_.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const QRect cell(column * cellSize_.width(), row * cellSize_.height(), cellSize_.width(),
                       cellSize_.height());
      cells_.push_back(picture.copy(cell));
    }
  }
}

const Picture& PictureStrip::graphicCell(int n) const {
  if (n < 0 || n >= cellCount()) return none_;
  return cells_[static_cast<std::size_t>(n)];
}

}  // namespace ruvello
