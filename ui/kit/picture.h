#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

namespace ruvello {

struct CompiledPicture;

// A picture drawn at one and at two device pixels per logical pixel, so that it stays crisp on
// high-density screens. Copies share the pixel data.
class Picture {
 public:
  Picture() = default;

  // The compiled-in picture `name` (assets/pictures/<name>.png and its "@2x" companion), or
  // the null picture for a name that is not compiled in. Its single-density pixmap reads the
  // pixels in place, where they lie in the program's file. The double-density pixels are read
  // from their compressed file only when first wanted: most screens never need them.
  static Picture FromResource(const QString& name);

  bool isNull() const { return single_.isNull(); }
  QSize size() const;  // in logical pixels

  // The pixmap with the fewest pixels that still covers `logicalSize` at `devicePixelRatio`;
  // its own device pixel ratio is set, so it paints at its logical size.
  QPixmap pixmapFor(QSize logicalSize, qreal devicePixelRatio) const;
  QPixmap pixmapFor(qreal devicePixelRatio) const { return pixmapFor(size(), devicePixelRatio); }

  // The part of the picture inside `logicalRect`; of a compiled-in picture, without a copy of
  // the compiled-in pixels.
  Picture copy(const QRect& logicalRect) const;

  friend bool operator==(const Picture& a, const Picture& b) {
    return a.single_.cacheKey() == b.single_.cacheKey() &&
           a.twice_.cacheKey() == b.twice_.cacheKey() && a.deferred_ == b.deferred_;
  }

 private:
  class DeferredTwice;

  Picture(const CompiledPicture& compiled, const QRect& logicalPart);
  const QPixmap& twice() const;

  QPixmap single_;
  QPixmap twice_;                              // when compiled in at both densities
  std::shared_ptr<DeferredTwice> deferred_;    // else read on first use, shared by the copies
  const CompiledPicture* compiled_ = nullptr;  // where single_ lies; null for the null picture
  QPoint origin_;                              // of this part in compiled_, logical pixels
};

}  // namespace ruvello
