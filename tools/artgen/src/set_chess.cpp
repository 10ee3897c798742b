/*
 * Draws the pictures of the "chess" set and registers them under that name. chessSet pairs picture
 * names with lambdas that return a Canvas, and the helpers in the anonymous namespace do the
 * painting for squares, pieces, outlines, emoji and tutorial pictures. Shapes are laid down back
 * to front, so the order of calls inside a helper decides what stays visible. Lambdas that need
 * glyphs or text hold the Fonts by reference, so that object has to live for as long as they may
 * be called.
 */
#include <algorithm>
#include <string>

#include "avatar.h"
#include "buttons.h"
#include "icons.h"
#include "panels.h"
#include "sets.h"
#include "table.h"

namespace tolvi::artgen {
namespace {

constexpr Color kLightSquare{238, 216, 178};
constexpr Color kDarkSquare{176, 124, 84};
constexpr Color kIvory{250, 246, 234};
constexpr Color kEbony{34, 32, 38};

// The chess glyphs of the font (U+2654 white king ... U+265F black pawn), by piece type 0 pawn,
// 1 rook, 2 knight, 3 bishop, 4 queen, 5 king. The filled (black) forms are the silhouettes.
constexpr char32_t kFilledGlyph[6] = {U'\u265F', U'\u265C', U'\u265E', U'\u265D', U'\u265B', U'\u265A'};
// Indexed by the same piece type as the glyphs and outline sizes, so the tables must keep one
// order. The names also go into the picture names in chessSet, so respelling one renames four
// pictures.
constexpr const char* kTypeNames[6] = {"Pawn", "Rook", "Knight", "Bishop", "Queen", "King"};
// The outline pictures' sizes, as the board sets them.
constexpr int kOutlineWidth[6] = {108, 108, 108, 108, 132, 125};
constexpr int kOutlineHeight[6] = {156, 156, 156, 156, 148, 152};

// A piece: the silhouette in the side's colour with a rim of the other, on a soft shadow.
Canvas pieceSprite(Fonts& fonts, int type, bool white, int size) {
  Canvas c(size, size);
  // The glyph is requested in white and recoloured by tinting, so one rendering serves shadow, rim
  // and body. For size 110 the request is 110 * 0.86 = 94.6, cut to 94.
  const Canvas glyph = fonts.glyph(kFilledGlyph[type], static_cast<int>(size * 0.86f), palette::white);
  const Color rim = white ? kEbony : Color{214, 206, 190};
  const float cx = size / 2.0f;
  const float cy = size / 2.0f + 2;
  c.drawCentred(glyph.tinted(palette::black.withAlpha(90)), cx + 3, cy + 4);
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      // Drops the four corner offsets, where 4 + 4 = 8, and keeps those like (2, 1), where 4 + 1 =
      // 5. The 21 stamps left give a rounded rim about two pixels wide.
      if (dx * dx + dy * dy > 5) continue;
      c.drawCentred(glyph.tinted(rim), cx + static_cast<float>(dx), cy + static_cast<float>(dy));
    }
  }
  // Goes on last, so the body covers the middle of the rim stamps and leaves their outer fringe
  // showing.
  c.drawCentred(glyph.tinted(white ? kIvory : kEbony), cx, cy);
  return c;
}

// The selection outline: a glowing ring of the piece's shape, in gold for white and teal for black.
Canvas outlineSprite(Fonts& fonts, int type, bool white) {
  const int w = kOutlineWidth[type];
  const int h = kOutlineHeight[type];
  Canvas c(w, h);
  // The shorter side sets the glyph size so that it fits both ways: the queen's 132 by 148 gives
  // 132 * 0.82, cut to 108.
  const Canvas glyph = fonts.glyph(kFilledGlyph[type], static_cast<int>(std::min(w, h) * 0.82f), palette::white);
  const Color glow = white ? palette::gold : palette::teal;
  for (int dx = -5; dx <= 5; ++dx) {
    for (int dy = -5; dy <= 5; ++dy) {
      // Keeps the 81 offsets within five pixels. The stamps are faint, so the glow is dense where
      // many overlap and fades towards the edge.
      if (dx * dx + dy * dy > 25) continue;
      c.drawCentred(glyph.tinted(glow.withAlpha(70)), w / 2.0f + static_cast<float>(dx), h / 2.0f + static_cast<float>(dy));
    }
  }
  return c;
}

