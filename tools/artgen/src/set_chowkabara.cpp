// The Chowka Bara pictures, named as its scene builder looks them up: the board and its tiles,
// the four token colours, the cowrie and its seventeen flip frames, the seat profiles and the
// panels around the board.

#include <array>
#include <cmath>
#include <string>

#include "avatar.h"
#include "buttons.h"
#include "chips.h"
#include "icons.h"
#include "panels.h"
#include "pointer.h"
#include "sets.h"
#include "splash.h"
#include "table.h"

namespace tolvi::artgen {
namespace {

constexpr Color kWood{122, 72, 38};
constexpr Color kWoodDark{78, 44, 20};
constexpr Color kSand{238, 214, 170};
constexpr Color kSandDark{196, 160, 110};
constexpr Color kShell{250, 244, 228};
constexpr Color kShellShade{214, 196, 160};
// The position in this array is the colour's identity: it pairs with kTokenNames for the picture
// names and fixes the side on which homeTile paints the colour. The outermost braces belong to
// std::array and the next pair to the array inside it.
constexpr std::array<Color, 4> kTokenColours{{{229, 57, 53}, {30, 136, 229}, {253, 216, 53}, {67, 160, 71}}};
// Goes into the picture names as written, capitals included: "TokenRED". It needs as many entries
// as kTokenColours, whose size bounds the loop that reads both.
constexpr std::array<const char*, 4> kTokenNames{"RED", "BLUE", "YELLOW", "GREEN"};

// Lays the face over a slightly larger plate in the edge colour. The insets of 2 and 6 leave a
// four pixel rim at any size, while the cross scales with the tile.
Canvas tile(int size, Color face, Color edge, bool cross) {
  Canvas c(size, size);
  const float s = static_cast<float>(size);
  c.fill(roundedRect(2, 2, s - 4, s - 4, 14), edge);
  c.fill(roundedRect(6, 6, s - 12, s - 12, 11), vertical(6, face.lighter(0.1f), s - 6, face.darker(0.08f)));
  if (cross) {
    // The safe tiles carry the old cross of the chalk-drawn boards.
    const float m = s / 2;
    // The arms reach 0.28 of the size from the middle: on a 164 pixel tile they run from about 36
    // to 128, well inside the face.
    c.fill(capsule({m - s * 0.28f, m - s * 0.28f}, {m + s * 0.28f, m + s * 0.28f}, 5), edge.withAlpha(200));
    c.fill(capsule({m - s * 0.28f, m + s * 0.28f}, {m + s * 0.28f, m - s * 0.28f}, 5), edge.withAlpha(200));
  }
  return c;
}

// Starts from a plain tile and adds one translucent spot per token colour, so changes to the rim
// or face in tile() show up here too.
Canvas homeTile(int size) {
  Canvas c = tile(size, kSand.lighter(0.15f), kWoodDark, false);
  const float m = static_cast<float>(size) / 2;
  for (std::size_t i = 0; i < 4; ++i) {
    // Quarter turns starting at minus 90 degrees, with y growing downwards: index 0 lands at the
    // top, 1 on the right, 2 at the bottom and 3 on the left. That puts red, blue, yellow and
    // green clockwise from the top.
    const float angle = static_cast<float>(i) * 1.5707963f - 1.5707963f;
    c.fill(circle(m + std::cos(angle) * m * 0.5f, m + std::sin(angle) * m * 0.5f, m * 0.22f),
           kTokenColours[i].withAlpha(120));
  }
  return c;
}

// Stacks circles from the largest to the smallest, so each layer leaves a band of the one below
// visible. At size 100 the rim has radius 44, the face 40 and the middle 16.
Canvas token(int size, Color colour) {
  Canvas c(size, size);
  const float m = static_cast<float>(size) / 2;
  // The shadow is three pixels low but its radius is four short of the half size, so its lowest
  // point is one pixel inside the canvas.
  c.fill(circle(m, m + 3, m - 4), palette::black.withAlpha(90), 6);
  c.fill(circle(m, m, m - 6), colour.darker(0.35f));
  c.fill(circle(m, m, m - 10), radial({m - m * 0.3f, m - m * 0.3f}, m, colour.lighter(0.35f), colour));
  c.fill(circle(m, m, m * 0.32f), colour.darker(0.2f));
  c.fill(circle(m - m * 0.28f, m - m * 0.3f, m * 0.16f), palette::white.withAlpha(120), 3);
  return c;
}

// One frame of a cowrie turning over: 0 shows its back, 7 its open face, 16 its back again.
Canvas cowrie(int frame) {
  constexpr int kW = 56, kH = 70;
  Canvas c(kW, kH);
  // The flip is one full turn split unevenly: seven steps to the open face at half a turn, then
  // nine steps back. Frame 3 is at about 77 degrees, frame 7 at 180 and frame 11 at 260. Another
  // frame count means changing these divisors and the loop in chowkaBaraSet together.
  const double turn = frame <= 7 ? frame / 7.0 * 3.14159265 : 3.14159265 + (frame - 7) / 9.0 * 3.14159265;
  // The cosine squeezes the shell sideways as it turns. The floor keeps an edge-on shell from
  // vanishing; frames 0 to 16 stay above it, the narrowest being 11 and 12 at about 0.17.
  const float width = std::max(0.12f, static_cast<float>(std::fabs(std::cos(turn))));
  // A negative cosine means the open side is towards the viewer, which holds for frames 4 to 11.
  const bool face = std::cos(turn) < 0;
  const float cx = kW / 2.0f, cy = kH / 2.0f, rx = 24 * width, ry = 32;
  c.fill(ellipse(cx, cy + 2, rx + 2, ry + 1), palette::black.withAlpha(70), 4);
  c.fill(ellipse(cx, cy, rx, ry), kShellShade);
  // The lower bound keeps the radius positive when a narrow shell is thinner than the three pixel
  // rim.
  c.fill(ellipse(cx, cy - 1, std::max(1.0f, rx - 3), ry - 3), vertical(0, kShell, kH, kShellShade));
  if (face) {
    // The open side: the long slit with its teeth.
    c.fill(ellipse(cx, cy, std::max(1.0f, rx * 0.22f), ry * 0.8f), kWoodDark);
    // Seven teeth, seven pixels apart, span y 14 to 56, within the slit's length. They are wider
    // than the slit and painted after it, so they cross the dark gap.
    for (int t = -3; t <= 3; ++t) {
      const float y = cy + static_cast<float>(t) * 7.0f;
      c.fill(capsule({cx - rx * 0.4f, y}, {cx + rx * 0.4f, y}, 1.3f), kShell);
    }
  } else if (width > 0.4f) {
    // The back: a few brown flecks on the dome.
    for (int i = 0; i < 5; ++i) {
      // i % 3 - 1 places the flecks left, middle, right, left, middle while y steps down from 21
      // to 49. Spacing and radius shrink with the width, and frames 3 and 12, the narrow backs,
      // get none.
      c.fill(circle(cx + (static_cast<float>(i % 3) - 1) * rx * 0.4f, cy - 14 + static_cast<float>(i) * 7, 2.5f * width),
             kSandDark);
    }
  }
  return c;
}

Canvas plainRing(int size, Color colour, float thickness) {
  Canvas c(size, size);
  const float m = static_cast<float>(size) / 2;
  // Taking the whole thickness off the radius keeps the band on the canvas: the 100 pixel
  // FinishRing uses 50 - 6 = 44.
  c.fill(ring(m, m, m - thickness, thickness), colour);
  return c;
}

Canvas dashedRing(int size, Color colour) {
  Canvas c(size, size);
  const float m = static_cast<float>(size) / 2;
  for (int i = 0; i < 12; ++i) {
    const float from = static_cast<float>(i) * 30.0f;
    // Twelve steps of 30 degrees close the circle, each a dash of 16 followed by a gap of 14.
    c.fill(arc(m, m, m - 6, 4, from, from + 16), colour);
  }
  return c;
}

// Draws an upward arrow twice, first darker and larger, then inset in the full colour, so the
// first shape remains as a border. The corners are fractions of the size; a change to one outline
// needs a matching change to the other.
Canvas arrow(int size, Color colour) {
  Canvas c(size, size);
  const float s = static_cast<float>(size);
  c.fill(polygon({{s * 0.5f, s * 0.08f}, {s * 0.9f, s * 0.52f}, {s * 0.64f, s * 0.52f}, {s * 0.64f, s * 0.92f},
                  {s * 0.36f, s * 0.92f}, {s * 0.36f, s * 0.52f}, {s * 0.1f, s * 0.52f}}),
         colour.darker(0.3f));
  c.fill(polygon({{s * 0.5f, s * 0.14f}, {s * 0.82f, s * 0.49f}, {s * 0.6f, s * 0.49f}, {s * 0.6f, s * 0.88f},
                  {s * 0.4f, s * 0.88f}, {s * 0.4f, s * 0.49f}, {s * 0.18f, s * 0.49f}}),
         colour);
  return c;
}

// The two radii differ by three pixels, which is the width of the visible edge. The gradient's
// centre is up and to the left, so the light seems to fall from there.
Canvas disc(int size, Color colour, Color edge) {
  Canvas c(size, size);
  const float m = static_cast<float>(size) / 2;
  c.fill(circle(m, m, m - 1), edge);
  c.fill(circle(m, m, m - 4), radial({m * 0.7f, m * 0.7f}, m, colour.lighter(0.3f), colour));
  return c;
}

Canvas star(int size, Color colour) {
  Canvas c(size, size);
  const float m = static_cast<float>(size) / 2;
  std::vector<Point> points;
  // Ten corners, 36 degrees apart, switch between the outer and inner radius to make five points,
  // the first straight up. At size 90 the radii are 43 and 20.25.
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? m - 2 : m * 0.45f;
    const float a = static_cast<float>(i) * 0.6283185f - 1.5707963f;
    points.push_back({m + std::cos(a) * r, m + std::sin(a) * r});
  }
  c.fill(polygon(points), colour.darker(0.25f));
  // A negative grow shrinks the star by three pixels, leaving the darker copy beneath as its
  // border.
  c.fill(grow(polygon(points), -3), colour);
  return c;
}

Canvas iconOn(Fonts& fonts, Icon which, int size, Color base) {
  Canvas c = roundButton(size, base, palette::gold);
  // Integer arithmetic rounds the icon size down: a 96 pixel button gets 60, a 100 pixel one 62.
  c.drawCentred(icon(fonts, which, size * 5 / 8, palette::white), static_cast<float>(size) / 2, static_cast<float>(size) / 2);
  return c;
}

// Both states share one geometry and differ in base and ink colour, so swapping the pictures does
// not move the face.
Canvas emojiFace(int size, bool on) {
  Canvas c = roundButton(size, on ? palette::orange : palette::greyDark, palette::gold);
  const float m = static_cast<float>(size) / 2;
  const Color ink = on ? palette::ink : palette::grey;
  c.fill(circle(m - m * 0.28f, m - m * 0.15f, m * 0.09f), ink);
  c.fill(circle(m + m * 0.28f, m - m * 0.15f, m * 0.09f), ink);
  // An arc centred on 180 degrees is the lower part of its circle, which reads as a smile.
  c.fill(arc(m, m + m * 0.02f, m * 0.4f, m * 0.08f, 120, 240), ink);
  return c;
}

}  // namespace

