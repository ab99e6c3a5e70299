// Turns the pictures in assets/pictures into C++ source holding their pixels, so that the program
// makes its pixmaps straight from memory mapped from its own file: no image decoding and no
// image-format plugin lookup at start-up.
//
//   ruvello-picture-pixels OUTPUT.cpp FOLDER NAME... [--both-densities NAME...]
//
// For each NAME it reads FOLDER/NAME.png; for the pictures named after --both-densities (the
// window icon, which carries every size from the start) FOLDER/NAME@2x.png as well. The pixels
// are written as the 32-bit premultiplied words the raster pixmaps use, all in one array. The
// other double-density pictures stay compressed PNG files, read when a high-density screen
// first wants one: raw, they would be four times as large, and pages of the program's file are
// mapped in large runs once one beside them is read.
#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

struct Pixels {
  QImage image;  // Format_ARGB32_Premultiplied
  bool opaque = true;
  std::size_t offset = 0;  // in the array, in pixels
};

struct Entry {
  std::string name;
  Pixels single;
  std::optional<Pixels> twice;
};

std::optional<Pixels> Read(const QString& file) {
  const QImage read(file);
  if (read.isNull()) {
    std::fprintf(stderr, "ruvello-picture-pixels: cannot read %s\n", file.toUtf8().constData());
    return std::nullopt;
  }
  Pixels pixels;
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
  return pixels;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void WriteArray(std::FILE* out, std::vector<Entry>& entries) {
  std::fprintf(out, "alignas(16) const std::uint32_t kPixels[] = {\n");
  std::size_t offset = 0;
  for (Entry& entry : entries) {
    for (Pixels* pixels : {&entry.single, entry.twice ? &*entry.twice : nullptr}) {
      if (pixels == nullptr) continue;
      pixels->offset = offset;
      std::fprintf(out, "    // %s%s\n", entry.name.c_str(), pixels == &entry.single ? "" : "@2x");
      const QImage& image = pixels->image;
      for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
          std::fprintf(out, x % 8 == 0 ? "    0x%08x," : " 0x%08x,", line[x]);
          if (x % 8 == 7 || x + 1 == image.width()) std::fputc('\n', out);
        }
      }
      offset += static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height());
    }
  }
  std::fprintf(out, "};\n\n");
}

void WritePixels(std::FILE* out, const Pixels* pixels) {
  if (pixels == nullptr) {
    std::fprintf(out, "{}");
    return;
  }
  std::fprintf(out, "{%d, %d, %s, kPixels + %zu}", pixels->image.width(), pixels->image.height(),
               pixels->opaque ? "true" : "false", pixels->offset);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: ruvello-picture-pixels OUTPUT.cpp FOLDER NAME... "
                 "[--both-densities NAME...]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[2]);
  std::vector<std::string> names;
  std::set<std::string> bothDensities;
  bool listingBoth = false;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--both-densities") == 0) {
      listingBoth = true;
    } else if (listingBoth) {
      bothDensities.insert(argv[i]);
    } else {
      names.emplace_back(argv[i]);
    }
  }
  std::vector<Entry> entries;
  for (const std::string& name : names) {
    const QString base = folder + QLatin1Char('/') + QString::fromStdString(name);
    std::optional<Pixels> single = Read(base + QStringLiteral(".png"));
    if (!single) return 1;
    Entry entry{name, std::move(*single), std::nullopt};
    if (bothDensities.erase(name) > 0) {
      entry.twice = Read(base + QStringLiteral("@2x.png"));
      if (!entry.twice) return 1;
      if (entry.twice->image.size() != entry.single.image.size() * 2) {
        std::fprintf(stderr, "ruvello-picture-pixels: %s@2x.png is not twice the size of %s.png\n",
                     name.c_str(), name.c_str());
        return 1;
      }
    }
    entries.push_back(std::move(entry));
  }
  if (!bothDensities.empty()) {
    std::fprintf(stderr, "ruvello-picture-pixels: %s is not among the pictures\n",
                 bothDensities.begin()->c_str());
    return 2;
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
  WriteArray(out.get(), entries);
  std::fprintf(out.get(), "const CompiledPicture kPictures[] = {\n");
  for (const Entry& entry : entries) {
    std::fprintf(out.get(), "    {\"%s\", ", entry.name.c_str());
    WritePixels(out.get(), &entry.single);
    std::fprintf(out.get(), ", ");
    WritePixels(out.get(), entry.twice ? &*entry.twice : nullptr);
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
