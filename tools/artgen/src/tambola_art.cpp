/*
 * Draws small game pictures, each on a new canvas of the requested size, by stacking filled shapes
 * from back to front. Sizes mostly scale with the picture, while margins, line widths and soft
 * edges are fixed pixel counts, so very small pictures lose their proportions. The functions share
 * no state and can be called in any order.
 */
#include "tambola_art.h"

#include <cmath>
#include <numbers>

namespace tolvi::artgen {

Canvas tambolaBall(int size, Color colour) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  // The shadow has the ball's radius but sits 3 pixels lower, so only its lower edge shows once
  // the ball covers it.
  c.fill(circle(r, r + 3, r - 4), palette::black.withAlpha(90), 4);
  c.fill(circle(r, r, r - 4), radial({r * 0.7f, r * 0.6f}, r * 1.3f, colour.lighter(0.35f), colour.darker(0.25f)));
  c.fill(circle(r, r, r * 0.56f), palette::white);
  c.fill(ring(r, r, r * 0.56f, 2), colour.darker(0.3f));
  c.fill(ellipse(r * 0.72f, r * 0.42f, r * 0.22f, r * 0.1f), palette::white.withAlpha(120), 3);
  return c;
}

Canvas tumblingBall(int size, int frame, int frames) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  // Frame 2 of 8 is turned by 90 degrees. Frame `frames` would repeat frame 0, so a loop uses 0 to
  // frames - 1; `frames` must not be zero.
  const float turn = 360.0f * static_cast<float>(frame) / static_cast<float>(frames);
  c.fill(circle(r, r, r - 4), radial({r, r}, r, palette::gold.lighter(0.3f), palette::goldDark));
  Shape stripe = rotated(rect(4, r - r * 0.18f, size - 8.0f, r * 0.36f), {r, r}, turn);
  // The stripe is as long as the ball is wide, so its corners would stick out of the disc without
  // the intersection.
  c.fill(intersect(stripe, circle(r, r, r - 4)), palette::red.withAlpha(220));
  const float a = turn * std::numbers::pi_v<float> / 180.0f;
  // The stripe looks the same after half a turn; this spot tells the two halves of the cycle
  // apart.
  c.fill(circle(r + std::cos(a) * r * 0.45f, r + std::sin(a) * r * 0.45f, r * 0.16f), palette::white.withAlpha(200), 2);
  c.fill(ring(r, r, r - 5, 3), palette::goldDark);
  return c;
}

Canvas chevron(int width, int height, Color colour) {
  Canvas c(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // The last point is the notch in the back edge: at 100x100 the tip is at (85, 50) and the notch
  // at (38, 50).
  Shape head = polygon({{w * 0.2f, h * 0.1f}, {w * 0.85f, h * 0.5f}, {w * 0.2f, h * 0.9f}, {w * 0.38f, h * 0.5f}});
  c.fill(moved(head, 0, 3), palette::black.withAlpha(110), 3);
  c.fill(head, vertical(0, colour.lighter(0.25f), h, colour.darker(0.2f)));
  return c;
}

Canvas ticketCell(int size) {
  Canvas c(size, size);
  const float s = static_cast<float>(size);
  c.fill(roundedRect(3, 3, s - 6, s - 6, s * 0.18f), palette::cardFace.darker(0.06f));
  c.fill(outline(roundedRect(3, 3, s - 6, s - 6, s * 0.18f), 1.5f), palette::cardEdge);
  return c;
}

Canvas cellMark(int size, Color colour) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  c.fill(circle(r, r, r * 0.86f), colour.withAlpha(150), 2);
  c.fill(ring(r, r, r * 0.86f, 3), colour.darker(0.2f));
  return c;
}

Canvas boardFrame(int width, int height, Color colour) {
  Canvas c(width, height);
  Shape body = roundedRect(2, 2, width - 4.0f, height - 4.0f, 10);
  c.fill(body, colour.withAlpha(110), 2);
  c.fill(outline(body, 4), colour);
  return c;
}

Canvas medal(int size, Color colour) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  c.fill(circle(r, r + 2, r - 3), palette::black.withAlpha(100), 3);
  c.fill(circle(r, r, r - 3), colour.darker(0.3f));
  // The face is 3 pixels smaller in radius than the darker disc below it, which leaves a rim.
  c.fill(circle(r, r, r - 6), radial({r * 0.7f, r * 0.6f}, r * 1.1f, colour.lighter(0.4f), colour));
  c.fill(ring(r, r, r * 0.62f, 2), colour.darker(0.25f).withAlpha(180));
  return c;
}

}  // namespace tolvi::artgen
