#include "ui/kit/picture.h"

#include <QImage>
#include <utility>

#include "ui/kit/compiled_pictures.h"

namespace ruvello {

namespace {

// A pixmap over `part` of compiled-in pixels, reading them in place. The raster pixmap keeps
// the image as it is when its format is already the one it paints with, so nothing is copied
// or read now. Qt only reads these pixels: nothing ever paints on a picture (a write would
// fault on the read-only page rather than change the picture).
QPixmap PixmapOver(const CompiledPixels& pixels, const QRect& part, qreal devicePixelRatio) {
  const std::uint32_t* first =
      pixels.pixels + static_cast<std::ptrdiff_t>(part.y()) * pixels.width + part.x();
  QImage image(reinterpret_cast<uchar*>(const_cast<std::uint32_t*>(first)), part.width(),
               part.height(), static_cast<qsizetype>(pixels.width) * 4,
               pixels.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

}  // namespace

Picture::Picture(QPixmap single, QPixmap twice)
    : single_(std::move(single)), twice_(std::move(twice)) {
  single_.setDevicePixelRatio(1.0);
  if (!twice_.isNull()) twice_.setDevicePixelRatio(2.0);
}

Picture::Picture(const CompiledPicture& compiled, const QRect& logicalPart)
    : single_(PixmapOver(compiled.single, logicalPart, 1.0)),
      twice_(PixmapOver(compiled.twice, QRect(logicalPart.topLeft() * 2, logicalPart.size() * 2),
                        2.0)),
      compiled_(&compiled),
      origin_(logicalPart.topLeft()) {}

Picture Picture::FromResource(const QString& name) {
  for (const CompiledPicture& compiled : CompiledPictures()) {
    if (name ==
        QLatin1StringView(compiled.name.data(), static_cast<qsizetype>(compiled.name.size()))) {
      return Picture(compiled, QRect(0, 0, compiled.single.width, compiled.single.height));
    }
  }
  return {};
}

QSize Picture::size() const {
  return single_.size();
}

QPixmap Picture::pixmapFor(QSize logicalSize, qreal devicePixelRatio) const {
  const bool singleCovers = single_.width() >= logicalSize.width() * devicePixelRatio &&
                            single_.height() >= logicalSize.height() * devicePixelRatio;
  if (singleCovers || twice_.isNull()) return single_;
  return twice_;
}

Picture Picture::copy(const QRect& logicalRect) const {
  if (isNull()) return {};
  if (compiled_ != nullptr) {
    const QRect part = logicalRect.intersected(single_.rect());
    if (part.isEmpty()) return {};
    return Picture(*compiled_, part.translated(origin_));
  }
  const QRect twiceRect(logicalRect.topLeft() * 2, logicalRect.size() * 2);
  QPixmap twicePart;
  if (!twice_.isNull()) twicePart = twice_.copy(twiceRect);
  return Picture(single_.copy(logicalRect), std::move(twicePart));
}

}  // namespace ruvello
