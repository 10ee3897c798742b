/*
 * Paints the card images from layered vector shapes and font glyphs. A face starts as a blank
 * card, takes a large suit glyph, a framed court letter or a set of pips depending on rank, and
 * finishes with the same index block drawn in two opposite corners. Layers are painted bottom to
 * top, so the order of the fills decides what stays visible. Lengths are written in unscaled card
 * units and multiplied by the scale at the point of use.
 */
#include "cards.h"

#include <cmath>
#include <stdexcept>

namespace tolvi::artgen {
namespace {

// In unscaled card units. Shapes inset from the card edge subtract from it, so their corners curve
// in step with the outer one.
constexpr float kRadius = 12;

// Both fields are fractions of the pip area, not of the card; cardFace maps them to x 55 to 95 and
// y 44 to 166 at scale 1.
struct Pip {
  float column;  // 0 left, 0.5 centre, 1 right
  float row;     // 0 top … 1 bottom
};

// Gives an empty list for the ace, the court ranks and anything out of range; cardFace handles
// ranks 1 and 11 upwards before it gets here.
std::vector<Pip> pipsFor(int rank) {
  const std::vector<Pip> corners = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  const std::vector<Pip> sides = {{0, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}};
  const std::vector<Pip> nine = {{0, 0}, {1, 0}, {0, 1 / 3.0f}, {1, 1 / 3.0f}, {0, 2 / 3.0f}, {1, 2 / 3.0f}, {0, 1}, {1, 1}};
  // Takes the base by value, so the pips are appended to a copy and the const layouts stay as they
  // are.
  auto with = [](std::vector<Pip> base, std::initializer_list<Pip> more) {
    base.insert(base.end(), more);
    return base;
  };
  switch (rank) {
    case 2: return {{0.5f, 0}, {0.5f, 1}};
    case 3: return {{0.5f, 0}, {0.5f, 0.5f}, {0.5f, 1}};
    case 4: return corners;
    case 5: return with(corners, {{0.5f, 0.5f}});
    case 6: return sides;
    case 7: return with(sides, {{0.5f, 0.25f}});
    case 8: return with(sides, {{0.5f, 0.25f}, {0.5f, 0.75f}});
    case 9: return with(nine, {{0.5f, 0.5f}});
    // The two centre pips sit midway between neighbouring rows of the side columns: 1/6 is halfway
    // from 0 to 1/3, and 5/6 halfway from 2/3 to 1.
    case 10: return with(nine, {{0.5f, 1 / 6.0f}, {0.5f, 5 / 6.0f}});
    default: return {};
  }
}

// Cards are designed at 150x210; `s` scales every length (splash images show cards larger).
Shape cardShape(float s) { return roundedRect(s, s, (kCardWidth - 2) * s, (kCardHeight - 2) * s, kRadius * s); }

void blankFace(Canvas& c, float s) {
  c.fill(cardShape(s), palette::cardEdge);
  c.fill(roundedRect(2.5f * s, 2.5f * s, (kCardWidth - 5) * s, (kCardHeight - 5) * s, (kRadius - 1.5f) * s), palette::cardFace);
}

// Canvas sizes, glyph sizes and draw offsets need whole pixels. Rounds to nearest instead of
// truncating: 27 at scale 1.7 is 45.9 and becomes 46.
int scaled(float v, float s) { return static_cast<int>(std::lround(v * s)); }

// The rank over the suit, as printed in two opposite corners.
Canvas cornerIndex(Fonts& fonts, Suit suit, int rank, float s) {
  Canvas corner(scaled(40, s), scaled(74, s));
  Color colour = suitColour(suit);
  // "10" is the one label with two characters, so it gets a smaller size to suit the 40 unit wide
  // block.
  fonts.drawCentred(corner, rankLabel(rank), {scaled(rank == 10 ? 28 : 34, s), colour, Weight::Bold}, 20 * s, 19 * s);
  corner.drawCentred(fonts.glyph(suitGlyph(suit), scaled(28, s), colour), 20 * s, 54 * s);
  return corner;
}

// A simple crown, jewel or chevron above the letter of a court card.
void courtMark(Canvas& c, int rank, Color colour, float cx, float y, float s) {
  const Color fillColour = palette::gold;
  const Color edge = colour;
  if (rank == 13) {
    Shape crown = polygon({{cx - 22 * s, y + 22 * s}, {cx - 24 * s, y}, {cx - 11 * s, y + 11 * s}, {cx, y - 4 * s}, {cx + 11 * s, y + 11 * s},
                           {cx + 24 * s, y}, {cx + 22 * s, y + 22 * s}});
    // The grown copy in the suit colour goes down first; the gold shape on top hides all but a 1.5
    // unit rim. The other two marks are outlined the same way.
    c.fill(grow(crown, 1.5f * s), edge);
    c.fill(crown, fillColour);
  } else if (rank == 12) {
    Shape tiara = unite(polygon({{cx - 20 * s, y + 20 * s}, {cx - 14 * s, y + 6 * s}, {cx, y + 12 * s}, {cx + 14 * s, y + 6 * s}, {cx + 20 * s, y + 20 * s}}),
                        unite(circle(cx, y + 4 * s, 5 * s), unite(circle(cx - 15 * s, y + 6 * s, 3.5f * s), circle(cx + 15 * s, y + 6 * s, 3.5f * s))));
    c.fill(grow(tiara, 1.5f * s), edge);
    c.fill(tiara, fillColour);
  } else {
    Shape chevron = polygon({{cx - 18 * s, y + 4 * s}, {cx, y + 16 * s}, {cx + 18 * s, y + 4 * s}, {cx + 18 * s, y + 12 * s}, {cx, y + 24 * s}, {cx - 18 * s, y + 12 * s}});
    c.fill(grow(chevron, 1.5f * s), edge);
    c.fill(chevron, fillColour);
  }
}

}  // namespace

char suitLetter(Suit suit) {
  switch (suit) {
    case Suit::Spades: return 'S';
    case Suit::Hearts: return 'H';
    case Suit::Clubs: return 'C';
    case Suit::Diamonds: return 'D';
  }
  // Reached only by a value that is none of the four enumerators.
  return '?';
}

char32_t suitGlyph(Suit suit) {
  switch (suit) {
    case Suit::Spades: return U'\u2660';
    case Suit::Hearts: return U'\u2665';
    case Suit::Clubs: return U'\u2663';
    case Suit::Diamonds: return U'\u2666';
  }
  return U'?';
}

Color suitColour(Suit suit) {
  return suit == Suit::Hearts || suit == Suit::Diamonds ? palette::cardRed : palette::cardBlack;
}

// Also acts as the range check for cardFace, which asks for a label on every rank: 0 or 14 ends in
// std::invalid_argument here.
std::string rankLabel(int rank) {
  switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default:
      if (rank < 1 || rank > 13) throw std::invalid_argument("no card rank " + std::to_string(rank));
      return std::to_string(rank);
  }
}

