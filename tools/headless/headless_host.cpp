#include "tools/headless/headless_host.h"

#include <iostream>

namespace ruvello {

double HeadlessHost::random() {
  ++facesDrawn_;
  if (!faces_.empty()) {
    const int face = faces_.front();
    faces_.pop_front();
    return (face - 1 + 0.5) / 6.0;  // the middle of the face's sixth of [0, 1)
  }
  if (strict_) throw OutOfFaces();
  // 53 random bits: the same doubles on every platform, unlike std's distributions.
  return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

void HeadlessHost::showFileError(const std::string& message) {
  std::cerr << message << '\n';
}

void HeadlessHost::showFileWarning(const std::string& message) {
  std::cerr << message << '\n';
}

}  // namespace ruvello
