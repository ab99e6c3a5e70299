// Draws every picture of the game's windows at one and two device pixels per pixel and writes
// them as <name>.png and <name>@2x.png into the folder given on the command line.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "pictures.h"

namespace {

using ruvello::pictures::PictureDesign;

// The classic 16-colour palette, and full transparency.
QList<QRgb> SixteenColours() {
  return {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
          0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
          0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF, 0x00000000};
}

QImage Render(const PictureDesign& design, int scale) {
  QImage image(design.size * scale, QImage::Format_ARGB32_Premultiplied);
  constexpr int kDotsPerMeterAt96Dpi = 3780;
  image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
  image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
  image.fill(design.background);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    design.draw(painter);
  }
  if (!design.sixteenColours) return image;
  // Opaque or clear, then the nearest palette colour: an icon of the old sixteen colours.
  QImage opaque = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < opaque.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(opaque.scanLine(y));
    for (int x = 0; x < opaque.width(); ++x) {
      line[x] = qAlpha(line[x]) < 128 ? 0u : (line[x] | 0xFF000000u);
    }
  }
  return opaque.convertToFormat(QImage::Format_Indexed8, SixteenColours(),
                                Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: ruvello-pictures OUTPUT-FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "ruvello-pictures: cannot create %s\n", argv[1]);
    return 1;
  }
  for (const PictureDesign& design : ruvello::pictures::Designs()) {
    for (const int scale : {1, 2}) {
      const QString file = folder.filePath(
          design.name + (scale == 1 ? QString() : QStringLiteral("@2x")) + QStringLiteral(".png"));
      if (!Render(design, scale).save(file, "PNG")) {
        std::fprintf(stderr, "ruvello-pictures: cannot write %s\n", file.toUtf8().constData());
        return 1;
      }
    }
  }
  return 0;
}
