#pragma once
// Soft white textures for particles, lines and trails; materials tint them.

#include "canvas.h"

namespace tolvi::artgen {

Canvas softGlow(int size);
Canvas sparkle(int size);
Canvas trailStrip(int width, int height);

}  // namespace tolvi::artgen
