#pragma once

#include <cstdint>

namespace ruvello {

inline constexpr int kDiceCount = 6;
inline constexpr int kFaces = 6;
inline constexpr int kThrowsPerTurn = 3;
inline constexpr int kCategoriesPerPlayer = 20;
inline constexpr int kMaxPlayers = 4;
inline constexpr int kHiScoreRows = 100;
inline constexpr int kTopTenRows = 10;

inline constexpr int kBonusThreshold = 83;  // a Sum greater than this earns the bonus
inline constexpr int kBonusAmount = 50;

inline constexpr int kSmallScore = 15;
inline constexpr int kMediumScore = 20;
inline constexpr int kFullScore = 25;
inline constexpr int kZumboScore = 50;

// Colours of the classic 16-colour palette (and the few others the windows use), as 0xRRGGBB.
using Rgb = std::uint32_t;
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kDarkRed = 0x800000;
inline constexpr Rgb kBlue = 0x0000FF;
inline constexpr Rgb kGreen = 0x00FF00;
inline constexpr Rgb kCyan = 0x008080;
inline constexpr Rgb kDarkGrey = 0x808080;
inline constexpr Rgb kLightGrey = 0xC0C0C0;
inline constexpr Rgb kLabelGrey = 0xA0A0A4;
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kLightYellow = 0xFFFF80;
inline constexpr Rgb kLightCyan = 0x80FFFF;

// Picture-strip cells of the die strip: row = face - 1, column = variant.
inline constexpr int kNoPicture = -1;
inline constexpr int kPlainVariant = 0;
inline constexpr int kGreenVariant = 1;
inline constexpr int kHeldVariant = 2;
inline constexpr int kDieVariants = 3;

constexpr int DieCell(int face, int variant) {
  return (face - 1) * kDieVariants + variant;
}
constexpr int SmallDieCell(int face) {
  return face - 1;
}

}  // namespace ruvello
