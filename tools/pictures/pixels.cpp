// Turns the pictures in assets/pictures into C++ source holding their pixels, so that the program
// makes its pixmaps straight from memory mapped from its own file: no image decoding and no
// image-format plugin lookup at start-up.
//
//   ruvello-picture-pixels OUTPUT.cpp FOLDER NAME...
//
// For each NAME it reads FOLDER/NAME.png and FOLDER/NAME@2x.png. The pixels are written as the
// 32-bit premultiplied words the raster pixmaps use, all single-density pictures in one array and
// all double-density ones in another, so that the pages a normal screen reads lie together.
#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Pixels {
  QImage image;  // Format_ARGB32_Premultiplied
  bool opaque = true;
  std::size_t offset = 0;  // in the array of its density
};

struct Entry {
  std::string name;
  Pixels single;
  Pixels twice;
};

bool Read(const QString& file, Pixels& pixels) {
  const QImage read(file);
  if (read.isNull()) return false;
  pixels.image = read.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < pixels.image.height() && pixels.opaque; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.image.constScanLine(y));
    for (int x = 0; x < pixels.image.width(); ++x) {
      if (qAlpha(line[x]) != 255) {
        pixels.opaque = false;
        break;
      }
    }
  }
  return true;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void WriteArray(std::FILE* out, const char* name, std::vector<Entry>& entries,
                Pixels Entry::*density) {
  std::fprintf(out, "alignas(16) const std::uint32_t %s[] = {\n", name);
  std::size_t offset = 0;
  for (Entry& entry : entries) {
    Pixels& pixels = entry.*density;
    pixels.offset = offset;
    std::fprintf(out, "    // %s\n", entry.name.c_str());
    for (int y = 0; y < pixels.image.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(pixels.image.constScanLine(y));
      for (int x = 0; x < pixels.image.width(); ++x) {
        std::fprintf(out, x % 8 == 0 ? "    0x%08x," : " 0x%08x,", line[x]);
        if (x % 8 == 7 || x + 1 == pixels.image.width()) std::fputc('\n', out);
      }
    }
    offset += static_cast<std::size_t>(pixels.image.width()) *
              static_cast<std::size_t>(pixels.image.height());
  }
  std::fprintf(out, "};\n\n");
}

void WritePixels(std::FILE* out, const char* array, const Pixels& pixels) {
  std::fprintf(out, "{%d, %d, %s, %s + %zu}", pixels.image.width(), pixels.image.height(),
               pixels.opaque ? "true" : "false", array, pixels.offset);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: ruvello-picture-pixels OUTPUT.cpp FOLDER NAME...\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[2]);
  std::vector<Entry> entries;
  for (int i = 3; i < argc; ++i) {
    Entry entry{argv[i], {}, {}};
    const QString base = folder + QLatin1Char('/') + QString::fromLocal8Bit(argv[i]);
    for (const auto& [file, pixels] : {std::pair{base + QStringLiteral(".png"), &entry.single},
                                       std::pair{base + QStringLiteral("@2x.png"), &entry.twice}}) {
      if (!Read(file, *pixels)) {
        std::fprintf(stderr, "ruvello-picture-pixels: cannot read %s\n", file.toUtf8().constData());
        return 1;
      }
    }
    if (entry.twice.image.size() != entry.single.image.size() * 2) {
      std::fprintf(stderr, "ruvello-picture-pixels: %s@2x.png is not twice the size of %s.png\n",
                   argv[i], argv[i]);
      return 1;
    }
    entries.push_back(std::move(entry));
  }

  const std::unique_ptr<std::FILE, FileCloser> out(std::fopen(argv[1], "w"));
  if (!out) {
    std::fprintf(stderr, "ruvello-picture-pixels: cannot write %s\n", argv[1]);
    return 1;
  }
  std::fprintf(out.get(),
               "// Made by ruvello-picture-pixels from assets/pictures when the program is "
               "built.\n#include \"ui/kit/compiled_pictures.h\"\n\nnamespace ruvello {\n\n"
               "namespace {\n\n");
  WriteArray(out.get(), "kSingle", entries, &Entry::single);
  WriteArray(out.get(), "kTwice", entries, &Entry::twice);
  std::fprintf(out.get(), "const CompiledPicture kPictures[] = {\n");
  for (const Entry& entry : entries) {
    std::fprintf(out.get(), "    {\"%s\", ", entry.name.c_str());
    WritePixels(out.get(), "kSingle", entry.single);
    std::fprintf(out.get(), ", ");
    WritePixels(out.get(), "kTwice", entry.twice);
    std::fprintf(out.get(), "},\n");
  }
  std::fprintf(out.get(),
               "};\n\n}  // namespace\n\nstd::span<const CompiledPicture> CompiledPictures() {\n"
               "  return kPictures;\n}\n\n}  // namespace ruvello\n");
  if (std::fflush(out.get()) != 0 || std::ferror(out.get())) {
    std::fprintf(stderr, "ruvello-picture-pixels: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