Canvas cardFace(Fonts& fonts, Suit suit, int rank, float s) {
  Canvas c(scaled(kCardWidth, s), scaled(kCardHeight, s));
  blankFace(c, s);
  const Color colour = suitColour(suit);
  // The centre stays in floats, unlike the canvas size, so shapes are not shifted by rounding.
  const float cx = kCardWidth / 2.0f * s, cy = kCardHeight / 2.0f * s;

  if (rank == 1) {
    c.drawCentred(fonts.glyph(suitGlyph(suit), scaled(suit == Suit::Spades ? 112 : 96, s), colour), cx, cy);
  } else if (rank >= 11) {
    Shape frame = roundedRect(36 * s, 30 * s, (kCardWidth - 72) * s, (kCardHeight - 60) * s, 8 * s);
    c.fill(frame, palette::cardFace.mix(palette::gold, 0.16f));
    c.fill(outline(frame, 2 * s), colour);
    courtMark(c, rank, colour, cx, 42 * s, s);
    fonts.drawCentred(c, rankLabel(rank), {scaled(56, s), colour, Weight::Bold}, cx, cy + 2 * s);
    c.drawCentred(fonts.glyph(suitGlyph(suit), scaled(30, s), colour), cx, 157 * s);
  } else {
    // Nine and ten stack four pips per side column, about 41 units apart instead of 61, hence the
    // smaller glyph.
    Canvas pip = fonts.glyph(suitGlyph(suit), scaled(rank >= 9 ? 27 : 31, s), colour);
    Canvas pipDown = pip.turnedHalf();
    const float left = 55 * s, right = (kCardWidth - 55) * s, top = 44 * s, bottom = (kCardHeight - 44) * s;
    for (const Pip& p : pipsFor(rank)) {
      // For the seven's centre pip, column 0.5 and row 0.25 give x = 75 and y = 44 + 122 * 0.25 =
      // 74.5 at scale 1.
      float x = left + (right - left) * p.column, y = top + (bottom - top) * p.row;
      // The comparison is strict, so pips on the middle row stay upright and only those below it
      // are turned.
      c.drawCentred(p.row > 0.5f ? pipDown : pip, x, y);
    }
  }

  Canvas corner = cornerIndex(fonts, suit, rank, s);
  c.draw(corner, scaled(3, s), scaled(5, s));
  // Subtracts the same rounded margins from the far edges, so both corners match under a half
  // turn. At scale 1 the block lands at 150 - 3 - 40 = 107 and 210 - 5 - 74 = 131.
  c.draw(corner.turnedHalf(), c.width() - scaled(3, s) - corner.width(), c.height() - scaled(5, s) - corner.height());
  return c;
}