Canvas square(Color colour) {
  Canvas c(120, 120);
  c.fill(rect(0, 0, 120, 120), vertical(0, colour, 120, colour.darker(0.08f)));
  return c;
}

// A round face for the emoji animations.
Canvas emoji(int which) {
  Canvas c(128, 128);
  c.fill(circle(64, 64, 58), radial({50, 44}, 70, palette::goldLight, palette::gold));
  c.fill(outline(circle(64, 64, 58), 4), palette::goldDark);
  // The closed eye belongs to the mouth of case 3 below, so renumbering the faces means changing
  // both.
  const bool wink = which == 3;
  c.fill(circle(44, 52, 8), palette::ink);
  c.fill(wink ? capsule({76, 54}, {92, 54}, 3) : circle(84, 52, 8), palette::ink);
  switch (which % 6) {
    // An arc from 100 to 260 is centred on 180, the bottom of its circle, which makes a smile. The
    // sad mouth is centred on 0, the top, so its circle sits lower: 100 - 22 puts the curve at y
    // 78.
    case 0: c.fill(arc(64, 70, 26, 6, 100, 260), palette::ink); break;                 // smile
    case 1: c.fill(ellipse(64, 88, 16, 12), palette::redDark); break;                  // surprise
    case 2: c.fill(arc(64, 100, 22, 6, -70, 70), palette::ink); break;                 // sad
    case 3: c.fill(arc(64, 70, 24, 6, 110, 250), palette::ink); break;                 // wink
    case 4: c.fill(capsule({44, 90}, {84, 90}, 4), palette::ink); break;               // neutral
    default: c.fill(roundedRect(40, 76, 48, 22, 10), palette::white);                  // grin
  }
  return c;
}

// The two how-to-play pictures of the tutorial: a board corner with a move of each mode.
Canvas tutorialPicture(Fonts& fonts, bool quick) {
  Canvas c(720, 420);
  c.fill(roundedRect(0, 0, 720, 420, 28), palette::night.withAlpha(235));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      c.fill(rect(60 + x * 80.0f, 90 + y * 80.0f, 80, 80), (x + y) % 2 == 0 ? kLightSquare : kDarkSquare);
    }
  }
  // Types 2 and 4 are the knight and the queen in the tables above.
  c.drawCentred(pieceSprite(fonts, quick ? 2 : 4, true, 76), 140, 250);
  c.fill(circle(300, 170, 12), palette::timerGreen);
  c.fill(capsule({150, 240}, {290, 180}, 5), palette::gold.withAlpha(200));
  c.drawCentred(timerRing(150, quick ? palette::timerGreen : palette::orange), 580, 210);
  // "5:00" is longer than "15" and gets smaller type to fit the same ring.
  fonts.drawCentred(c, quick ? "15" : "5:00", {quick ? 54 : 44, palette::textLight, Weight::Bold}, 580, 210);
  return c;
}

}  // namespace

