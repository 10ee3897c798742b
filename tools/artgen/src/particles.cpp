/*
 * Computes white pictures whose form lies in the alpha channel alone, either point by point from a
 * formula or from filled shapes.
 */
#include "particles.h"

#include <cmath>

namespace tolvi::artgen {

Canvas softGlow(int size) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  c.fillAll({[r](float x, float y) {
    // The corners lie about 1.41 radii out; without the cap at 1 the squared falloff below would
    // rise again there.
    float d = std::min(1.0f, std::sqrt((x - r) * (x - r) + (y - r) * (y - r)) / r);
    // Halfway out this gives 0.25, an alpha of 64.
    float a = (1 - d) * (1 - d);
    return palette::white.withAlpha(static_cast<std::uint8_t>(std::lround(a * 255)));
  }});
  return c;
}

Canvas sparkle(int size) {
  Canvas c(size, size);
  const float r = size / 2.0f, t = size * 0.07f;
  Shape star = polygon({{r, 0}, {r + t, r - t}, {static_cast<float>(size), r}, {r + t, r + t},
                        {r, static_cast<float>(size)}, {r - t, r + t}, {0, r}, {r - t, r - t}});
  c.fill(circle(r, r, r * 0.45f), palette::white.withAlpha(90), r * 0.3f);
  c.fill(star, palette::white);
  return c;
}

Canvas trailStrip(int width, int height) {
  Canvas c(width, height);
  const float mid = height / 2.0f;
  c.fillAll({[=](float x, float y) {
    // 1 on the centre line and 0 at both long edges; squared below, it narrows the bright core.
    float across = 1 - std::min(1.0f, std::abs(y - mid) / mid);
    float along = x / width;
    return palette::white.withAlpha(static_cast<std::uint8_t>(std::lround(across * across * along * 255)));
  }});
  return c;
}

}  // namespace tolvi::artgen
