#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ruvello {

// The 64-bit Mersenne Twister, giving exactly the numbers of std::mt19937_64 for the same
// seed. Seeded games and the tests built on them depend on that sequence; this formulation
// only draws it faster: the state is renewed without a branch on each word's low bit, which
// is random and cost the standard one a mispredicted branch every other number, and the
// numbers are tempered a whole state at a time.
class Mersenne64 {
 public:
  explicit Mersenne64(std::uint64_t seed) {
    words_[0] = seed;
    for (std::size_t i = 1; i < kWords; ++i) {
      words_[i] = kSeedMultiplier * (words_[i - 1] ^ (words_[i - 1] >> 62)) + i;
    }
  }

  std::uint64_t operator()() {
    if (next_ == kWords) Renew();
    return tempered_[next_++];
  }

 private:
  static constexpr std::size_t kWords = 312;
  static constexpr std::size_t kShift = 156;
  static constexpr std::uint64_t kSeedMultiplier = 6364136223846793005ULL;
  static constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ULL;
  static constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31;
  static constexpr std::uint64_t kLower = ~kUpper;

  static std::uint64_t Temper(std::uint64_t y) {
    y ^= (y >> 29) & 0x5555555555555555ULL;
    y ^= (y << 17) & 0x71D67FFFEDA60000ULL;
    y ^= (y << 37) & 0xFFF7EEE000000000ULL;
    return y ^ (y >> 43);
  }

  static std::uint64_t Twist(std::uint64_t current, std::uint64_t following,
                             std::uint64_t shifted) {
    const std::uint64_t y = (current & kUpper) | (following & kLower);
    return shifted ^ (y >> 1) ^ ((~(y & 1) + 1) & kMatrix);  // kMatrix when the low bit is set
  }

  void Renew() {
    std::size_t k = 0;
    for (; k < kWords - kShift; ++k)
      words_[k] = Twist(words_[k], words_[k + 1], words_[k + kShift]);
    for (; k < kWords - 1; ++k) {
      words_[k] = Twist(words_[k], words_[k + 1], words_[k + kShift - kWords]);
    }
    words_[kWords - 1] = Twist(words_[kWords - 1], words_[0], words_[kShift - 1]);
    // Tempered all at once: one loop without dependencies between the words, which the
    // compiler runs several words at a time.
    for (std::size_t i = 0; i < kWords; ++i) tempered_[i] = Temper(words_[i]);
    next_ = 0;
  }

  std::array<std::uint64_t, kWords> words_{};
  std::array<std::uint64_t, kWords> tempered_{};
  std::size_t next_ = kWords;
};

}  // namespace ruvello
