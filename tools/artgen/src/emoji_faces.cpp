/*
 * Paints one frame of an animated face, using a single sine wave to drive its height, size, mouth
 * opening and tear. emojiFrame derives these values from the frame number, paints the shadow and
 * head, then hands the moving centre and radius to the eye and mouth helpers. Features are
 * proportional to that radius, so they move and grow with the head.
 */
#include "emoji_faces.h"

#include <cmath>

#include "palette.h"
#include "shape.h"

namespace tolvi::artgen {

namespace {

constexpr float kPi = 3.14159265f;

// Love and Laugh draw their own eyes and return early; the remaining faces share the ovals, and
// Angry adds brows.
void eyes(Canvas& c, Face face, float cx, float cy, float r) {
  const float dx = r * 0.36f, y = cy - r * 0.18f;
  if (face == Face::Love) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = cx + side * dx;
      const float h = r * 0.16f;
      // Two overlapping discs form the lobes of a heart, and the triangle below them its point.
      c.fill(unite(circle(x - h * 0.5f, y, h * 0.55f), circle(x + h * 0.5f, y, h * 0.55f)), palette::red);
      c.fill(polygon({{x - h * 1.05f, y + h * 0.15f}, {x + h * 1.05f, y + h * 0.15f}, {x, y + h * 1.3f}}), palette::red);
    }
    return;
  }
  if (face == Face::Laugh) {
    for (float side : {-1.0f, 1.0f}) c.fill(arc(cx + side * dx, y + r * 0.05f, r * 0.12f, r * 0.05f, 200, 340), palette::ink);
    return;
  }
  const float er = face == Face::Wow ? r * 0.12f : r * 0.09f;
  for (float side : {-1.0f, 1.0f}) c.fill(ellipse(cx + side * dx, y, er, er * 1.3f), palette::ink);
  if (face == Face::Angry) {
    for (float side : {-1.0f, 1.0f}) {
      // The outer end is higher than the inner one, so both brows slope down towards the nose;
      // side mirrors them.
      c.fill(capsule({cx + side * dx * 1.5f, y - r * 0.32f}, {cx + side * dx * 0.4f, y - r * 0.18f}, r * 0.04f), palette::ink);
    }
  }
}

// open runs from 0 to 1 and only affects Laugh and Wow.
void mouth(Canvas& c, Face face, float cx, float cy, float r, float open) {
  const float y = cy + r * 0.32f;
  switch (face) {
    case Face::Smile:
    case Face::Love: c.fill(arc(cx, y - r * 0.2f, r * 0.36f, r * 0.07f, 20, 160), palette::ink); break;
    case Face::Laugh:
      // The rectangle's lower edge passes through the circle's centre, at y - 0.08 r, so just the
      // lower half remains as the mouth.
      c.fill(subtract(circle(cx, y - r * 0.08f, r * (0.32f + 0.06f * open)), rect(cx - r, y - r * 1.2f, 2 * r, r * 1.12f)),
             palette::redDark);
      break;
    case Face::Wow: c.fill(ellipse(cx, y, r * 0.14f, r * (0.16f + 0.06f * open)), palette::ink); break;
    case Face::Sad: c.fill(arc(cx, y + r * 0.2f, r * 0.3f, r * 0.07f, 200, 340), palette::ink); break;
    case Face::Angry: c.fill(capsule({cx - r * 0.26f, y + r * 0.04f}, {cx + r * 0.26f, y - r * 0.04f}, r * 0.05f), palette::ink); break;
  }
}

}  // namespace

Canvas emojiFrame(Face face, int frame, int frames, int size) {
  Canvas c(size, size);
  // Frame number frames would equal frame 0, so the loop closes without a repeated picture. With
  // no frames the phase stays 0, which avoids dividing by zero.
  const float phase = frames > 0 ? 2 * kPi * static_cast<float>(frame) / static_cast<float>(frames) : 0;
  const float open = 0.5f + 0.5f * std::sin(phase);
  // The face is largest when it is highest. For frame 2 of 8 the sine is 1: the radius is 0.43 and
  // the centre 0.46 of the size, which still leaves 0.03 above the head.
  const float r = size * (0.40f + 0.03f * std::sin(phase));
  const float cx = size * 0.5f;
  const float cy = size * 0.5f - size * 0.04f * std::sin(phase);
  const Color skin = face == Face::Angry ? palette::orange.mix(palette::red, 0.5f) : palette::gold;
  c.fill(circle(cx, cy + 2, r), palette::black.withAlpha(70), 4);
  c.fill(circle(cx, cy, r), radial({cx - r * 0.3f, cy - r * 0.3f}, r * 1.4f, skin.lighter(0.35f), skin.darker(0.1f)));
  eyes(c, face, cx, cy, r);
  mouth(c, face, cx, cy, r, open);
  if (face == Face::Sad) c.fill(ellipse(cx + r * 0.42f, cy + r * 0.05f + r * 0.2f * open, r * 0.07f, r * 0.11f), palette::blue);
  return c;
}

}  // namespace tolvi::artgen
