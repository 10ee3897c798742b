/*
 * Paints a table picture from the bottom up: a radial light on the felt roughened by hashed noise,
 * the outlines of a rounded field, then an optional watermark.
 */
#include "table.h"

#include <cmath>
#include <cstdint>

namespace tolvi::artgen {

float grain(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 16 bits, 0 to 65535, map onto -1 to 1: pixel (0, 0) hashes to 0 and gives -1.
  return static_cast<float>(h & 0xFFFF) / 32767.5f - 1;
}

Canvas tableBackground(Fonts& fonts, int width, int height, Color felt, std::string_view watermark) {
  Canvas c(width, height);
  const float cx = width / 2.0f, cy = height / 2.0f;
  Paint light = radial({cx, cy}, width * 0.62f, felt.lighter(0.12f), felt.darker(0.55f));
  c.fillAll({[&](float x, float y) {
    Color base = light.at(x, y);
    float g = grain(static_cast<int>(x), static_cast<int>(y)) * 0.035f;
    // The sign picks the direction, and negating g keeps the amount given to darker positive, at
    // most 0.035.
    return g > 0 ? base.lighter(g) : base.darker(-g);
  }});
  // The playing area: a wide rounded field with a fine gold line.
  Shape field = roundedRect(width * 0.08f, height * 0.12f, width * 0.84f, height * 0.76f, height * 0.36f);
  c.fill(outline(field, 10), palette::black.withAlpha(50), 8);
  c.fill(outline(field, 3), palette::gold.withAlpha(110));
  c.fill(outline(grow(field, -14), 1.5f), palette::gold.withAlpha(55));
  if (!watermark.empty()) {
    Canvas mark = fonts.render(watermark, {96, palette::white.withAlpha(20), Weight::Bold});
    c.drawCentred(mark, cx, cy);
  }
  return c;
}

}  // namespace tolvi::artgen
