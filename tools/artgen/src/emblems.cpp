/*
 * Composes each game's emblem out of card images, glyphs and shapes, painted straight onto the
 * caller's canvas around a centre point. drawEmblem picks the case and passes positions and
 * proportions to helpers for fans, dice, grids, dominoes, gems and boards. Objects are built back
 * to front, often with a shifted dark copy first as a shadow, so reordering the fills changes what
 * covers what. Helpers that tilt an object rotate its outline and work out the positions of its
 * details with the same angle.
 */
#include "emblems.h"

#include "cards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace tolvi::artgen {
namespace {

// Cards on a splash are drawn at this multiple of their table size.
constexpr float kCardScale = 1.7f;

// A rank of 0 stands for a face-down card, and the suit is then ignored.
struct FannedCard {
  Suit suit;
  int rank;
};

// The spread is the angle of the outermost cards, so the whole fan opens twice as far. Cards are
// painted in list order, each one over those before it.
void fan(Canvas& c, Fonts& fonts, std::initializer_list<FannedCard> cards, float cx, float cy, float spread) {
  const int n = static_cast<int>(cards.size());
  int i = 0;
  for (const auto& card : cards) {
    // Maps the index to -1 to 1 around the middle card. Four cards at spread 32 get about -32,
    // -10.7, 10.7 and 32 degrees. A single card takes 0, because the formula would divide by zero.
    float t = n == 1 ? 0 : (i - (n - 1) / 2.0f) / ((n - 1) / 2.0f);
    float angle = t * spread;
    float a = angle * std::numbers::pi_v<float> / 180;
    Canvas face = card.rank == 0 ? cardBack(fonts, kCardScale) : cardFace(fonts, card.suit, card.rank, kCardScale);
    float lift = 150 * kCardScale;  // cards turn about a point below their centre, like a hand of cards
    // Card centres lie on a circle of radius 255 around a point 255 below (cx, cy). An upright
    // card lands exactly on (cx, cy); one at 32 degrees lands about 135 to the side and 39 lower.
    c.drawRotated(face, cx + std::sin(a) * lift, cy + lift - std::cos(a) * lift, angle);
    ++i;
  }
}

// Where the pips of a die face or a domino half sit, on a grid from -1 to 1.
const std::vector<Point>& pipLayout(int value) {
  // Static, so the lists are built once and the returned reference stays valid after the call. The
  // index is the pip count.
  static const std::array<std::vector<Point>, 7> layouts = {{
      {}, {{0, 0}}, {{-1, -1}, {1, 1}}, {{-1, -1}, {0, 0}, {1, 1}}, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}, {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
  }};
  // Values outside the table are pulled to its ends: -1 gives a blank face and 9 gives six pips.
  return layouts[std::clamp(value, 0, 6)];
}

void die(Canvas& c, float cx, float cy, float size, float degrees, int value, Color body, Color pip) {
  Shape cube = rotated(roundedRect(cx - size / 2, cy - size / 2, size, size, size * 0.18f), {cx, cy}, degrees);
  // The outline is shifted after it was rotated, so the shadow falls to the lower right whatever
  // the tilt of the die.
  c.fill(moved(cube, 6, 10), palette::black.withAlpha(90), 10);
  c.fill(cube, body.darker(0.25f));
  c.fill(grow(cube, -4), vertical(cy - size / 2, body.lighter(0.1f), cy + size / 2, body.darker(0.08f)));
  const float a = degrees * std::numbers::pi_v<float> / 180, step = size * 0.27f;
  for (const Point& p : pipLayout(value)) {
    float x = p.x * step, y = p.y * step;
    // Rotates the pip offset about the die centre by hand. A round pip looks the same at any
    // angle, so only its centre has to turn. The angle must be the one used for the outline, or
    // the pips drift off the face.
    c.fill(circle(cx + x * std::cos(a) - y * std::sin(a), cy + x * std::sin(a) + y * std::cos(a), size * 0.09f), pip);
  }
}

// Both lists refer to cells row by row from the top left: numbers holds what to print, marked
// holds cell indexes and not printed numbers. The white board reaches 16 pixels beyond size on
// each side, and cells must be positive because the step is divided by it.
void grid(Canvas& c, Fonts& fonts, float cx, float cy, float size, int cells, Color cell, Color ink,
          const std::vector<int>& numbers, const std::vector<int>& marked) {
  const float gap = size * 0.02f, step = size / cells;
  Shape board = roundedRect(cx - size / 2 - 16, cy - size / 2 - 16, size + 32, size + 32, 28);
  c.fill(moved(board, 0, 10), palette::black.withAlpha(90), 12);
  c.fill(board, palette::white);
  for (int r = 0; r < cells; ++r) {
    for (int k = 0; k < cells; ++k) {
      int index = r * cells + k;
      float x = cx - size / 2 + k * step + gap, y = cy - size / 2 + r * step + gap;
      bool hit = std::find(marked.begin(), marked.end(), index) != marked.end();
      c.fill(roundedRect(x, y, step - 2 * gap, step - 2 * gap, step * 0.16f), hit ? palette::gold : cell);
      // The bounds test comes first, so a short or empty list simply leaves the remaining cells
      // blank. A 0 leaves its own cell blank.
      if (index < static_cast<int>(numbers.size()) && numbers[index] > 0) {
        // x and y already include the gap, so it is taken off again to reach the middle of the
        // cell.
        fonts.drawCentred(c, std::to_string(numbers[index]), {static_cast<int>(step * 0.42f), ink, Weight::Bold},
                          x + step / 2 - gap, y + step / 2 - gap);
      }
    }
  }
}

// w is the short side and the tile is twice as long; (cx, cy) is the middle of the dividing line.
void domino(Canvas& c, float cx, float cy, float w, float degrees, int top, int bottom) {
  const float h = w * 2;
  Shape tile = rotated(roundedRect(cx - w / 2, cy - h / 2, w, h, w * 0.14f), {cx, cy}, degrees);
  c.fill(moved(tile, 6, 10), palette::black.withAlpha(100), 10);
  c.fill(tile, palette::ink);
  c.fill(grow(tile, -5), palette::cardFace);
  const float a = degrees * std::numbers::pi_v<float> / 180;
  // Turns an offset from the tile centre, measured on the upright tile, into a canvas point. The
  // divider and the pips go through it to follow the tilt.
  auto at = [&](float x, float y) { return Point{cx + x * std::cos(a) - y * std::sin(a), cy + x * std::sin(a) + y * std::cos(a)}; };
  c.fill(capsule(at(-w * 0.36f, 0), at(w * 0.36f, 0), 3), palette::ink);
  for (int half = 0; half < 2; ++half) {
    float oy = (half == 0 ? -1 : 1) * w / 2;
    for (const Point& p : pipLayout(half == 0 ? top : bottom)) {
      // Each half is a square of side w centred w / 2 from the middle. With w = 100, the top left
      // pip of the upper half is at (-26, -76) before rotation.
      Point q = at(p.x * w * 0.26f, oy + p.y * w * 0.26f);
      c.fill(circle(q.x, q.y, w * 0.08f), palette::ink);
    }
  }
}

// r is the distance from the centre to the top point; the base is only 0.85 r below, so the gem is
// not vertically symmetric about cy.
void gem(Canvas& c, float cx, float cy, float r, Color colour) {
  Shape body = polygon({{cx, cy - r}, {cx + r * 0.9f, cy - r * 0.2f}, {cx + r * 0.55f, cy + r * 0.85f},
                        {cx - r * 0.55f, cy + r * 0.85f}, {cx - r * 0.9f, cy - r * 0.2f}});
  c.fill(moved(body, 4, 8), palette::black.withAlpha(90), 8);
  c.fill(body, colour.darker(0.3f));
  c.fill(grow(body, -5), radial({cx - r * 0.3f, cy - r * 0.4f}, r * 1.6f, colour.lighter(0.5f), colour.darker(0.1f)));
  c.fill(polygon({{cx, cy - r * 0.7f}, {cx + r * 0.45f, cy - r * 0.15f}, {cx, cy + r * 0.1f}, {cx - r * 0.45f, cy - r * 0.15f}}),
         palette::white.withAlpha(90));
}

void ludo(Canvas& c, float cx, float cy, float size) {
  const float h = size / 2, third = size / 3;
  Shape board = roundedRect(cx - h - 14, cy - h - 14, size + 28, size + 28, 26);
  c.fill(moved(board, 0, 10), palette::black.withAlpha(90), 12);
  c.fill(board, palette::white);
  // Colours and corners share an index, running clockwise from the top left. The home triangles
  // below rely on that order too.
  const Color colours[4] = {palette::red, palette::green, palette::gold, palette::blue};
  const Point corners[4] = {{cx - h, cy - h}, {cx + h - third, cy - h}, {cx + h - third, cy + h - third}, {cx - h, cy + h - third}};
  for (int i = 0; i < 4; ++i) {
    c.fill(roundedRect(corners[i].x, corners[i].y, third, third, 16), colours[i]);
    c.fill(circle(corners[i].x + third / 2, corners[i].y + third / 2, third * 0.3f), palette::white);
    c.fill(circle(corners[i].x + third / 2, corners[i].y + third / 2, third * 0.16f), colours[i].darker(0.1f));
  }
  // The home triangles in the middle.
  const Point m{cx, cy};
  // Bounds of the middle third. Each triangle has one side of this square as its base and takes
  // the colour of the corner at that side's clockwise end: the top one uses index 1, the top right
  // corner.
  const float l = cx - h + third, r = cx + h - third, t = cy - h + third, b = cy + h - third;
  c.fill(polygon({{l, t}, {r, t}, m}), colours[1]);
  c.fill(polygon({{r, t}, {r, b}, m}), colours[2]);
  c.fill(polygon({{r, b}, {l, b}, m}), colours[3]);
  c.fill(polygon({{l, b}, {l, t}, m}), colours[0]);
}

void snakesAndLadders(Canvas& c, float cx, float cy, float size) {
  const float h = size / 2;
  Shape rails = unite(capsule({cx - h * 0.7f, cy + h}, {cx - h * 0.05f, cy - h}, 10),
                      capsule({cx - h * 0.35f, cy + h}, {cx + h * 0.3f, cy - h}, 10));
  // Six rungs at sevenths of the height, none at the very ends. Both rails lean by 0.65 h over the
  // full height and stand 0.35 h apart, so a rung starting on the left rail ends on the right one.
  for (int i = 1; i < 7; ++i) {
    float t = i / 7.0f;
    Point a{cx - h * 0.7f + t * h * 0.65f, cy + h - t * size}, b{a.x + h * 0.35f, a.y};
    rails = unite(std::move(rails), capsule(a, b, 7));
  }
  // Rails and rungs were united into one shape, so they cast a single shadow with no darker
  // patches where they cross.
  c.fill(moved(rails, 6, 10), palette::black.withAlpha(90), 10);
  c.fill(rails, palette::orange);
  // The snake: a chain of discs along an S curve.
  for (int i = 0; i <= 60; ++i) {
    float t = i / 60.0f, y = cy - h + t * size, x = cx + h * 0.45f + std::sin(t * 2.6f * std::numbers::pi_v<float>) * h * 0.32f;
    // Narrows from 30 pixels at the head to 12 at the tail. These radii are fixed, so the snake
    // does not get thinner on a smaller board.
    float r = 30 - 18 * t;
    // Bands of four discs alternate between the two greens.
    c.fill(circle(x, y, r), (i % 8 < 4 ? palette::green : palette::greenDark));
  }
  // Equals the first disc of the chain, where the sine is 0. A change to the curve's start has to
  // be repeated here, or the head comes off the body.
  float hx = cx + h * 0.45f, hy = cy - h;
  c.fill(ellipse(hx, hy, 40, 30), palette::green.darker(0.1f));
  c.fill(circle(hx - 14, hy - 8, 7), palette::white);
  c.fill(circle(hx + 14, hy - 8, 7), palette::white);
  c.fill(circle(hx - 14, hy - 8, 3.5f), palette::ink);
  c.fill(circle(hx + 14, hy - 8, 3.5f), palette::ink);
}

}  // namespace

