#include "ui/kit/picture.h"

#include <utility>

namespace ruvello {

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
      if (!read && pixels.load(name)) pixels.setDevicePixelRatio(2.0);
      read = true;
      return pixels;
    }
  };

  std::shared_ptr<File> file_;
  QRect part_;
  bool cut_ = false;
  QPixmap pixmap_;
};

Picture::Picture(QPixmap single, QPixmap twice)
    : single_(std::move(single)), twice_(std::move(twice)) {
  single_.setDevicePixelRatio(1.0);
  if (!twice_.isNull()) twice_.setDevicePixelRatio(2.0);
}

Picture Picture::FromResource(const QString& name) {
  const QString base = QStringLiteral(":/pictures/") + name;
  Picture picture(QPixmap(base + QStringLiteral(".png")), QPixmap());
  if (!picture.isNull()) {
    picture.deferred_ =
        std::make_shared<DeferredTwice>(base + QStringLiteral("@2x.png"), picture.size() * 2);
  }
  return picture;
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
  const QRect twiceRect(logicalRect.topLeft() * 2, logicalRect.size() * 2);
  QPixmap twicePart;
  if (!twice_.isNull()) twicePart = twice_.copy(twiceRect);
  Picture part(single_.copy(logicalRect), std::move(twicePart));
  if (deferred_) part.deferred_ = std::make_shared<DeferredTwice>(*deferred_, twiceRect);
  return part;
}

}  // namespace ruvello
