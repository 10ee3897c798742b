/*
 * Defines an RGBA colour of four bytes and the named constants built from it. Shades are derived
 * by mixing: lighter and darker both go through mix, so rounding and clamping live in one place.
 * Everything is constexpr, so the constants need no start-up code and can be used while other
 * globals are being set up.
 */
#pragma once
// The one palette every generated picture takes its colours from.

#include <algorithm>
#include <cstdint>

namespace tolvi::artgen {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  // Replaces the alpha and does not scale the old one.
  constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
  // Towards `other` by t in [0, 1], alpha included.
  constexpr Color mix(Color other, float t) const {
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
      // Adding 0.5 before the cast rounds to nearest: 18 towards 255 by 0.25 is 77.25, stored as
      // 77. The clamp keeps the cast in range if t strays outside 0 to 1.
      return static_cast<std::uint8_t>(std::clamp(x + (y - x) * t + 0.5f, 0.0f, 255.0f));
    };
    return {lerp(r, other.r), lerp(g, other.g), lerp(b, other.b), lerp(a, other.a)};
  }
  // White is given this colour's own alpha, so only the colour channels move.
  constexpr Color lighter(float t) const { return mix(Color{255, 255, 255, a}, t); }
  constexpr Color darker(float t) const { return mix(Color{0, 0, 0, a}, t); }
};

namespace palette {

// Its channels are black, so mixing towards it also darkens: white mixed halfway becomes 128 in
// all four.
inline constexpr Color transparent{0, 0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

// Table and backgrounds
inline constexpr Color felt{18, 110, 72};
inline constexpr Color feltDark{8, 62, 40};
inline constexpr Color night{16, 24, 46};
inline constexpr Color navy{27, 42, 74};
inline constexpr Color navyLight{44, 66, 112};
inline constexpr Color ink{26, 28, 34};

// Accents
inline constexpr Color gold{242, 193, 78};
inline constexpr Color goldDark{180, 128, 32};
inline constexpr Color goldLight{255, 226, 150};
inline constexpr Color green{46, 170, 96};
inline constexpr Color greenDark{24, 118, 62};
inline constexpr Color red{214, 69, 69};
inline constexpr Color redDark{150, 38, 38};
inline constexpr Color blue{58, 123, 213};
inline constexpr Color blueDark{34, 78, 150};
inline constexpr Color orange{240, 138, 50};
inline constexpr Color purple{126, 87, 194};
inline constexpr Color teal{32, 160, 170};
inline constexpr Color grey{138, 148, 166};
inline constexpr Color greyDark{78, 86, 102};
inline constexpr Color timerGreen{55, 214, 122};
inline constexpr Color timerRed{255, 77, 77};

// Cards
inline constexpr Color cardFace{253, 251, 245};
inline constexpr Color cardEdge{200, 196, 186};
inline constexpr Color cardRed{200, 32, 44};
inline constexpr Color cardBlack{28, 30, 36};

// Text
inline constexpr Color textLight{245, 245, 245};
inline constexpr Color textMuted{190, 198, 214};

}  // namespace palette
}  // namespace tolvi::artgen
