#pragma once
// Table backgrounds: felt with a soft light in the middle, a fine grain and a faint name.

#include "canvas.h"
#include "text.h"

#include <string_view>

namespace tolvi::artgen {

Canvas tableBackground(Fonts& fonts, int width, int height, Color felt, std::string_view watermark);

// A fixed pseudo-random value in [-1, 1] for a pixel: grain that is the same on every run.
float grain(int x, int y);

}  // namespace tolvi::artgen