// The card emblems take their dimensions from kCardScale and ignore size; the others scale with
// it, apart from some fixed pixel details.
void drawEmblem(Canvas& c, Fonts& fonts, Emblem emblem, float cx, float cy, float size) {
  switch (emblem) {
    case Emblem::SpadeFan:
      fan(c, fonts, {{Suit::Spades, 11}, {Suit::Spades, 12}, {Suit::Spades, 13}, {Suit::Spades, 1}}, cx, cy, 32);
      break;
    case Emblem::ThreeCards: fan(c, fonts, {{Suit::Hearts, 1}, {Suit::Spades, 1}, {Suit::Diamonds, 1}}, cx, cy, 18); break;
    case Emblem::Rummy:
      fan(c, fonts, {{Suit::Clubs, 5}, {Suit::Clubs, 6}, {Suit::Clubs, 7}, {Suit::Hearts, 9}, {Suit::Spades, 9}}, cx, cy, 30);
      break;
    case Emblem::PokerHand: fan(c, fonts, {{Suit::Spades, 1}, {Suit::Hearts, 13}}, cx, cy, 12); break;
    case Emblem::Blackjack: fan(c, fonts, {{Suit::Diamonds, 1}, {Suit::Clubs, 13}}, cx, cy, 12); break;
    case Emblem::Solitaire:
      for (int i = 0; i < 4; ++i) {
        Canvas card = i < 3 ? cardBack(fonts, kCardScale) : cardFace(fonts, Suit::Hearts, 1, kCardScale);
        // The offsets run -1.5, -0.5, 0.5, 1.5, so the cascade is centred as a whole. The last
        // card, the face-up ace, is painted on top.
        c.drawCentred(card, cx + (i - 1.5f) * 46 * kCardScale, cy + (i - 1.5f) * 34 * kCardScale);
      }
      break;
    case Emblem::Ludo: ludo(c, cx, cy, size * 0.8f); break;
    case Emblem::SnakesAndLadders: snakesAndLadders(c, cx, cy, size * 0.85f); break;
    case Emblem::ChowkaBara: {
      // Index 12 is row 2, column 2, the centre of the 5 by 5 board.
      grid(c, fonts, cx, cy, size * 0.75f, 5, palette::cardFace.mix(palette::orange, 0.25f), palette::ink, {}, {12});
      // Repeats the step and left edge that grid computes for the same board. The factor 0.75, its
      // half 0.375 and the 5 must change together with the call above, or the crosses leave the
      // corner cells.
      const float step = size * 0.75f / 5, x0 = cx - size * 0.375f;
      for (int k : {0, 4}) {
        for (int r : {0, 4}) {
          float x = x0 + k * step + step / 2, y = cy - size * 0.375f + r * step + step / 2;
          c.fill(capsule({x - step * 0.3f, y - step * 0.3f}, {x + step * 0.3f, y + step * 0.3f}, 4), palette::redDark);
          c.fill(capsule({x + step * 0.3f, y - step * 0.3f}, {x - step * 0.3f, y + step * 0.3f}, 4), palette::redDark);
        }
      }
      for (int i = 0; i < 4; ++i) {  // cowrie shells
        float x = cx - 90 + i * 60, y = cy + size * 0.52f;
        c.fill(ellipse(x, y, 24, 16), palette::cardFace);
        c.fill(capsule({x - 14, y}, {x + 14, y}, 2), palette::goldDark);
      }
      break;
    }
    case Emblem::Chess: {
      Canvas knight = fonts.glyph(U'\u265E', static_cast<int>(size * 0.9f), palette::white);
      // The dark copy goes first, offset right and down, and the white knight then covers all but
      // its shadow edge.
      c.drawCentred(knight.tinted(palette::black.withAlpha(110)), cx + 10, cy + 14);
      c.drawCentred(knight, cx, cy);
      break;
    }
    case Emblem::Dominoes:
      domino(c, cx - size * 0.17f, cy, size * 0.3f, -14, 6, 4);
      domino(c, cx + size * 0.17f, cy + 10, size * 0.3f, 12, 5, 2);
      break;
    case Emblem::NumberBoard:
      // The 0 at index 12 keeps the centre cell empty. The marked cells 1, 8, 17 and 24 hold 14,
      // 33, 29 and 61.
      grid(c, fonts, cx, cy, size * 0.8f, 5, palette::cardFace.mix(palette::blue, 0.15f), palette::navy,
           {3, 14, 27, 38, 49, 7, 19, 22, 33, 45, 9, 11, 0, 36, 58, 2, 16, 29, 31, 52, 5, 18, 24, 40, 61}, {1, 8, 17, 24});
      break;
    case Emblem::BingoCard:
      // Indexes 0, 6, 12, 18 and 24 form the diagonal from the top left; the centre is marked in
      // gold but has no number.
      grid(c, fonts, cx, cy, size * 0.8f, 5, palette::cardFace.mix(palette::purple, 0.15f), palette::purple,
           {4, 17, 33, 48, 62, 9, 21, 39, 51, 70, 12, 25, 0, 57, 66, 1, 28, 41, 53, 74, 15, 19, 44, 60, 68}, {0, 6, 12, 18, 24});
      break;
    case Emblem::Dice:
      die(c, cx - size * 0.2f, cy + size * 0.05f, size * 0.36f, -12, 5, palette::white, palette::red);
      die(c, cx + size * 0.22f, cy - size * 0.08f, size * 0.36f, 14, 6, palette::white, palette::ink);
      break;
    case Emblem::Gems: {
      const Color colours[] = {palette::red, palette::blue, palette::green, palette::gold, palette::purple, palette::orange,
                               palette::teal, palette::red, palette::blue};
      for (int i = 0; i < 9; ++i) {
        // Fills a 3 by 3 block row by row: i = 5 gives column 1 and row 0, the right end of the
        // middle row. The colour list needs an entry for each of the nine gems.
        gem(c, cx + (i % 3 - 1) * size * 0.3f, cy + (i / 3 - 1) * size * 0.3f, size * 0.13f, colours[i]);
      }
      break;
    }
    case Emblem::Fruit: {
      const float r = size * 0.36f;
      c.fill(circle(cx + 8, cy + 12, r), palette::black.withAlpha(90), 12);
      c.fill(circle(cx, cy, r), palette::greenDark);
      c.fill(circle(cx, cy, r - 10), palette::red);
      c.fill(circle(cx, cy, r - 22), palette::cardFace.mix(palette::red, 0.35f));
      for (int i = 0; i < 7; ++i) {
        // Seven seeds at equal angles, the first straight above the centre.
        float a = i * 2 * std::numbers::pi_v<float> / 7;
        c.fill(ellipse(cx + std::sin(a) * r * 0.45f, cy - std::cos(a) * r * 0.45f, 7, 11), palette::ink);
      }
      c.fill(capsule({cx - size * 0.46f, cy + size * 0.3f}, {cx + size * 0.46f, cy - size * 0.3f}, 6), palette::white.withAlpha(230), 3);
      break;
    }
    case Emblem::Platform: {
      Shape tile = roundedRect(cx - size / 2, cy - size / 2, size, size, size * 0.22f);
      c.fill(moved(tile, 0, 14), palette::black.withAlpha(110), 16);
      c.fill(tile, vertical(cy - size / 2, palette::goldLight, cy + size / 2, palette::gold));
      // The inset fill leaves a 10 pixel gold rim of the tile below.
      c.fill(grow(tile, -10), vertical(cy - size / 2, palette::navyLight, cy + size / 2, palette::navy));
      const Suit suits[4] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
      for (int i = 0; i < 4; ++i) {
        // Odd positions hold the red suits, so the colour and the right-hand column both depend on
        // the order of the suits array.
        Color colour = i % 2 ? palette::red.lighter(0.2f) : palette::white;
        c.drawCentred(fonts.glyph(suitGlyph(suits[i]), static_cast<int>(size * 0.3f), colour),
                      cx + (i % 2 ? 1 : -1) * size * 0.2f, cy + (i < 2 ? -1 : 1) * size * 0.2f);
      }
      break;
    }
  }
}

}  // namespace tolvi::artgen
