#include "ui/kit/picture.h"

#include <QImage>
#include <QImageReader>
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

// The double-density pixels of a part of a compiled-in picture: the file is read when the
// first part is wanted, and every part cut from it shares the reading.
class Picture::DeferredTwice {
 public:
  DeferredTwice(const QString& file, const QSize& size)
      : file_(std::make_shared<File>(File{file, false, {}})), part_(QPoint(0, 0), size) {}
  // The part of `whole` inside `rect`, in double-density pixels of `whole`.
  DeferredTwice(const DeferredTwice& whole, const QRect& rect)
      : file_(whole.file_), part_(rect.translated(whole.part_.topLeft())) {}

  const QPixmap& pixmap() {
    if (!cut_) {
      cut_ = true;
      const QPixmap& all = file_->pixmap();
      if (all.isNull() || part_ == all.rect()) {
        pixmap_ = all;
      } else {
        pixmap_ = all.copy(part_);
        pixmap_.setDevicePixelRatio(2.0);
      }
    }
    return pixmap_;
  }

 private:
  struct File {
    QString name;
    bool read;
    QPixmap pixels;

    const QPixmap& pixmap() {
      if (!read) {
        // Told it is PNG, the reader does not first ask every image-format plugin about it.
        QImageReader reader(name, "png");
        reader.setAutoDetectImageFormat(false);
        pixels = QPixmap::fromImage(reader.read());
        if (!pixels.isNull()) pixels.setDevicePixelRatio(2.0);
      }
      read = true;
      return pixels;
    }
  };

  std::shared_ptr<File> file_;
  QRect part_;
  bool cut_ = false;
  QPixmap pixmap_;
};

Picture::Picture(const CompiledPicture& compiled, const QRect& logicalPart)
    : single_(PixmapOver(compiled.single, logicalPart, 1.0)),
      compiled_(&compiled),
      origin_(logicalPart.topLeft()) {
  if (compiled.twice.pixels != nullptr) {
    twice_ =
        PixmapOver(compiled.twice, QRect(logicalPart.topLeft() * 2, logicalPart.size() * 2), 2.0);
  }
}

Picture Picture::FromResource(const QString& name) {
  for (const CompiledPicture& compiled : CompiledPictures()) {
    if (name !=
        QLatin1StringView(compiled.name.data(), static_cast<qsizetype>(compiled.name.size()))) {
      continue;
    }
    Picture picture(compiled, QRect(0, 0, compiled.single.width, compiled.single.height));
    if (picture.twice_.isNull()) {
      picture.deferred_ = std::make_shared<DeferredTwice>(
          QStringLiteral(":/pictures/") + name + QStringLiteral("@2x.png"), picture.size() * 2);
    }
    return picture;
  }
  return {};
}

QSize Picture::size() const {
  return single_.size();
}

QPixmap Picture::pixmapFor(QSize logicalSize, qreal devicePixelRatio) const {
  const bool singleCovers = single_.width() >= logicalSize.width() * devicePixelRatio &&
                            single_.height() >= logicalSize.height() * devicePixelRatio;
  if (singleCovers || twice().isNull()) return single_;
  return twice();
}

const QPixmap& Picture::twice() const {
  return deferred_ ? deferred_->pixmap() : twice_;
}

Picture Picture::copy(const QRect& logicalRect) const {
  if (isNull()) return {};
  // A picture that is not null is compiled in: the part is cut from the same pixels.
  Picture part(*compiled_, logicalRect.translated(origin_));
  if (deferred_) {
    const QRect twiceRect(logicalRect.topLeft() * 2, logicalRect.size() * 2);
    part.deferred_ = std::make_shared<DeferredTwice>(*deferred_, twiceRect);
  }
  return part;
}

}  // namespace ruvello
