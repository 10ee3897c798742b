/*
 * Paints stretchable backgrounds in layers: where there is a rim, the full shape is filled in the
 * edge colour and a shrunken copy is filled over it, so the order of the fills matters. The slice
 * borders are worked out from the same radius and margin as the drawing, so the two have to change
 * together.
 */
#include "panels.h"

#include <algorithm>
#include <cmath>

namespace tolvi::artgen {
namespace {

constexpr float kShadowMargin = 10;

// The border has to take in the margin and the whole corner curve, or stretching would distort it.
// Radius 24 with margin 10 gives 36.
int sliceFor(float radius, float margin) { return static_cast<int>(std::ceil(radius + margin)) + 2; }

}  // namespace

Picture panel(int width, int height, const PanelStyle& style) {
  Canvas c(width, height);
  const float m = style.shadow ? kShadowMargin : 1;
  const float w = width - 2 * m, h = height - 2 * m;
  if (style.shadow) c.fill(roundedRect(m, m + 4, w, h, style.radius), palette::black.withAlpha(110), 8);
  Shape body = roundedRect(m, m, w, h, style.radius);
  c.fill(body, style.edge);
  Shape inner = grow(body, -style.edgeWidth);
  // The gradient ends at most 160 pixels below the top: a shadowed panel 560 high has h = 540, so
  // it runs from y 10 to 170.
  c.fill(inner, vertical(m, style.top, m + std::min(h, 160.0f), style.bottom));
  // A thin light line inside the edge gives the panel some depth.
  c.fill(outline(grow(body, -style.edgeWidth - 2), 1.2f), palette::white.withAlpha(40));
  return {std::move(c), sliced(sliceFor(style.radius, m))};
}

Picture pill(int width, int height, Color fill, Color edge, float edgeWidth) {
  Canvas c(width, height);
  const float r = height / 2.0f - 1;
  Shape body = roundedRect(1, 1, width - 2, height - 2, r);
  c.fill(body, edge);
  c.fill(grow(body, -edgeWidth), vertical(1, fill.lighter(0.12f), height - 1.0f, fill.darker(0.12f)));
  // Stretched along its length only: the ends keep their full height.
  const int ends = std::min(static_cast<int>(std::ceil(r)) + 2, width / 2), sides = height / 2;
  // Height 44 gives r = 21 and ends of 23; the cap at half the width keeps the two ends from
  // overlapping on a short pill.
  return {std::move(c), {std::array<int, 4>{ends, sides, ends, sides}, std::nullopt}};
}

Canvas bubble(int width, int height, Color fill, Color edge) {
  Canvas c(width, height);
  const float tail = 14, cx = width / 2.0f;
  // The tail starts 4 pixels inside the body so that the union has no gap: at height 86 the body
  // ends at y 70 and the tail begins at 66.
  Shape body = unite(roundedRect(2, 2, width - 4, height - 4 - tail, 16),
                     polygon({{cx - 14, height - 4 - tail - 2}, {cx + 14, height - 4 - tail - 2}, {cx, height - 3.0f}}));
  c.fill(grow(body, 0.5f), edge);
  c.fill(grow(body, -2.5f), vertical(2, fill.lighter(0.1f), height - tail, fill.darker(0.15f)));
  return c;
}

Picture backdrop(std::uint8_t alpha) {
  Canvas c(16, 16);
  c.fillAll(solid(palette::black.withAlpha(alpha)));
  return {std::move(c), sliced(4)};
}

Picture row(int width, int height, Color fill) {
  Canvas c(width, height);
  c.fill(roundedRect(1, 1, width - 2, height - 2, 10), fill);
  return {std::move(c), sliced(14)};
}

}  // namespace tolvi::artgen
