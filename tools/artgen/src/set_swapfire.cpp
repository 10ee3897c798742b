/*
 * Draws the Swapfire scene's pictures and lists them by name, using local helpers for badges,
 * plates, stars and board pieces and shared ones for the popup, buttons, frame and hand.
 * swapfireSet pairs each name with a callback that captures its loop number by value and fonts by
 * reference, so fonts must be alive whenever a captioned picture is drawn. The local helpers keep
 * no state and paint back to front on a fresh canvas, so the order of their fills decides what
 * stays visible.
 */
#include <cmath>
#include <string>
#include <vector>

#include "buttons.h"
#include "panels.h"
#include "pointer.h"
#include "sets.h"
#include "shape.h"

namespace tolvi::artgen {
namespace {

// A round badge with a caption: the countdown's digits and the round marks.
Canvas swapfireBadge(Fonts& fonts, const std::string& text, int size, Color fill, int textSize) {
  Canvas c(size, size);
  const float r = static_cast<float>(size) / 2;
  c.fill(circle(r, r, r - 2), palette::goldDark);
  // The 6 px difference in radius leaves the gold disc showing as a rim: size 120 gives radii 58
  // and 52. The gradient runs from 8 to size - 8, exactly the inner disc's height.
  c.fill(circle(r, r, r - 8), vertical(8, fill.lighter(0.25f), static_cast<float>(size) - 8, fill));
  // Text size comes from the caller and is not fitted to the disc, so a longer caption needs a
  // smaller textSize.
  fonts.drawCentred(c, text, {textSize, palette::white, Weight::Bold}, r, r);
  return c;
}

// A wide caption plate: the turn pictures and the result titles.
Canvas plate(Fonts& fonts, const std::string& text, int width, int height, Color fill) {
  Canvas c(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  c.fill(roundedRect(0, 0, w, h, h / 2), palette::goldDark);
  // Taking the same 6 px off the corner radius keeps the rim even round the ends: height 140 gives
  // radii 70 and 64.
  c.fill(roundedRect(6, 6, w - 12, h - 12, h / 2 - 6), vertical(6, fill.lighter(0.2f), h - 6, fill));
  // Letter size follows the height alone, so a long caption needs a wider plate, not a taller one.
  fonts.drawCentred(c, text, {static_cast<int>(h * 0.45f), palette::white, Weight::Bold}, w / 2, h / 2);
  return c;
}

// A row of stars, `lit` of three filled.
Canvas stars(int lit) {
  Canvas c(420, 140);
  for (int i = 0; i < 3; ++i) {
    // Centres fall at 70, 210 and 350, one per 140 px cell; the outer radius of 62 leaves 8 px
    // free on each side.
    const float cx = 70 + 140.0f * static_cast<float>(i);
    std::vector<Point> points;
    for (int k = 0; k < 10; ++k) {
      // Ten points a tenth of a turn apart alternate between tip and notch. Since y grows
      // downwards, starting at minus a quarter turn points the first tip up.
      const float angle = static_cast<float>(k) * 3.14159265f / 5 - 3.14159265f / 2;
      const float radius = k % 2 == 0 ? 62.0f : 26.0f;
      points.push_back({cx + radius * std::cos(angle), 70 + radius * std::sin(angle)});
    }
    // Stars fill from the left, and lit 0 leaves all three grey.
    c.fill(polygon(points), i < lit ? palette::gold : palette::grey.withAlpha(140));
  }
  return c;
}

// A board piece of value v (1 to 42): the units digit its colour (1 the own pink, 2 the opponent's
// blue, 3 to 6 green, orange, yellow, purple), the tens digit its kind (a plain gem, a row or
// column arrow, a bomb, a spark).
Canvas piece(int value) {
  constexpr int kSize = 128;
  constexpr float m = kSize / 2.0f;
  // Indexed by the units digit, so it needs all ten entries; digits 0 and 7 to 9 have no colour of
  // their own and fall back to grey.
  const Color colours[] = {palette::grey, Color{236, 96, 170}, palette::blue, palette::green,
                           palette::orange, Color{240, 206, 60}, palette::purple, palette::grey,
                           palette::grey, palette::grey};
  const Color fill = colours[value % 10];
  // Value 23 gives kind 2 and colour 3, a green piece with a column arrow; values below 10 give
  // kind 0 and take the default case.
  const int kind = value / 10;
  Canvas c(kSize, kSize);
  c.fill(roundedRect(6, 6, kSize - 12, kSize - 12, 26), fill.darker(0.35f));
  c.fill(roundedRect(12, 12, kSize - 24, kSize - 24, 22), vertical(12, fill.lighter(0.35f), kSize - 12, fill));
  const Color mark = palette::white.withAlpha(230);
  switch (kind) {
    case 1:  // row arrow
    case 2: {  // column arrow
      // Shaft and both heads are joined into one shape because the mark is translucent: filled
      // separately, their overlaps would blend twice and show. The tips at 18 and 110 lie evenly
      // about the centre, 64, so the quarter turn below keeps the arrow centred.
      Shape arrow = unite(capsule({30, m}, {98, m}, 7),
                          unite(polygon({{18, m}, {40, m - 20}, {40, m + 20}}), polygon({{110, m}, {88, m - 20}, {88, m + 20}})));
      c.fill(kind == 1 ? arrow : rotated(arrow, {m, m}, 90), mark);
      break;
    }
    case 3:  // bomb
      c.fill(circle(m, m + 8, 30), palette::ink);
      c.fill(capsule({m + 14, m - 18}, {m + 26, m - 32}, 5), palette::goldDark);
      // Painted last so that it covers the end of the fuse.
      c.fill(circle(m + 28, m - 35, 7), palette::gold);
      break;
    case 4: {  // spark
      std::vector<Point> points;
      // Sixteen alternating points make eight tips; their reach of 44 from the centre stays inside
      // the inner square.
      for (int k = 0; k < 16; ++k) {
        const float angle = static_cast<float>(k) * 3.14159265f / 8;
        const float radius = k % 2 == 0 ? 44.0f : 16.0f;
        points.push_back({m + radius * std::cos(angle), m + radius * std::sin(angle)});
      }
      c.fill(polygon(points), mark);
      break;
    }
    default:  // a plain gem
      c.fill(circle(m - 18, m - 18, 12), palette::white.withAlpha(120));
      break;
  }
  return c;
}

}  // namespace

// Named as the Swapfire scene asks for them.
ArtSet swapfireSet(Fonts& fonts) {
  ArtSet set("swapfire");
  set.addSliced("Popup", [=] { return panel(900, 600, {palette::navyLight, palette::night, palette::gold, 28, 3, true}); });
  set.addSliced("GreenButton", [=] { return button(360, 120, palette::green); });
  set.addSliced("RedButton", [=] { return button(360, 120, palette::red); });
  set.addSliced("PlayerFrame", [=] { return pill(420, 140, palette::night.withAlpha(220), palette::gold); });
  for (int n = 1; n <= 10; ++n) {
    set.add("Count" + std::to_string(n), [=, &fonts] { return swapfireBadge(fonts, std::to_string(n), 260, palette::purple, 140); });
  }
  for (int n = 1; n <= 5; ++n) {
    set.add("Round" + std::to_string(n), [=, &fonts] { return swapfireBadge(fonts, std::to_string(n), 120, palette::blue, 70); });
  }
  set.add("YourTurn", [=, &fonts] { return plate(fonts, "YOUR TURN", 600, 140, palette::green); });
  set.add("OppTurn", [=, &fonts] { return plate(fonts, "OPPONENT'S TURN", 600, 140, palette::blue); });
  set.add("ExtraMove", [=, &fonts] { return plate(fonts, "EXTRA MOVE", 600, 140, palette::orange); });
  set.add("TimeUp", [=, &fonts] { return plate(fonts, "TIME UP", 600, 140, palette::red); });
  set.add("Won", [=, &fonts] { return plate(fonts, "YOU WON", 700, 160, palette::green); });
  set.add("Lost", [=, &fonts] { return plate(fonts, "YOU LOST", 700, 160, palette::red); });
  set.add("Tie", [=, &fonts] { return plate(fonts, "TIE", 700, 160, palette::blue); });
  set.add("Versus", [=, &fonts] { return swapfireBadge(fonts, "VS", 220, palette::red, 110); });
  for (int n = 0; n <= 3; ++n) set.add("Stars" + std::to_string(n), [=] { return stars(n); });
  // Every number gets a picture, including those with a grey units digit: 10 is a grey row arrow.
  for (int v = 1; v <= 42; ++v) set.add("Piece" + std::to_string(v), [=] { return piece(v); });
  set.add("Hand", [] { return pointingHand(96, 128); });
  return set;
}

// A const at namespace scope is local to its source file, so the other sets can use the same name
// without a clash.
const SetRegistration kRegistration{"swapfire", swapfireSet};

}  // namespace tolvi::artgen
