#include "ui/kit/picture.h"

#include <utility>

namespace ruvello {

Picture::Picture(QPixmap single, QPixmap twice)
    : single_(std::move(single)), twice_(std::move(twice)) {
  single_.setDevicePixelRatio(1.0);
  if (!twice_.isNull()) twice_.setDevicePixelRatio(2.0);
}

Picture Picture::FromResource(const QString& name) {
  const QString base = QStringLiteral(":/pictures/") + name;
  return Picture(QPixmap(base + QStringLiteral(".png")), QPixmap(base + QStringLiteral("@2x.png")));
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
  QPixmap twice;
  if (!twice_.isNull()) {
    twice = twice_.copy(QRect(logicalRect.topLeft() * 2, logicalRect.size() * 2));
  }
  return Picture(single_.copy(logicalRect), std::move(twice));
}

}  // namespace ruvello
