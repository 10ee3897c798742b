/*
 * Paints a casino chip and a coin as stacks of concentric fills on a square canvas, from the
 * outermost disc inwards. Nearly all measures derive from half the canvas size, while rims and the
 * shadow offset are fixed pixels.
 */
#include "chips.h"

#include <numbers>

namespace tolvi::artgen {

Canvas chip(int size, Color base) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  c.fill(circle(r, r + 2, r - 3), palette::black.withAlpha(100), 3);
  c.fill(circle(r, r, r - 3), base.darker(0.3f));
  c.fill(circle(r, r, r - 5), base);
  // Edge inserts, the chip's stripes.
  for (int i = 0; i < 8; ++i) {
    // Stripe i is centred on i * 45 degrees and spans 18, so stripe 1 runs from 36 to 54 and 27
    // degree gaps remain.
    float from = i * 45.0f - 9;
    c.fill(arc(r, r, r * 0.8f, r * 0.26f, from, from + 18), palette::white.withAlpha(235));
  }
  c.fill(ring(r, r, r * 0.56f, 2), palette::white.withAlpha(200));
  c.fill(circle(r, r, r * 0.5f), radial({r * 0.85f, r * 0.8f}, r * 0.6f, base.lighter(0.25f), base.darker(0.1f)));
  return c;
}

Canvas coin(Fonts& fonts, int size) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  c.fill(circle(r, r, r - 1), palette::goldDark);
  c.fill(circle(r, r, r - 3), radial({r * 0.7f, r * 0.6f}, r * 1.2f, palette::goldLight, palette::gold));
  // Below size 60 the fraction would fall under 1.5 pixels, so the ring width stops there.
  c.fill(ring(r, r, r * 0.74f, std::max(1.5f, size / 40.0f)), palette::goldDark.withAlpha(170));
  c.drawCentred(fonts.glyph(U'\u20B9', static_cast<int>(size * 0.55f), palette::goldDark, Weight::Bold), r, r);
  return c;
}

}  // namespace tolvi::artgen