ArtSet chowkaBaraSet(Fonts& fonts) {
  ArtSet set("chowkabara");
  set.add("GameBG", [=, &fonts] { return tableBackground(fonts, 1080, 1920, kWood, "CHOWKA BARA"); });
  set.add("Splash", [=, &fonts] { return tableBackground(fonts, 1080, 1920, kWoodDark, "CHOWKA BARA"); });

  // The board.
  set.addSliced("BoardBG", [=] { return panel(200, 200, {kWoodDark, kWoodDark.darker(0.2f), kSandDark, 26, 4, true}); });
  // The four tile kinds and TileFlash are all 164 pixels, so they cover one another exactly;
  // resize them together.
  set.add("Tile", [=] { return tile(164, kSand, kWoodDark, false); });
  set.add("SafeTile", [=] { return tile(164, kSand.lighter(0.2f), kWoodDark, true); });
  set.add("InnerTile", [=] { return tile(164, kSandDark, kWoodDark, false); });
  set.add("HomeTile", [=] { return homeTile(164); });
  set.add("TileFlash", [=] {
    Canvas c(164, 164);
    c.fill(roundedRect(4, 4, 156, 156, 14), palette::white.withAlpha(200), 6);
    return c;
  });
  for (std::size_t i = 0; i < kTokenColours.size(); ++i) {
    const Color colour = kTokenColours[i];
    // Two C strings cannot be joined with +, hence the std::string around the first. colour is
    // copied into the lambda.
    set.add(std::string("Token") + kTokenNames[i], [=] { return token(100, colour); });
  }
  set.add("TokenHighlight", [=] { return glowRing(128, palette::goldLight); });
  set.add("TokenRing", [=] { return dashedRing(100, palette::white); });
  set.add("FinishRing", [=] { return plainRing(100, palette::white, 6); });
  set.add("EntryArrow", [=] { return arrow(70, palette::goldLight); });
  // The three bubbles are the same drawing under different names, so a new look has to be applied
  // to each.
  set.add("BubbleCenter", [=] { return bubble(240, 110, kShell, kWoodDark); });
  set.add("BubbleLeft", [=] { return bubble(240, 110, kShell, kWoodDark); });
  set.add("BubbleRight", [=] { return bubble(240, 110, kShell, kWoodDark); });
  set.add("Chip", [=] { return disc(70, palette::goldLight, palette::goldDark); });
  set.add("Coin", [=, &fonts] { return coin(fonts, 64); });

  // Cowries.
  for (int frame = 0; frame <= 16; ++frame) set.add("Cowrie" + std::to_string(frame), [=] { return cowrie(frame); });

  // Seat profiles.
  set.addSliced("ProfilePanel", [=] { return panel(200, 120, {palette::night.withAlpha(220), palette::night.withAlpha(220), kSandDark, 24, 2, true}); });
  set.add("DefaultAvatar", [=] { return avatar(130, palette::teal); });
  set.add("AvatarFrame", [=] { return frameRing(150, palette::gold, 6); });
  set.add("TimerRing", [=] { return timerRing(190, palette::white); });
  set.add("TimerDot", [=] { return glowDot(30, palette::white); });
  set.add("Spinner", [=] { return spinner(96, palette::white); });
  set.add("LeaveMark", [=, &fonts] { return icon(fonts, Icon::Exit, 90, palette::red); });
  set.addSliced("NamePlate", [=] { return pill(220, 56, palette::black.withAlpha(160), palette::gold); });
  set.add("LifeGreen", [=] { return glowDot(28, palette::timerGreen); });
  set.add("LifeWhite", [=] { return glowDot(28, palette::white); });
  set.add("TurnArrow", [=] { return arrow(60, palette::goldLight); });

  // Panels and buttons.
  set.addSliced("Backdrop", [=] { return backdrop(255); });
  set.addSliced("PopupBG", [=] { return panel(240, 240, {kWood, kWoodDark, palette::gold, 30, 4, true}); });
  set.addSliced("MatchMakingBG", [=] { return panel(240, 240, {kWoodDark, kWoodDark.darker(0.3f), kSandDark, 0, 0, false}); });
  set.addSliced("SlotBG", [=] { return panel(200, 200, {palette::night.withAlpha(200), palette::night.withAlpha(200), palette::gold, 28, 3, true}); });
  set.addSliced("ResultBG", [=] { return panel(240, 240, {palette::navyLight, palette::night, palette::gold, 36, 4, true}); });
  set.addSliced("ResultRowWin", [=] { return panel(200, 120, {palette::green, palette::greenDark, palette::goldLight, 26, 3, true}); });
  set.addSliced("ResultRowLoss", [=] { return panel(200, 120, {palette::navyLight, palette::navy, palette::grey, 26, 3, true}); });
  set.add("StarWin", [=] { return star(90, palette::gold); });
  set.add("StarLoss", [=] { return star(90, palette::grey); });
  set.addSliced("AmountWin", [=] { return pill(200, 80, palette::goldDark, palette::goldLight); });
  set.addSliced("AmountLoss", [=] { return pill(200, 80, palette::greyDark, palette::grey); });
  set.addSliced("WinBadge", [=] { return pill(100, 50, palette::red, palette::goldLight); });
  set.add("Crown", [=] { return crown(90, 60); });
  set.addSliced("ToastBG", [=] { return pill(300, 150, palette::black.withAlpha(200), palette::gold, 3); });
  set.addSliced("CaptionBG", [=] { return panel(240, 160, {palette::night.withAlpha(230), palette::night.withAlpha(230), palette::gold, 24, 3, true}); });
  set.add("CowriesMask", [=] {
    Canvas c(360, 110);
    // Fills just the outline, so the inside stays empty. The six pixel inset on all sides makes up
    // the canvas: 348 + 12 = 360 and 98 + 12 = 110.
    c.fill(outline(roundedRect(6, 6, 348, 98, 30), 6), palette::goldLight, 3);
    return c;
  });
  set.add("PointerArrow", [=] { return pointingHand(90, 90); });
  set.addSliced("GreenButton", [=] { return button(260, 100, palette::green); });
  set.addSliced("RedButton", [=] { return button(260, 100, palette::red); });
  set.add("DiceButton", [=] { return roundButton(150, palette::goldLight, palette::goldDark); });
  set.add("CloseButton", [=, &fonts] { return iconOn(fonts, Icon::Close, 96, palette::red); });
  set.add("LeaveButton", [=, &fonts] { return iconOn(fonts, Icon::Exit, 100, palette::red); });
  set.add("SettingButton", [=, &fonts] { return iconOn(fonts, Icon::Settings, 100, palette::navyLight); });
  set.add("InfoButton", [=, &fonts] { return iconOn(fonts, Icon::Info, 100, palette::navyLight); });
  set.add("ToggleOn", [=] { return toggleSwitch(true); });
  set.add("ToggleOff", [=] { return toggleSwitch(false); });
  set.add("SoundOn", [=, &fonts] { return iconOn(fonts, Icon::Sound, 96, palette::green); });
  set.add("SoundOff", [=, &fonts] { return iconOn(fonts, Icon::SoundOff, 96, palette::greyDark); });
  // Both vibration states use the same icon and are told apart by the base colour alone, whereas
  // the sound pair changes its icon as well.
  set.add("VibrationOn", [=, &fonts] { return iconOn(fonts, Icon::Vibrate, 96, palette::green); });
  set.add("VibrationOff", [=, &fonts] { return iconOn(fonts, Icon::Vibrate, 96, palette::greyDark); });
  set.add("EmojiOn", [=] { return emojiFace(96, true); });
  set.add("EmojiOff", [=] { return emojiFace(96, false); });
  set.add("GoodNetwork", [=] { return signalBars(4, palette::timerGreen); });
  set.add("BadNetwork", [=] { return signalBars(1, palette::red, true); });
  set.add("NoInternet", [=, &fonts] { return icon(fonts, Icon::NoWifi, 180, palette::white); });
  return set;
}

const SetRegistration kRegistration{"chowkabara", chowkaBaraSet};

}  // namespace tolvi::artgen
