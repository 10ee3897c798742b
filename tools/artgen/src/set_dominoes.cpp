// The Dominoes pictures, named as its scene builder looks them up: the 28 faces of the double-six
// set in the order the client indexes them ("Dice<i>", i = a·(a+1)/2 + b with a the larger pip,
// drawn upright with a in the upper half), the face-down back, the selection and target marks,
// the glow, the score badge, the bonus stars ("Bonus<value>" and the plain one), the winner
// screen's headers, and the table around them: background, profiles, timer ring, network bars,
// the how-to-play pages with their dots, buttons and the loading cover.

#include <array>
#include <string>
#include <vector>

#include "avatar.h"
#include "buttons.h"
#include "icons.h"
#include "panels.h"
#include "sets.h"
#include "snakes_board.h"
#include "text.h"
#include "table.h"

namespace tolvi::artgen {
namespace {

constexpr int kW = 120, kH = 200;
constexpr Color kIvory{250, 246, 234};
constexpr Color kIvoryShade{222, 214, 194};
constexpr Color kEdge{60, 52, 40};
constexpr Color kPip{28, 30, 36};
constexpr Color kBack{30, 84, 140};

Canvas blank(Color face, Color shade) {
  Canvas c(kW, kH);
  c.fill(roundedRect(2, 2, kW - 4, kH - 4, 16), kEdge);
  c.fill(roundedRect(6, 6, kW - 12, kH - 12, 12), vertical(6, face, kH - 6, shade));
  return c;
}

// The pips of one half, centred in the square whose top is at `top`.
void pips(Canvas& c, int value, float top) {
  const float l = 30, m = kW / 2.0f, r = kW - 30.0f;
  const float t = top + 22, cy = top + 50, b = top + 78;
  static const std::array<std::vector<std::array<int, 2>>, 7> kLayouts{{
      {},
      {{1, 1}},
      {{0, 0}, {2, 2}},
      {{0, 0}, {1, 1}, {2, 2}},
      {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
      {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
  }};
  const float xs[3] = {l, m, r};
  const float ys[3] = {t, cy, b};
  for (const auto& p : kLayouts[static_cast<std::size_t>(value)]) {
    c.fill(circle(xs[p[0]], ys[p[1]], 10), kPip);
  }
}

Canvas face(int upper, int lower) {
  Canvas c = blank(kIvory, kIvoryShade);
  c.fill(roundedRect(14, kH / 2.0f - 2, kW - 28, 4, 2), kEdge);
  pips(c, upper, 0);
  pips(c, lower, kH / 2.0f);
  return c;
}

Canvas back() {
  Canvas c = blank(kBack.lighter(0.2f), kBack.darker(0.2f));
  c.fill(circle(kW / 2.0f, kH / 2.0f, 22), kBack.lighter(0.45f));
  c.fill(circle(kW / 2.0f, kH / 2.0f, 14), kBack);
  return c;
}

Canvas mark(Color colour, float width) {
  Canvas c(kW + 16, kH + 16);
  c.fill(outline(roundedRect(width, width, kW + 16 - 2 * width, kH + 16 - 2 * width, 20), width), colour);
  return c;
}

Canvas glow() {
  Canvas c(kW + 40, kH + 40);
  c.fill(roundedRect(4, 4, kW + 32, kH + 32, 30), palette::goldLight.withAlpha(170), 14);
  return c;
}

Canvas badge() {
  Canvas c(72, 72);
  c.fill(circle(36, 36, 34), palette::redDark);
  c.fill(circle(36, 36, 30), palette::red);
  return c;
}

// A gold star; with `value` above 0 the bonus's "+value" on it.
Canvas bonusStar(Fonts& fonts, int value) {
  constexpr int size = 320;
  Canvas c(size, size);
  c.fill(circle(size / 2.0f, size / 2.0f, size / 2.0f - 4), palette::goldLight.withAlpha(90), 18);
  c.fill(circle(size / 2.0f, size / 2.0f, size / 2.0f - 40), palette::gold);
  c.fill(circle(size / 2.0f, size / 2.0f, size / 2.0f - 52), vertical(60, palette::goldLight, size - 60, palette::gold));
  if (value > 0) fonts.drawCentred(c, "+" + std::to_string(value), {96, kEdge, Weight::Bold}, size / 2.0f, size / 2.0f);
  return c;
}

// A header plate: an ivory tile edge around the result's word.
Canvas header(Fonts& fonts, std::string_view word, Color fill) {
  constexpr int w = 700, h = 160;
  Canvas c(w, h);
  c.fill(roundedRect(0, 0, w, h, 28), kEdge);
  c.fill(roundedRect(8, 8, w - 16, h - 16, 22), vertical(8, fill.lighter(0.25f), h - 8, fill.darker(0.15f)));
  fonts.drawCentred(c, word, {76, kIvory, Weight::Bold}, w / 2.0f, h / 2.0f);
  return c;
}

ArtSet dominoesSet(Fonts& fonts) {
  ArtSet set("dominoes");
  set.add("Background", [&fonts] { return tableBackground(fonts, 1080, 1920, palette::felt, "DOMINOES"); });
  for (int a = 0; a <= 6; ++a) {
    for (int b = 0; b <= a; ++b) set.add("Dice" + std::to_string(a * (a + 1) / 2 + b), [=] { return face(a, b); });
  }
  set.add("PileBack", [] { return back(); });
  set.add("DiceSelected", [] { return mark(palette::timerGreen, 8); });
  set.add("DiceTarget", [] { return mark(palette::gold, 6); });
  set.add("DiceGlow", [] { return glow(); });
  set.add("ScoreBadge", [] { return badge(); });
  set.add("BonusPlain", [&fonts] { return bonusStar(fonts, 0); });
  for (int value = 5; value <= 30; value += 5) {
    set.add("Bonus" + std::to_string(value), [&fonts, value] { return bonusStar(fonts, value); });
  }
  set.add("HeaderOther", [&fonts] { return header(fonts, "GAME OVER", kBack); });
  set.add("HeaderWin", [&fonts] { return header(fonts, "YOU WON", palette::green); });
  set.add("HeaderTie", [&fonts] { return header(fonts, "TIE", palette::gold); });
  set.add("HeaderLoss", [&fonts] { return header(fonts, "YOU LOST", palette::redDark); });

  // Players: the own and the opponent's profile circles, the searching one, the frame and timer.
  set.add("Profile", [] { return avatar(220, palette::teal); });
  set.add("DefaultProfile", [] { return avatar(220, palette::blue); });
  set.add("Searching", [] { return avatar(220, palette::purple); });
  set.add("GoldFrame", [] { return frameRing(240, palette::gold, 12); });
  set.add("TimerRing", [] { return timerRing(170, palette::white); });

  // Network indicator, best to worst.
  set.add("NetworkGood", [] { return signalBars(4, palette::timerGreen); });
  set.add("NetworkNormal1", [] { return signalBars(3, palette::timerGreen); });
  set.add("NetworkNormal2", [] { return signalBars(2, palette::gold); });
  set.add("NetworkLow", [] { return signalBars(1, palette::orange); });
  set.add("NetworkBad", [] { return signalBars(1, palette::timerRed); });
  set.add("NetworkNone", [] { return signalBars(0, palette::timerRed, true); });

  // The how-to-play pager: its pages, the page dots and the arrows.
  for (int page = 0; page < 4; ++page) {
    set.add("HowToPlay" + std::to_string(page), [&fonts, page] {
      return tableBackground(fonts, 450, 500, palette::navy, "HOW TO PLAY " + std::to_string(page + 1));
    });
  }
  set.add("Dot", [] { return softDisc(30, 0.9f); });
  set.add("DotOn", [] { return softDisc(30, 0.9f); });
  set.add("DotOff", [] {
    Canvas c(30, 30);
    c.fill(ring(15, 15, 11, 3), palette::white);
    return c;
  });
  set.addSliced("Arrow", [] { return button(120, 100, palette::blue); });
  set.addSliced("Button", [] { return button(300, 100, palette::green); });
  // Tinted dark by the scene: a plain white cover.
  set.add("Loading", [] {
    Canvas c(64, 64);
    c.fill(rect(0, 0, 64, 64), palette::white);
    return c;
  });
  return set;
}

const SetRegistration kRegistration{"dominoes", dominoesSet};

}  // namespace
}  // namespace tolvi::artgen