Canvas cardBack(Fonts& fonts, float s) {
  const int w = scaled(kCardWidth, s), h = scaled(kCardHeight, s);
  Canvas c(w, h);
  c.fill(cardShape(s), palette::cardFace);
  const float m = 8 * s;
  Shape field = roundedRect(m, m, w - 2 * m, h - 2 * m, (kRadius - 5) * s);
  c.fill(field, vertical(m, palette::navyLight, h - m, palette::navy));
  // A diamond lattice, clipped to the field.
  const Color line = palette::gold.withAlpha(90);
  const float fh = static_cast<float>(h);
  // Each line moves as far sideways as it does down, which makes it 45 degrees. Starting a full
  // height left of the card covers the lines that enter through its left side.
  for (float k = -fh; k < w + fh; k += 18 * s) {
    c.fill(intersect(capsule({k, 0}, {k + fh, fh}, 0.9f * s), field), line);
    c.fill(intersect(capsule({k, fh}, {k + fh, 0}, 0.9f * s), field), line);
  }
  c.fill(outline(grow(field, -4 * s), 2 * s), palette::gold);
  const float cx = w / 2.0f, cy = h / 2.0f;
  c.fill(circle(cx, cy, 31 * s), palette::navy);
  c.fill(ring(cx, cy, 30 * s, 3 * s), palette::gold);
  fonts.drawCentred(c, "T", {scaled(38, s), palette::gold, Weight::Bold}, cx, cy);
  return c;
}

// The frame starts 10 pixels in, so this canvas has to be drawn 10 pixels left of and above an
// unscaled card to line up with it.
Canvas cardHighlight() {
  Canvas c(kCardWidth + 20, kCardHeight + 20);
  Shape frame = roundedRect(10, 10, kCardWidth, kCardHeight, kRadius);
  c.fill(outline(frame, 8), palette::goldLight.withAlpha(150), 6);
  c.fill(outline(frame, 3), palette::gold);
  return c;
}

}  // namespace tolvi::artgen
