#include <cmath>
#include <string>
#include <vector>

#include "avatar.h"
#include "icons.h"
#include "sets.h"
#include "shape.h"
#include "table.h"

namespace tolvi::artgen {
namespace {

// A wide ribbon with a caption ("YOU WON", "FINDING MATCH").
Canvas banner(Fonts& fonts, std::string_view text, int width, int height, Color fill) {
  Canvas c(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  c.fill(roundedRect(0, 0, w, h, h / 2), palette::goldDark);
  c.fill(roundedRect(6, 6, w - 12, h - 12, h / 2 - 6), vertical(6, fill.lighter(0.2f), h - 6, fill));
  fonts.drawCentred(c, text, {static_cast<int>(h * 0.45f), palette::white, Weight::Bold}, w / 2, h / 2);
  return c;
}

// A life: a round green fruit, or a red cross once it is lost.
Canvas life(bool lost) {
  Canvas c(90, 90);
  if (!lost) {
    c.fill(circle(45, 48, 38), palette::green);
    c.fill(circle(34, 36, 10), palette::green.lighter(0.4f));
    c.fill(capsule({45, 12}, {52, 2}, 4), palette::greenDark);
  } else {
    c.fill(capsule({14, 14}, {76, 76}, 9), palette::red);
    c.fill(capsule({76, 14}, {14, 76}, 9), palette::red);
  }
  return c;
}

// A splash of juice: a blob with drops, white so the fruit's colour tints it.
Canvas splash(int look) {
  Canvas c(260, 260);
  c.fill(circle(130, 130, 70 + 6.0f * static_cast<float>(look % 3)), palette::white);
  for (int i = 0; i < 7; ++i) {
    const float a = static_cast<float>(i) * 0.9f + static_cast<float>(look);
    const float r = 95 + 12.0f * static_cast<float>((i + look) % 3);
    c.fill(circle(130 + r * std::cos(a), 130 + r * std::sin(a), 10 + 3.0f * static_cast<float>(i % 3)), palette::white);
  }
  if (look == 1 || look == 2 || look == 5) c.fill(capsule({130, 190}, {134, 250}, 9), palette::white);
  return c;
}

// The fruit of the server's list by name, with the skin and flesh colours of their pictures.
struct FruitArt {
  const char* name;
  Color skin, flesh;
};
const FruitArt kFruitArt[] = {
    {"Apple", {200, 30, 40}, {250, 240, 200}},     {"Banana", {245, 210, 50}, {250, 245, 210}},
    {"Coconut", {110, 70, 40}, {245, 242, 235}},   {"Lemon", {240, 225, 60}, {250, 245, 170}},
    {"Orange", {245, 140, 25}, {252, 185, 80}},    {"Peach", {245, 150, 110}, {252, 205, 150}},
    {"Pear", {175, 205, 70}, {240, 245, 200}},     {"Strawberry", {215, 25, 55}, {245, 120, 130}},
    {"Watermelon", {40, 140, 60}, {235, 60, 75}},
};

// A whole fruit seen flat: a disc with a shine and a stalk (120 px: the fruit's 1.2 units).
Canvas wholeFruit(const FruitArt& f) {
  Canvas c(120, 120);
  c.fill(circle(60, 62, 56), f.skin.darker(0.25f));
  c.fill(circle(60, 62, 52), f.skin);
  c.fill(circle(42, 44, 14), f.skin.lighter(0.45f));
  c.fill(capsule({60, 10}, {66, 2}, 4), palette::greenDark);
  return c;
}

// A half: the skin's rim round the cut flesh, the cut along the top.
Canvas halfFruit(const FruitArt& f) {
  Canvas c(80, 80);
  c.fill(subtract(circle(40, 30, 38), rect(0, 0, 80, 30)), f.skin);
  c.fill(subtract(circle(40, 30, 32), rect(0, 0, 80, 30)), f.flesh);
  c.fill(rect(6, 28, 68, 4), f.flesh.lighter(0.3f));
  return c;
}

Canvas bomb() {
  Canvas c(120, 120);
  c.fill(circle(60, 66, 50), Color{30, 30, 34});
  c.fill(circle(44, 50, 12), Color{90, 90, 100});
  c.fill(rect(50, 8, 20, 16), Color{70, 70, 76});
  c.fill(capsule({60, 10}, {74, 2}, 3), palette::goldDark);
  c.fill(circle(76, 4, 4), palette::orange);
  return c;
}

// The red cross over a missed fruit (100 px: one unit).
Canvas missCross() {
  Canvas c(100, 100);
  c.fill(capsule({18, 18}, {82, 82}, 12), palette::red.darker(0.3f));
  c.fill(capsule({82, 18}, {18, 82}, 12), palette::red.darker(0.3f));
  c.fill(capsule({18, 18}, {82, 82}, 9), palette::red);
  c.fill(capsule({82, 18}, {18, 82}, 9), palette::red);
  return c;
}

// One ray of a bomb's explosion: a white wedge, narrow at the bottom (its pivot, on the bomb),
// soft along its sides and fading out towards the far end; the scene tints and fades it.
Canvas ray() {
  Canvas c(100, 400);
  c.fill(polygon({{50, 400}, {8, 0}, {92, 0}}), vertical(0, palette::white.withAlpha(0), 400, palette::white), 14);
  return c;
}

}  // namespace

// Named after the fields of the Slicewave scene that show them.
ArtSet slicewaveSet(Fonts& fonts) {
  ArtSet set("slicewave");
  set.add("Background", [=, &fonts] { return tableBackground(fonts, 1920, 1080, palette::teal.darker(0.55f), "SLICEWAVE"); });
  set.add("Title", [=, &fonts] { return banner(fonts, "SLICEWAVE", 800, 220, palette::orange); });
  set.add("LifeLeft", [] { return life(false); });
  set.add("LifeLost", [] { return life(true); });
  for (int n = 0; n < 10; ++n) {
    const std::string caption = "COMBO x" + std::to_string(n);
    set.add("Combo" + std::to_string(n), [=, &fonts] { return banner(fonts, caption, 240, 140, palette::purple); });
  }
  for (int look = 0; look < 6; ++look) set.add("Splash" + std::to_string(look), [look] { return splash(look); });
  const Color faces[5] = {palette::blue, palette::purple, palette::red, palette::green, palette::orange};
  for (int i = 0; i < 5; ++i) {
    const Color face = faces[i];
    set.add("Profile" + std::to_string(i), [face] { return avatar(260, face); });
  }
  set.add("OpponentInfo", [] { return emptyAvatar(260); });
  set.add("Vs", [=, &fonts] { return banner(fonts, "VS", 160, 160, palette::red); });
  set.add("FindingMatch", [=, &fonts] { return banner(fonts, "FINDING MATCH", 700, 110, palette::blue); });
  set.add("MatchNotFound", [=, &fonts] { return banner(fonts, "MATCH NOT FOUND", 700, 110, palette::red); });
  set.add("YouWon", [=, &fonts] { return banner(fonts, "YOU WON", 700, 160, palette::green); });
  set.add("YouLost", [=, &fonts] { return banner(fonts, "YOU LOST", 700, 160, palette::red); });
  set.add("GameTie", [=, &fonts] { return banner(fonts, "GAME TIE", 700, 160, palette::blue); });
  set.add("Waiting", [=, &fonts] { return banner(fonts, "WAITING", 700, 160, palette::grey); });
  set.add("Frame", [] { return frameRing(460, palette::blue, 12); });
  set.add("WinFrame", [] { return frameRing(460, palette::gold, 16); });
  set.add("TieFrame", [] { return frameRing(460, palette::teal, 14); });
  for (const FruitArt& f : kFruitArt) {
    set.add(std::string("Fruit") + f.name, [f] { return wholeFruit(f); });
    set.add(std::string("Half") + f.name, [f] { return halfFruit(f); });
  }
  set.add("Bomb", [] { return bomb(); });
  set.add("MissCross", [] { return missCross(); });
  set.add("Ray", [] { return ray(); }, {std::nullopt, std::array<double, 2>{0.5, 0}});
  return set;
}

const SetRegistration kRegistration{"slicewave", slicewaveSet};

}  // namespace tolvi::artgen
