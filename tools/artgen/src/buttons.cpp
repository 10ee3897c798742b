/*
 * Builds buttons from stacked fills: a dark base or shadow first, then the face with its gradient,
 * then any gloss. The stretchable ones return a Picture whose borders must enclose the rounded
 * corners, so a change to radius or inset has to be carried into the border numbers too.
 */
#include "buttons.h"

#include <cmath>

namespace tolvi::artgen {

Picture button(int width, int height, Color base) {
  Canvas c(width, height);
  const float r = std::min(22.0f, height / 2.0f - 3), lip = 5;
  Shape body = roundedRect(2, 2, width - 4, height - 4, r);
  // The face is 5 pixels shorter than the body, so the darker body shows below it as a raised lip.
  Shape face = roundedRect(2, 2, width - 4, height - 4 - lip, r);
  c.fill(body, base.darker(0.45f));
  c.fill(face, vertical(2, base.lighter(0.22f), height - lip, base.darker(0.08f)));
  // Gloss over the upper half.
  c.fill(intersect(roundedRect(8, 6, width - 16, (height - lip) / 2.0f - 4, r - 6), face), palette::white.withAlpha(46));
  c.fill(outline(face, 1.5f), base.darker(0.3f));
  // The bottom border also covers the lip. For height 60, r is min(22, 27) = 22, giving left 28,
  // bottom 31, right 28 and top 28.
  return {std::move(c), {std::array<int, 4>{static_cast<int>(r) + 6, static_cast<int>(r + lip) + 4,
                                            static_cast<int>(r) + 6, static_cast<int>(r) + 6},
                         std::nullopt}};
}

Canvas roundButton(int diameter, Color base, Color edge) {
  Canvas c(diameter, diameter);
  const float r = diameter / 2.0f, cx = r, cy = r;
  c.fill(circle(cx, cy + 2, r - 3), palette::black.withAlpha(90), 3);
  c.fill(circle(cx, cy, r - 3), edge);
  c.fill(circle(cx, cy, r - 6), radial({cx, cy - r * 0.5f}, r * 1.3f, base.lighter(0.25f), base.darker(0.2f)));
  return c;
}

Picture squareButton(int size, Color base, Color edge) {
  Canvas c(size, size);
  Shape body = roundedRect(3, 3, size - 6, size - 6, 18);
  c.fill(moved(body, 0, 3), base.darker(0.5f));
  c.fill(body, edge);
  c.fill(grow(body, -3), vertical(3, base.lighter(0.2f), size - 3.0f, base.darker(0.15f)));
  c.fill(intersect(roundedRect(9, 8, size - 18, size / 2.0f - 10, 12), body), palette::white.withAlpha(36));
  // The body starts 3 pixels in and its corner radius is 18, so corners end at 21 and a border of
  // 24 clears them.
  return {std::move(c), sliced(24)};
}

Canvas toggleSwitch(bool on) {
  const int w = 110, h = 56;
  Canvas c(w, h);
  const Color track = on ? palette::green : palette::greyDark;
  Shape body = roundedRect(2, 2, w - 4, h - 4, h / 2.0f - 2);
  c.fill(body, track.darker(0.35f));
  c.fill(grow(body, -2), vertical(2, track.darker(0.1f), h - 2.0f, track.lighter(0.1f)));
  // The knob sits half a height from either end: x is 82 when on and 28 when off.
  const float knobX = on ? w - h / 2.0f : h / 2.0f;
  c.fill(circle(knobX, h / 2.0f + 2, h / 2.0f - 7), palette::black.withAlpha(80), 3);
  c.fill(circle(knobX, h / 2.0f, h / 2.0f - 7), vertical(8, palette::white, h - 8.0f, palette::textMuted));
  return c;
}

}  // namespace tolvi::artgen
