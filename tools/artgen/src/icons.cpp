/*
 * Paints the interface symbols: single-colour icons, signal bars, a spinner picture and a crown.
 * The icons are assembled from strokes and small shape builders whose coordinates pass through
 * Grid, so one design serves any pixel size. Crossed-out variants first clear or darken a band and
 * then lay a thinner slash in it. The other pictures compute their pixel positions directly.
 */
#include "icons.h"

#include <cmath>
#include <numbers>

namespace tolvi::artgen {
namespace {

// Icons are designed on a 100x100 grid and scaled.
struct Grid {
  // Side of the square icon in pixels. At 48, a grid value of 50 becomes 24.
  float s;
  float operator()(float v) const { return v * s / 100; }
  Point p(float x, float y) const { return {x * s / 100, y * s / 100}; }
};

// width is the full thickness in grid units, halved because capsule takes a radius. The round ends
// reach that half width past both end points.
Shape stroke(const Grid& g, float x0, float y0, float x1, float y1, float width = 10) {
  return capsule(g.p(x0, y0), g.p(x1, y1), g(width / 2));
}

Shape speaker(const Grid& g) {
  return polygon({g.p(14, 38), g.p(32, 38), g.p(54, 18), g.p(54, 82), g.p(32, 62), g.p(14, 62)});
}

Shape notes(const Grid& g) {
  Shape heads = unite(ellipse(g(30), g(76), g(13), g(10)), ellipse(g(74), g(68), g(13), g(10)));
  Shape stems = unite(rect(g(36), g(24), g(8), g(52)), rect(g(80), g(16), g(8), g(52)));
  Shape beam = polygon({g.p(36, 22), g.p(88, 12), g.p(88, 26), g.p(36, 36)});
  return unite(heads, unite(stems, beam));
}

// The centre is given in grid units, not pixels, as it is converted in here.
Shape wifi(const Grid& g, float cx, float cy) {
  Shape s = circle(g(cx), g(cy), g(7));
  for (float r : {22.0f, 40.0f, 58.0f}) s = unite(std::move(s), arc(g(cx), g(cy), g(r), g(10), -45, 45));
  return s;
}

Shape gear(const Grid& g) {
  Shape s = circle(g(50), g(50), g(30));
  for (int i = 0; i < 8; ++i) {
    float a = i * std::numbers::pi_v<float> / 4;
    // Angle 0 points straight up and grows clockwise; the cosine is negated because y runs
    // downwards.
    float dx = std::sin(a), dy = -std::cos(a);
    s = unite(std::move(s), capsule(g.p(50 + dx * 30, 50 + dy * 30), g.p(50 + dx * 40, 50 + dy * 40), g(8)));
  }
  // The teeth start on the rim of the disc so they merge with it, and the hole is cut after
  // everything is united.
  return subtract(std::move(s), circle(g(50), g(50), g(13)));
}

}  // namespace

Canvas icon(Fonts& fonts, Icon which, int size, Color colour) {
  Canvas c(size, size);
  Grid g{static_cast<float>(size)};
  // Captures the canvas and colour, so each call adds one more layer in the icon's colour.
  auto draw = [&](const Shape& s) { c.fill(s, colour); };
  switch (which) {
    case Icon::Menu:
      for (float y : {26.0f, 50.0f, 74.0f}) draw(stroke(g, 18, y, 82, y, 11));
      break;
    case Icon::Back:
      // The shaft and both head strokes share the point (22, 50), and their round ends form a
      // clean tip.
      draw(stroke(g, 22, 50, 80, 50));
      draw(stroke(g, 22, 50, 46, 26));
      draw(stroke(g, 22, 50, 46, 74));
      break;
    case Icon::Close:
      draw(stroke(g, 24, 24, 76, 76, 12));
      draw(stroke(g, 76, 24, 24, 76, 12));
      break;
    case Icon::Sound:
      draw(speaker(g));
      draw(arc(g(54), g(50), g(16), g(7), 45, 135));
      draw(arc(g(54), g(50), g(30), g(7), 40, 140));
      break;
    case Icon::SoundOff:
      draw(speaker(g));
      draw(stroke(g, 64, 38, 86, 62, 8));
      draw(stroke(g, 86, 38, 64, 62, 8));
      break;
    case Icon::Music: draw(notes(g)); break;
    case Icon::MusicOff:
      // The cut has a radius of 10 while the slash is only 8 wide, a radius of 4, so a clear strip
      // stays on both sides of it.
      draw(subtract(notes(g), capsule(g.p(10, 12), g.p(92, 90), g(10))));
      draw(stroke(g, 12, 14, 90, 88, 8));
      break;
    case Icon::Vibrate:
      draw(outline(roundedRect(g(32), g(14), g(36), g(72), g(7)), g(8)));
      draw(rect(g(44), g(72), g(12), g(4)));
      for (float x : {16.0f, 84.0f}) {
        draw(stroke(g, x, 34, x, 66, 7));
      }
      for (float x : {4.0f, 96.0f}) draw(stroke(g, x, 42, x, 58, 6));
      break;
    case Icon::Info:
      draw(ring(g(50), g(50), g(42), g(9)));
      draw(circle(g(50), g(30), g(7)));
      draw(stroke(g, 50, 46, 50, 74, 12));
      break;
    case Icon::Help:
      draw(ring(g(50), g(50), g(42), g(9)));
      fonts.drawCentred(c, "?", {static_cast<int>(g(58)), colour, Weight::Bold}, g(51), g(50));
      break;
    case Icon::Exit:
      // Opens the right side of the door frame between y 34 and 66, where the arrow at y 50 passes
      // through.
      draw(subtract(outline(roundedRect(g(14), g(14), g(50), g(72), g(6)), g(9)), rect(g(50), g(34), g(20), g(32))));
      draw(stroke(g, 40, 50, 86, 50));
      draw(stroke(g, 86, 50, 70, 34));
      draw(stroke(g, 86, 50, 70, 66));
      break;
    case Icon::ScoreBoard:
      draw(outline(roundedRect(g(18), g(12), g(64), g(78), g(8)), g(8)));
      for (float y : {34.0f, 50.0f, 66.0f}) {
        draw(circle(g(34), g(y), g(4.5f)));
        draw(stroke(g, 46, y, 68, y, 8));
      }
      break;
    case Icon::Settings: draw(gear(g)); break;
    case Icon::Check:
      draw(stroke(g, 18, 52, 40, 74, 13));
      draw(stroke(g, 40, 74, 82, 28, 13));
      break;
    case Icon::Wifi: draw(wifi(g, 50, 80)); break;
    case Icon::NoWifi:
      draw(subtract(wifi(g, 50, 80), capsule(g.p(16, 10), g.p(86, 92), g(11))));
      // The slash is always the timer red; the requested colour applies to the symbol alone.
      c.fill(stroke(g, 18, 12, 84, 90, 9), palette::timerRed);
      break;
  }
  return c;
}

Canvas signalBars(int lit, Color colour, bool crossed) {
  const int w = 56, h = 44;
  Canvas c(w, h);
  for (int i = 0; i < 4; ++i) {
    // Bars are 10, 20, 30 and 40 high and start at x 4, 17, 30 and 43, all standing 2 pixels above
    // the bottom edge.
    float bh = 10 + i * 10.0f, x = 4 + i * 13.0f;
    // A lit of 0 or less dims every bar and 4 or more lights them all, so no clamping is needed.
    c.fill(roundedRect(x, h - 2 - bh, 9, bh, 2.5f), i < lit ? colour : palette::white.withAlpha(70));
  }
  if (crossed) {
    // The wider dark line sets the red one off from the bars with 1.5 pixels on each side.
    c.fill(capsule({6, 6}, {w - 6.0f, h - 6.0f}, 4.5f), palette::night);
    c.fill(capsule({6, 6}, {w - 6.0f, h - 6.0f}, 3), palette::timerRed);
  }
  return c;
}

// One still picture: twelve dots, clockwise from the top, growing and becoming more opaque towards
// the last.
Canvas spinner(int size, Color colour) {
  Canvas c(size, size);
  const float r = size / 2.0f, dot = size / 11.0f;
  for (int i = 0; i < 12; ++i) {
    float a = i * std::numbers::pi_v<float> / 6;
    // Pulling the orbit in by the dot radius and one more pixel keeps even the largest dot inside
    // the canvas.
    float x = r + std::sin(a) * (r - dot - 1), y = r - std::cos(a) * (r - dot - 1);
    // The opacity uses integer division: dot 5 gets 40 + 1075 / 11 = 137, and dot 11 reaches
    // exactly 255, the most the byte can hold.
    c.fill(circle(x, y, dot * (0.55f + 0.45f * i / 11)), colour.withAlpha(static_cast<std::uint8_t>(40 + 215 * i / 11)));
  }
  return c;
}

// Width and height scale independently, so the outline can be stretched.
Canvas crown(int width, int height) {
  Canvas c(width, height);
  const float w = width, h = height;
  Shape body = polygon({{w * 0.1f, h * 0.9f}, {w * 0.04f, h * 0.3f}, {w * 0.32f, h * 0.55f}, {w * 0.5f, h * 0.14f},
                        {w * 0.68f, h * 0.55f}, {w * 0.96f, h * 0.3f}, {w * 0.9f, h * 0.9f}});
  // Jewel radii depend on the height alone and stay round when the crown is stretched. The outer
  // two sit 2 pixels inwards from their tips, away from the canvas edge.
  Shape jewels = unite(circle(w * 0.04f + 2, h * 0.3f, h * 0.08f),
                       unite(circle(w * 0.5f, h * 0.14f, h * 0.09f), circle(w * 0.96f - 2, h * 0.3f, h * 0.08f)));
  Shape all = unite(body, jewels);
  // Grown from the united shape, so the dark rim runs round crown and jewels together.
  c.fill(grow(all, 2), palette::goldDark);
  c.fill(all, vertical(0, palette::goldLight, h, palette::gold));
  c.fill(rect(w * 0.12f, h * 0.74f, w * 0.76f, h * 0.07f), palette::goldDark.withAlpha(160));
  return c;
}

}  // namespace tolvi::artgen
