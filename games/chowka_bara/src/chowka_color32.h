#pragma once
// An 8-bit RGBA colour, as the tile flashes take it.

#include <cstdint>

#include "tolvi/core/math.h"

namespace Quelvar::Chowka_Bara {

struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  tolvi::core::Color toColor() const { return tolvi::core::Color::rgb8(r, g, b, a); }
  bool operator==(const Color32&) const = default;
};

}  // namespace Quelvar::Chowka_Bara
