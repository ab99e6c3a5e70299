#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

namespace ruvello {

// A picture drawn at one and at two device pixels per logical pixel, so that it stays crisp on
// high-density screens. Copies share the pixel data. A compiled-in picture reads its
// double-density pixels only when they are first wanted: most screens never need them.
class Picture {
 public:
  Picture() = default;
  Picture(QPixmap single, QPixmap twice);

  // The compiled-in picture `name`: ":/pictures/<name>.png" and its "@2x" companion.
  static Picture FromResource(const QString& name);

  bool isNull() const { return single_.isNull(); }
  QSize size() const;  // in logical pixels

  // The pixmap with the fewest pixels that still covers `logicalSize` at `devicePixelRatio`;
  // its own device pixel ratio is set, so it paints at its logical size.
  QPixmap pixmapFor(QSize logicalSize, qreal devicePixelRatio) const;
  QPixmap pixmapFor(qreal devicePixelRatio) const { return pixmapFor(size(), devicePixelRatio); }

  // The part of the picture inside `logicalRect`.
  Picture copy(const QRect& logicalRect) const;

  friend bool operator==(const Picture& a, const Picture& b) {
    return a.single_.cacheKey() == b.single_.cacheKey() &&
           a.twice_.cacheKey() == b.twice_.cacheKey() && a.deferred_ == b.deferred_;
  }

 private:
  class DeferredTwice;

  const QPixmap& twice() const;

  QPixmap single_;
  QPixmap twice_;                            // when given ready
  std::shared_ptr<DeferredTwice> deferred_;  // else read on first use, shared by the copies
};

}  // namespace ruvello
