/*
 * Builds a gloved hand from capsules and rounded rectangles, then paints shadow, outline and fill
 * in that order so that each covers the one before.
 */
#include "pointer.h"

namespace tolvi::artgen {

Canvas pointingHand(int width, int height) {
  Canvas c(width, height);
  // Designed on a 100x130 grid.
  const float sx = width / 100.0f, sy = height / 130.0f, s = std::min(sx, sy);
  // Positions stretch with each axis, while radii use the smaller scale s so that round parts stay
  // round.
  auto p = [&](float x, float y) { return Point{x * sx, y * sy}; };
  // The call break set passes 0.44 and 0.97 with this picture, which match the fingertip: x 44 of
  // 100, and a top at 14 - 10 = 4 of 130, or 126/130 from the bottom.
  Shape finger = capsule(p(44, 14), p(44, 66), 10 * s);
  Shape palm = roundedRect(30 * sx, 58 * sy, 52 * sx, 56 * sy, 16 * s);
  Shape knuckles = unite(capsule(p(58, 60), p(58, 72), 9 * s), unite(capsule(p(72, 64), p(72, 76), 8.5f * s),
                                                                      capsule(p(84, 70), p(84, 80), 7.5f * s)));
  Shape thumb = capsule(p(30, 86), p(18, 66), 8.5f * s);
  Shape cuff = roundedRect(34 * sx, 108 * sy, 46 * sx, 18 * sy, 5 * s);
  Shape hand = unite(unite(finger, palm), unite(knuckles, thumb));
  const Color line = palette::ink;
  c.fill(moved(unite(hand, cuff), 3 * s, 4 * s), palette::black.withAlpha(70), 4 * s);
  // Growing the united hand puts the outline round the whole and not round every finger.
  c.fill(grow(hand, 2.5f * s), line);
  c.fill(hand, vertical(0, palette::white, height, palette::textMuted));
  // Creases between the folded fingers.
  for (float x : {65.0f, 78.0f}) c.fill(capsule(p(x, 66), p(x, 76), 1.1f * s), line);
  c.fill(grow(cuff, 2.5f * s), line);
  c.fill(cuff, palette::blue);
  return c;
}

}  // namespace tolvi::artgen
