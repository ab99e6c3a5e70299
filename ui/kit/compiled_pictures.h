#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ruvello {

// Pixels compiled into the program: 32-bit words 0xAARRGGBB with the colour premultiplied by
// the alpha, row after row with no gaps.
struct CompiledPixels {
  int width = 0;
  int height = 0;
  bool opaque = false;  // every pixel is fully opaque
  const std::uint32_t* pixels = nullptr;
};

struct CompiledPicture {
  std::string_view name;
  CompiledPixels single;  // one device pixel per logical pixel
  // Two, for a picture wanted at both densities from the start; for the others none (no
  // pixels): their "@2x" file is a compressed resource, read when first wanted.
  CompiledPixels twice;
};

// The pictures of assets/pictures, turned into pixels when the program is built
// (tools/pictures/pixels.cpp).
std::span<const CompiledPicture> CompiledPictures();

}  // namespace ruvello
