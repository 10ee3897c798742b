/*
 * Draws round seat pictures on transparent square canvases, working from half the size as centre
 * and radius. Both avatars share one figure routine and differ only in colours; the others layer
 * discs or rings, where later fills cover earlier ones and a larger feather gives the soft glow.
 */
#include "avatar.h"

namespace tolvi::artgen {
namespace {

Canvas person(int size, Color background, Color figure) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  Shape disc = circle(r, r, r - 1);
  c.fill(disc, radial({r, r * 0.6f}, r * 1.4f, background.lighter(0.25f), background.darker(0.25f)));
  Shape head = circle(r, r * 0.78f, r * 0.34f);
  Shape shoulders = ellipse(r, r * 1.72f, r * 0.68f, r * 0.62f);
  // The shoulder ellipse reaches down to 2.34 r, past the canvas edge at 2 r, so the figure is cut
  // to the disc less one pixel, which leaves a thin rim of background.
  c.fill(intersect(unite(head, shoulders), grow(disc, -1)), figure);
  return c;
}

}  // namespace

Canvas avatar(int size, Color background) { return person(size, background, palette::white.withAlpha(235)); }

Canvas emptyAvatar(int size) { return person(size, palette::greyDark, palette::grey); }

Canvas frameRing(int size, Color colour, float thickness) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  c.fill(ring(r, r, r - thickness / 2 - 1, thickness), vertical(0, colour.lighter(0.35f), size, colour.darker(0.2f)));
  return c;
}

Canvas timerRing(int size, Color colour) {
  Canvas c(size, size);
  // The thickness scales with the picture: size 140 gives a 10 pixel ring over a soft, translucent
  // one of 13.
  const float r = size / 2.0f, t = size / 14.0f;
  c.fill(ring(r, r, r - t / 2 - 2, t + 3), colour.withAlpha(90), 3);
  c.fill(ring(r, r, r - t / 2 - 2, t), colour);
  return c;
}

Canvas glowDot(int size, Color colour) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  c.fill(circle(r, r, r - 2), colour.withAlpha(110), r / 2);
  c.fill(circle(r, r, r * 0.55f), radial({r * 0.8f, r * 0.8f}, r * 0.6f, colour.lighter(0.6f), colour));
  return c;
}

Canvas darkDisc(int size, std::uint8_t alpha) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  c.fill(circle(r, r, r - 1), palette::black.withAlpha(alpha));
  return c;
}

Canvas glowRing(int size, Color colour) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  // These widths and the inset of 14 are fixed pixels and do not scale, so the size must be well
  // above 28.
  c.fill(ring(r, r, r - 14, 12), colour.withAlpha(140), 10);
  c.fill(ring(r, r, r - 14, 4), colour.lighter(0.4f));
  return c;
}

}  // namespace tolvi::artgen
