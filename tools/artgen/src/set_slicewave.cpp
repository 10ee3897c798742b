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
  return set;
}

const SetRegistration kRegistration{"slicewave", slicewaveSet};

}  // namespace tolvi::artgen
