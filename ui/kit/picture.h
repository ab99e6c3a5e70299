#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

namespace ruvello {

struct CompiledPicture;

// A picture drawn at one and at two device pixels per logical pixel, so that it stays crisp on
// high-density screens. Copies share the pixel data.
class Picture {
 public:
  Picture() = default;
  Picture(QPixmap single, QPixmap twice);

  // The compiled-in picture `name` (assets/pictures/<name>.png and its "@2x" companion), or
  // the null picture for a name that is not compiled in. Its pixmaps read the pixels where
  // they lie in the program's file, so the double-density ones are paged in only when drawn.
  static Picture FromResource(const QString& name);

  bool isNull() const { return single_.isNull(); }
  QSize size() const;  // in logical pixels

  // The pixmap with the fewest pixels that still covers `logicalSize` at `devicePixelRatio`;
  // its own device pixel ratio is set, so it paints at its logical size.
  QPixmap pixmapFor(QSize logicalSize, qreal devicePixelRatio) const;
  QPixmap pixmapFor(qreal devicePixelRatio) const { return pixmapFor(size(), devicePixelRatio); }

  // The part of the picture inside `logicalRect`; of a compiled-in picture, without a copy.
  Picture copy(const QRect& logicalRect) const;

  friend bool operator==(const Picture& a, const Picture& b) {
    return a.single_.cacheKey() == b.single_.cacheKey() &&
           a.twice_.cacheKey() == b.twice_.cacheKey();
  }

 private:
  Picture(const CompiledPicture& compiled, const QRect& logicalPart);

  QPixmap single_;
  QPixmap twice_;
  const CompiledPicture* compiled_ = nullptr;  // where the pixels lie, when compiled in
  QPoint origin_;                              // of this part in compiled_, logical pixels
};

}  // namespace ruvello
