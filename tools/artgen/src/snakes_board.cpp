/*
 * Paints a numbered ten-by-ten board and several small pictures, each on its own fresh Canvas.
 * Later fills cover earlier ones: shadows and grown rims go first, the body next and details last,
 * so reordering them hides parts. The small pictures take their positions as fractions of the
 * requested size, but the grown rims have a fixed pixel width and look relatively thinner on
 * larger canvases.
 */
#include "snakes_board.h"

#include <cmath>
#include <numbers>
#include <string>

namespace tolvi::artgen {

Canvas snakesBoard(Fonts& fonts, const BoardLook& look) {
  constexpr int kSize = 1000, kCell = 100;
  Canvas c(kSize, kSize);
  for (int row = 0; row < 10; ++row) {      // row 0 is the bottom row
    for (int within = 0; within < 10; ++within) {
      // Numbers wind upwards: row 0 runs left to right, row 1 right to left. 11 is thus in column
      // 9, straight above 10, and 20 in column 0.
      const int column = row % 2 == 0 ? within : 9 - within;
      const int number = row * 10 + within + 1;
      const float x = static_cast<float>(column * kCell), y = static_cast<float>((9 - row) * kCell);
      c.fill(rect(x, y, kCell, kCell), (row + column) % 2 == 0 ? look.dark : look.light);
      c.fill(outline(rect(x + 1, y + 1, kCell - 2, kCell - 2), 1.5f), look.dark.darker(0.25f).withAlpha(120));
      fonts.drawCentred(c, std::to_string(number), {22, look.number, Weight::Bold}, x + 24, y + 20);
    }
  }
  // Comes after the cells, which would cover it. The band is 4 wide and centred 2 pixels in, so it
  // ends exactly at the canvas edge.
  c.fill(outline(rect(2, 2, kSize - 4, kSize - 4), 4), look.dark.darker(0.4f));
  return c;
}

Canvas pawn(int size, Color colour) {
  Canvas c(size, size);
  const float s = static_cast<float>(size), cx = s / 2;
  c.fill(ellipse(cx, s * 0.86f, s * 0.36f, s * 0.1f), palette::black.withAlpha(90), s * 0.06f);
  Shape base = ellipse(cx, s * 0.78f, s * 0.34f, s * 0.12f);
  Shape neck = polygon({{cx - s * 0.14f, s * 0.76f}, {cx - s * 0.08f, s * 0.42f}, {cx + s * 0.08f, s * 0.42f}, {cx + s * 0.14f, s * 0.76f}});
  Shape head = circle(cx, s * 0.3f, s * 0.2f);
  // The neck reaches into both base and head, so the union has a single outline and the rim shows
  // no seams.
  Shape body = unite(unite(base, neck), head);
  c.fill(grow(body, 2.5f), colour.darker(0.45f));
  c.fill(body, vertical(s * 0.1f, colour.lighter(0.25f), s * 0.9f, colour.darker(0.15f)));
  c.fill(circle(cx - s * 0.07f, s * 0.24f, s * 0.07f), palette::white.withAlpha(170), 2);
  return c;
}

Canvas heart(int size, Color colour) {
  Canvas c(size, size);
  const float s = static_cast<float>(size);
  Shape lobes = unite(circle(s * 0.31f, s * 0.36f, s * 0.22f), circle(s * 0.69f, s * 0.36f, s * 0.22f));
  Shape point = polygon({{s * 0.1f, s * 0.44f}, {s * 0.9f, s * 0.44f}, {s * 0.5f, s * 0.9f}});
  Shape shape = unite(lobes, point);
  c.fill(grow(shape, 1.5f), colour.darker(0.4f));
  c.fill(shape, vertical(s * 0.1f, colour.lighter(0.2f), s * 0.9f, colour));
  return c;
}

Canvas softDisc(int size, float hardness) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  // hardness runs from 0 to 1: size 100 at 0.5 gives radius 25 and a third argument of 26. The
  // added 1 keeps that argument above zero at hardness 1.
  c.fill(circle(r, r, r * hardness), palette::white, r * (1 - hardness) + 1);
  return c;
}

Canvas snakeHead(int size) {
  Canvas c(size, size);
  const float s = static_cast<float>(size), cx = s / 2;
  Shape head = unite(ellipse(cx, s * 0.45f, s * 0.34f, s * 0.4f), circle(cx, s * 0.75f, s * 0.2f));
  c.fill(grow(head, 2), Color{200, 200, 200});
  c.fill(head, vertical(0, palette::white, s, Color{225, 225, 225}));
  for (float dx : {-0.16f, 0.16f}) {
    c.fill(circle(cx + s * dx, s * 0.34f, s * 0.09f), palette::white);
    c.fill(circle(cx + s * dx, s * 0.34f, s * 0.05f), palette::ink);
  }
  c.fill(capsule({cx, s * 0.08f}, {cx, -s * 0.05f}, s * 0.03f), palette::red);
  return c;
}

Canvas banner(int width, int height, Color fill, Color edge) {
  Canvas c(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  Shape tails = unite(polygon({{0, h * 0.35f}, {w * 0.16f, h * 0.35f}, {w * 0.16f, h * 0.95f}, {0, h * 0.95f}, {w * 0.06f, h * 0.65f}}),
                      polygon({{w, h * 0.35f}, {w * 0.84f, h * 0.35f}, {w * 0.84f, h * 0.95f}, {w, h * 0.95f}, {w * 0.94f, h * 0.65f}}));
  // Tails go first because the middle covers their inner ends: they reach 0.16 of the width, while
  // it begins at 0.1.
  c.fill(tails, fill.darker(0.3f));
  Shape middle = roundedRect(w * 0.1f, h * 0.08f, w * 0.8f, h * 0.72f, h * 0.12f);
  c.fill(grow(middle, 4), edge);
  c.fill(middle, vertical(h * 0.08f, fill.lighter(0.2f), h * 0.8f, fill.darker(0.1f)));
  return c;
}

Canvas clockBadge(int size, Color colour) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  c.fill(circle(r, r, r - 1), colour);
  c.fill(circle(r, r, r * 0.78f), palette::white);
  // Both hands start at the centre. This one points straight up with length 0.58 r, the next one
  // right with 0.4 r, which reads three o'clock.
  c.fill(capsule({r, r}, {r, r * 0.42f}, r * 0.08f), palette::ink);
  c.fill(capsule({r, r}, {r * 1.4f, r}, r * 0.08f), palette::ink);
  return c;
}

}  // namespace tolvi::artgen
