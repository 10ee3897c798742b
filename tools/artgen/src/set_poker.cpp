#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "avatar.h"
#include "buttons.h"
#include "cards.h"
#include "emoji_faces.h"
#include "icons.h"
#include "panels.h"
#include "sets.h"
#include "splash.h"
#include "table.h"

namespace tolvi::artgen {
namespace {

// The card texts the Poker server deals: rank then suit ("AS", "TD", "2C").
constexpr const char* kRanks = "A23456789TJQK";  // index + 1 is the card's rank

char pokerSuitLetter(Suit suit) {
  switch (suit) {
    case Suit::Spades: return 'S';
    case Suit::Hearts: return 'H';
    case Suit::Clubs: return 'C';
    case Suit::Diamonds: return 'D';
  }
  return 'S';
}

// The oval table: a wooden rim round the felt, a fine line inside the rim.
Canvas ovalTable(int width, int height) {
  Canvas c(width, height);
  const float cx = width / 2.0f, cy = height / 2.0f;
  c.fill(ellipse(cx, cy + 8, cx - 4, cy - 12), palette::black.withAlpha(110), 14);
  c.fill(ellipse(cx, cy, cx - 10, cy - 14), radial({cx, cy * 0.6f}, cx, Color{128, 78, 40}, Color{74, 40, 18}));
  c.fill(ellipse(cx, cy, cx - 46, cy - 50), radial({cx, cy * 0.8f}, cx * 0.9f, palette::felt.lighter(0.18f), palette::feltDark));
  c.fill(outline(ellipse(cx, cy, cx - 80, cy - 84), 3), palette::gold.withAlpha(120));
  return c;
}

// A round marker with letters: the dealer "D", the blinds "SB" and "BB".
Canvas marker(Fonts& fonts, const char* letters, Color base, Color ink) {
  Canvas c(56, 56);
  c.fill(circle(28, 29, 26), palette::black.withAlpha(100), 3);
  c.fill(circle(28, 28, 25), radial({22, 20}, 34, base.lighter(0.35f), base.darker(0.1f)));
  c.fill(ring(28, 28, 23, 2), palette::white.withAlpha(200));
  fonts.drawCentred(c, letters, {letters[1] ? 22 : 28, ink, Weight::Bold}, 28, 28);
  return c;
}

Canvas badge(Fonts& fonts, int width, int height, Color fill, const char* word) {
  Picture b = pill(width, height, fill, palette::white.withAlpha(200), 2);
  if (*word) fonts.drawCentred(b.picture, word, {height / 2, palette::white, Weight::Bold}, width / 2.0f, height / 2.0f);
  return std::move(b.picture);
}

Canvas star(int size) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  std::vector<Point> points;
  for (int i = 0; i < 10; ++i) {
    const float radius = i % 2 == 0 ? r - 2 : r * 0.42f;
    const float a = static_cast<float>(i) * 3.14159265f / 5 - 3.14159265f / 2;
    points.push_back({r + radius * std::cos(a), r + radius * std::sin(a)});
  }
  c.fill(polygon(points), radial({r, r * 0.7f}, r, palette::goldLight, palette::goldDark));
  return c;
}

}  // namespace

// Named after what the Poker scene shows with them; avatars, chips, buttons, panels and icons come
// from the common set.
ArtSet pokerSet(Fonts& fonts) {
  ArtSet set("poker");
  for (Suit suit : kSuits) {
    for (int rank = 1; rank <= 13; ++rank) {
      const std::string name = std::string(1, kRanks[rank - 1]) + pokerSuitLetter(suit);
      set.add(name, [=, &fonts] { return cardFace(fonts, suit, rank); });
    }
  }
  set.add("CardBack", [&fonts] { return cardBack(fonts); });
  set.add("TableBG", [&fonts] { return tableBackground(fonts, kSplashWidth, kSplashHeight, palette::night, "POKER"); });
  set.add("PokerTable", [] { return ovalTable(1500, 720); });
  set.addSliced("SeatPlate", [] { return pill(230, 84, palette::night.withAlpha(230), palette::gold); });
  set.add("TurnRing", [] { return timerRing(150, palette::timerGreen); });
  set.add("TurnDot", [] { return glowDot(24, palette::white); });
  set.add("WinnerGlow", [] { return glowRing(170, palette::gold); });
  set.add("Star", [] { return star(64); });
  set.add("Dealer", [&fonts] { return marker(fonts, "D", palette::white, palette::ink); });
  set.add("SmallBlind", [&fonts] { return marker(fonts, "SB", palette::blue, palette::white); });
  set.add("BigBlind", [&fonts] { return marker(fonts, "BB", palette::redDark, palette::white); });
  // Last-action badges, named by the table's action sprites; the scene writes the action's word
  // over them (a raise shows on the call badge).
  set.add("Fold", [&fonts] { return badge(fonts, 140, 40, palette::greyDark, ""); });
  set.add("Check", [&fonts] { return badge(fonts, 140, 40, palette::teal, ""); });
  set.add("Call", [&fonts] { return badge(fonts, 140, 40, palette::blue, ""); });
  set.add("AllIn", [&fonts] { return badge(fonts, 140, 40, palette::red, ""); });
  set.add("WinnerBanner", [&fonts] { return badge(fonts, 200, 48, palette::green, "WINNER"); });
  set.addSliced("FooterBar", [] { return row(1920, 120, palette::night.withAlpha(235)); });
  set.addSliced("PotHolder", [] { return pill(320, 90, palette::black.withAlpha(150), palette::gold); });
  set.addSliced("Slider", [] { return pill(60, 520, palette::night.withAlpha(240), palette::gold); });
  set.add("SliderKnob", [] { return glowDot(48, palette::gold); });
  // Table talk: the eight animated emojis by their numbers 11 to 18 (in the order of the panel's
  // animator flags: laugh, love, angry, cry, cool, wink, shock, clap), and six stickers of four
  // frames each, "Sticker<n>_<frame>" (frame 0 is the sticker's button).
  constexpr std::array<Face, 8> kEmojiFaces{Face::Laugh, Face::Love, Face::Angry, Face::Sad,
                                            Face::Smile, Face::Smile, Face::Wow, Face::Laugh};
  for (std::size_t e = 0; e < kEmojiFaces.size(); ++e) {
    set.add("Emoji" + std::to_string(11 + e), [face = kEmojiFaces[e]] { return emojiFrame(face, 0, 1, 128); });
  }
  constexpr std::array<Face, 6> kStickerFaces{Face::Smile, Face::Laugh, Face::Wow, Face::Sad, Face::Angry, Face::Love};
  for (std::size_t n = 0; n < kStickerFaces.size(); ++n) {
    for (int f = 0; f < 4; ++f) {
      set.add("Sticker" + std::to_string(n) + "_" + std::to_string(f),
              [face = kStickerFaces[n], f] { return emojiFrame(face, f, 4, 160); });
    }
  }
  return set;
}

const SetRegistration kRegistration{"poker", pokerSet};

}  // namespace tolvi::artgen
