/*
 * Draws the dice, animation frames and interface pieces of the "yahtzee" set and registers its
 * maker. yahtzeeSet binds a frame number or die value into each numbered picture, and the local
 * functions compute a whole Canvas from it. They keep no state between frames, so frames can be
 * drawn in any order. rollFrame reuses die, so a change to the die's look reaches the still faces
 * and the tumble alike. The frame counts drive both the loops and the progress computed inside the
 * frame functions.
 */
#include <cmath>
#include <string>

#include "avatar.h"
#include "buttons.h"
#include "panels.h"
#include "particles.h"
#include "sets.h"
#include "table.h"

namespace tolvi::artgen {
namespace {

constexpr Color kDieFace{250, 248, 240};
constexpr Color kDieEdge{190, 184, 170};
constexpr Color kPip{34, 30, 44};
constexpr int kDieSize = 160;
// The roll animation's frames; the client replaces frame 23 by the rolled face.
constexpr int kRollFrames = 24;
constexpr int kYahtzeeFrames = 12;
constexpr int kSparkleFrames = 8;

// The pip places of each value on a 3×3 grid (0 top-left ... 8 bottom-right).
constexpr int kPips[6][6] = {{4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}};
// Rows of kPips shorter than six are filled up with zeros, and 0 is also the top-left cell. The
// count tells them apart: the row for 1 is {4, 0, 0, 0, 0, 0}, of which one entry is drawn.
constexpr int kPipCount[6] = {1, 2, 3, 4, 5, 6};

// A die seen from above, `value` 1 to 6 (0 blank), its face squashed by `squash` (a tumbling die).
Canvas die(int value, float squash = 1, float tint = 0) {
  Canvas c(kDieSize, kDieSize);
  const float size = kDieSize - 16.0f;
  const float h = size * squash;
  // Centres the squashed face: a squash of 0.5 gives h 72 and top 44, leaving 44 below as well.
  const float top = (kDieSize - h) / 2;
  c.fill(roundedRect(10, top + 6, size, h, 26 * squash), palette::black.withAlpha(70), 6);
  c.fill(roundedRect(8, top, size, h, 26 * squash), vertical(top, kDieFace, top + h, kDieEdge.mix(kDieFace, 0.5f)));
  c.fill(outline(roundedRect(8, top, size, h, 26 * squash), 3), kDieEdge);
  if (tint > 0) c.fill(roundedRect(8, top, size, h, 26 * squash), palette::gold.withAlpha(static_cast<std::uint8_t>(tint * 90)));
  // Keeps the table index in range, and comes after the face is drawn so that value 0 yields the
  // blank die.
  if (value < 1 || value > 6) return c;
  for (int i = 0; i < kPipCount[value - 1]; ++i) {
    const int cell = kPips[value - 1][i];
    // Columns and rows lie at 0.22, 0.5 and 0.78 of the face. Cell 5 is column 2, row 1, so
    // unsquashed it lands at x 120.3, y 80.
    const float x = 8 + size * (0.22f + 0.28f * static_cast<float>(cell % 3));
    const float y = top + h * (0.22f + 0.28f * static_cast<float>(cell / 3));
    c.fill(ellipse(x, y, 13, 13 * squash), kPip);
  }
  return c;
}

// A roll frame: the die turning, its face changing as it tumbles.
Canvas rollFrame(int frame) {
  // Two full turns over the 24 frames. The cast comes before the division, which as integers would
  // give 0 throughout.
  const float turn = static_cast<float>(frame) / kRollFrames * 6.2831853f * 2;
  // The face is flattest, at 0.35, when the cosine is 0 as in frame 3, and full in frames 0 and 6.
  // The floor keeps the pips' vertical radius above zero, since ellipse divides by it.
  const float squash = 0.35f + 0.65f * std::fabs(std::cos(turn));
  // Stepping by 5 modulo 6 shows 1, 6, 5, 4, 3, 2 and repeats, so neighbouring frames differ and
  // the value stays within 1 to 6.
  const Canvas face = die(1 + (frame * 5) % 6, squash, 0.3f);
  Canvas c(kDieSize, kDieSize);
  c.drawRotated(face, kDieSize / 2.0f, kDieSize / 2.0f, static_cast<float>(frame) * 37.0f);
  return c;
}

// The hold frame around a die: a gold ring when held, a faint one when free.
Canvas holdFrame(bool held) {
  Canvas c(190, 190);
  if (held) {
    c.fill(roundedRect(4, 4, 182, 182, 34), palette::gold.withAlpha(90), 8);
    c.fill(outline(roundedRect(8, 8, 174, 174, 30), 8), palette::gold);
  } else {
    c.fill(outline(roundedRect(8, 8, 174, 174, 30), 3), palette::white.withAlpha(60));
  }
  return c;
}

// The Yahtzee burst: five dice flying out of a star, growing frame by frame.
Canvas yahtzeeFrame(Fonts& fonts, int frame) {
  Canvas c(720, 420);
  // t starts at 1/12 rather than 0 and ends at 1, so the radius goes from about 72 to 200 and the
  // text from 43 to 84. The last circle still fits the 420 height with 10 to spare on either side.
  const float t = static_cast<float>(frame + 1) / kYahtzeeFrames;
  c.fill(circle(360, 210, 60 + 140 * t), radial({360, 210}, 60 + 140 * t, palette::goldLight.withAlpha(200), palette::gold.withAlpha(0)));
  const int size = static_cast<int>(40 + 44 * t);
  fonts.drawCentred(c, "YAHTZEE!", {size, palette::redDark, Weight::Bold}, 360, 210);
  return c;
}

Canvas sparkleFrame(int frame) {
  Canvas c(160, 80);
  const float t = static_cast<float>(frame) / (kSparkleFrames - 1);
  for (int i = 0; i < 5; ++i) {
    const float x = 20 + 30.0f * static_cast<float>(i);
    const float y = 40 + 18 * std::sin(t * 6.28f + static_cast<float>(i));
    // Smallest, 4, in the first and last frames, and about 10.9 in frames 3 and 4.
    const float r = 4 + 8 * (1 - std::fabs(t * 2 - 1));
    // Alpha falls from 250 to 30, inside the byte range the cast needs.
    c.fill(circle(x, y, r), palette::goldLight.withAlpha(static_cast<std::uint8_t>(220 * (1 - t) + 30)), 3);
  }
  return c;
}

Canvas dot(Color colour) { return glowDot(44, colour); }

// The upper-bonus ring: a thick circle the fill amount empties.
Canvas bonusRing() {
  Canvas c(160, 160);
  c.fill(ring(80, 80, 66, 16), palette::gold);
  return c;
}

Canvas tick() {
  Canvas c(96, 96);
  c.fill(circle(48, 48, 44), palette::green);
  // The two strokes share the point (42, 66) and the radius, so their round ends form one smooth
  // elbow.
  c.fill(capsule({26, 50}, {42, 66}, 6), palette::white);
  c.fill(capsule({42, 66}, {72, 32}, 6), palette::white);
  return c;
}

Canvas badge(Fonts& fonts) {
  Canvas c(200, 80);
  c.fill(roundedRect(0, 0, 200, 80, 40), vertical(0, palette::goldLight, 80, palette::goldDark));
  fonts.drawCentred(c, "+35", {44, palette::ink, Weight::Bold}, 100, 40);
  return c;
}

}  // namespace

// Named after the fields of the Yahtzee scene that show them.
ArtSet yahtzeeSet(Fonts& fonts) {
  ArtSet set("yahtzee");
  set.add("Background", [=, &fonts] { return tableBackground(fonts, 1080, 1920, palette::navy, "YAHTZEE"); });
  set.add("dice", [] { return die(0); });
  for (int v = 1; v <= 6; ++v) set.add("Dice_sprite" + std::to_string(v), [v] { return die(v); });
  for (int f = 0; f < kRollFrames; ++f) set.add("Dice_AnimSprite" + std::to_string(f), [f] { return rollFrame(f); });
  for (int f = 0; f < kYahtzeeFrames; ++f) {
    set.add("yatzhyanim_sprite" + std::to_string(f), [f, &fonts] { return yahtzeeFrame(fonts, f); });
  }
  for (int f = 0; f < kSparkleFrames; ++f) set.add("sparkle" + std::to_string(f), [f] { return sparkleFrame(f); });
  set.add("Dice_Highlight_Sprite", [] { return holdFrame(true); });
  set.add("Dice_Unhighlight_Sprite", [] { return holdFrame(false); });
  set.add("Green_Dot_img", [] { return dot(palette::timerGreen); });
  set.add("Red_Dot_img", [] { return dot(palette::timerRed); });
  set.addSliced("UnSelected_Sprite", [] { return pill(440, 116, palette::navyLight, palette::navy); });
  set.addSliced("Selected_Sprite", [] { return pill(440, 116, palette::orange, palette::goldLight); });
  set.addSliced("Locked_Sprite", [] { return pill(440, 116, palette::greenDark, palette::green); });
  set.addSliced("Banner", [] { return pill(900, 120, palette::night.withAlpha(235), palette::gold); });
  set.addSliced("TooltipBG", [] { return pill(520, 90, palette::night.withAlpha(235), palette::gold); });
  set.add("BonusRing", bonusRing);
  set.add("BonusTick", tick);
  set.add("BonusBadge", [&fonts] { return badge(fonts); });
  set.add("ToggleOn", [] { return toggleSwitch(true); });
  set.add("ToggleOff", [] { return toggleSwitch(false); });
  set.add("DefaultAvatar", [] { return avatar(120, palette::blue); });
  set.add("SearchAvatar", [] { return avatar(120, palette::purple); });
  set.add("SearchAvatarAlt", [] { return avatar(120, palette::teal); });
  set.add("Particle", [] { return sparkle(48); });
  return set;
}

const SetRegistration kRegistration{"yahtzee", yahtzeeSet};

}  // namespace tolvi::artgen