// Named after the fields of the Chess scene that show them.
ArtSet chessSet(Fonts& fonts) {
  ArtSet set("chess");
  // fonts is named in the capture because [=] alone would copy the object behind the reference.
  set.add("Background", [=, &fonts] { return tableBackground(fonts, 1080, 1920, palette::navy, "CHESS"); });
  set.add("LightSquare", [] { return square(kLightSquare); });
  set.add("DarkSquare", [] { return square(kDarkSquare); });
  set.addSliced("BoardFrame", [] { return panel(1000, 1000, {Color{92, 58, 34}, Color{60, 36, 20}, palette::gold, 24, 4, true}); });
  for (int type = 0; type < 6; ++type) {
    const std::string name = kTypeNames[type];
    for (bool white : {true, false}) {
      const std::string side = white ? "White" : "Black";
      std::string lower = name;
      // The shift holds for an ASCII capital only, which all six type names start with: "Pawn"
      // becomes "pawn", giving "pawnWhite" and "pawnBlack".
      lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
      set.add(lower + side, [=, &fonts] { return pieceSprite(fonts, type, white, 110); });
      // The type name keeps its capital here, as in "whiteLinePawn". type and white are captured
      // by value, so the lambda keeps the values of its own loop pass.
      set.add((white ? "whiteLine" : "blackLine") + name, [=, &fonts] { return outlineSprite(fonts, type, white); });
    }
  }
  set.add("greenDot", [] { return glowDot(40, palette::timerGreen); });
  set.add("yellowSprite", [] {
    Canvas c(120, 120);
    // Same size as the board squares but translucent, so a square beneath it still shows.
    c.fill(rect(0, 0, 120, 120), Color{255, 222, 60, 110});
    return c;
  });
  set.add("redImage", [] {
    Canvas c(105, 105);
    c.fill(circle(52.5f, 52.5f, 52), radial({52.5f, 52.5f}, 52, Color{255, 40, 40, 210}, Color{255, 40, 40, 20}));
    return c;
  });
  set.add("TimerRing", [] { return timerRing(150, palette::white); });
  set.add("DefaultAvatar", [] { return avatar(120, palette::blue); });
  set.add("SearchAvatar", [] { return avatar(120, palette::purple); });
  set.add("SearchAvatarAlt", [] { return avatar(120, palette::teal); });
  set.add("MissMark", [] { return glowDot(28, palette::timerRed); });
  set.add("MissMarkEmpty", [] { return glowDot(28, palette::greyDark); });
  set.addSliced("PromotionLeft", [] { return panel(420, 160, {palette::navyLight, palette::night, palette::gold, 24, 3, true}); });
  set.addSliced("PromotionRight", [] { return panel(420, 160, {palette::night, palette::navyLight, palette::gold, 24, 3, true}); });
  set.addSliced("TooltipBG", [] { return pill(420, 70, palette::night.withAlpha(230), palette::gold); });
  set.addSliced("ChatBubble", [] { return pill(420, 80, palette::white, palette::gold); });
  set.addSliced("ScoreBadge", [] { return pill(140, 56, palette::green, palette::greenDark); });
  set.add("WinnerRibbon", [=, &fonts] {
    Canvas c(640, 140);
    c.fill(roundedRect(0, 20, 640, 100, 20), vertical(20, palette::goldLight, 120, palette::goldDark));
    fonts.drawCentred(c, "WINNER", {56, palette::ink, Weight::Bold}, 320, 70);
    return c;
  });
  set.add("DrawRibbon", [=, &fonts] {
    Canvas c(640, 140);
    c.fill(roundedRect(0, 20, 640, 100, 20), vertical(20, palette::grey, 120, palette::greyDark));
    fonts.drawCentred(c, "DRAW", {56, palette::textLight, Weight::Bold}, 320, 70);
    return c;
  });
  set.add("IconChat", [=] {
    Canvas c(64, 64);
    c.fill(roundedRect(6, 10, 52, 36, 12), palette::white);
    // The tail starts at y 44 while the bubble ends at 10 + 36 = 46, and this overlap joins the
    // two without a gap.
    c.fill(polygon({{16, 44}, {30, 44}, {14, 58}}), palette::white);
    return c;
  });
  set.add("IconVibrateOff", [=, &fonts] {
    Canvas c = icon(fonts, Icon::Vibrate, 64, palette::grey);
    c.fill(capsule({8, 56}, {56, 8}, 4), palette::red);
    return c;
  });
  for (int i = 0; i < 6; ++i) {
    set.add("Emoji" + std::to_string(i), [i] { return emoji(i); });
  }
  set.add("TutorialQuick", [=, &fonts] { return tutorialPicture(fonts, true); });
  set.add("TutorialClassic", [=, &fonts] { return tutorialPicture(fonts, false); });
  return set;
}

// A const at namespace scope has internal linkage, so the other sets can use the same variable
// name.
const SetRegistration kRegistration{"chess", chessSet};

}  // namespace tolvi::artgen
