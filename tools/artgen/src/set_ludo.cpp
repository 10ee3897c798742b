// The Ludo scene's pictures: the white token and board squares the board colours by tint, the
// star square, the spinning highlight ring, the six dice faces and the roll's frames, the turn
// ring, the emoji faces and the table's background.

#include <array>
#include <cmath>
#include <string>

#include "avatar.h"
#include "emoji_faces.h"
#include "sets.h"
#include "table.h"

namespace tolvi::artgen {
namespace {

constexpr Color kIvory{250, 248, 242};
constexpr Color kPip{30, 30, 36};

// A token seen from above: a white top on a shaded dome with a darker rim, so a tint colours it.
Canvas token(int size) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  c.fill(circle(r + 2, r + 3, r - 4), palette::black.withAlpha(70));
  c.fill(circle(r, r, r - 4), radial({r * 0.75f, r * 0.7f}, r, palette::white, Color{200, 200, 204}));
  c.fill(outline(circle(r, r, r - 5), 3), Color{120, 120, 128});
  // The top is plain white, so the token shows exactly its tint there.
  c.fill(circle(r, r, r * 0.42f), palette::white);
  c.fill(outline(circle(r, r, r * 0.42f), 2), Color{190, 190, 196});
  return c;
}

// The highlight ring: dashes, so its turn can be seen.
Canvas tokenRing(int size) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  for (int k = 0; k < 8; ++k) c.fill(arc(r, r, r - 6, 6, k * 45.0f, k * 45.0f + 28), palette::white);
  return c;
}

// A board square: near white with a soft edge, tinted by the home colours.
Canvas square(int size) {
  Canvas c(size, size);
  c.fill(rect(0, 0, static_cast<float>(size), static_cast<float>(size)), Color{236, 236, 240});
  c.fill(rect(2, 2, size - 4.0f, size - 4.0f), vertical(2, palette::white, size - 2.0f, Color{242, 242, 246}));
  return c;
}

Shape star(float cx, float cy, float outer, float inner) {
  std::vector<Point> points;
  for (int k = 0; k < 10; ++k) {
    const float a = static_cast<float>(k) * 3.14159265f / 5 - 3.14159265f / 2;
    const float r = k % 2 == 0 ? outer : inner;
    points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return polygon(points);
}

Canvas starSquare(int size) {
  Canvas c = square(size);
  const float r = size / 2.0f;
  c.fill(star(r, r, r * 0.75f, r * 0.32f), Color{150, 150, 160});
  return c;
}

// Pip places of the faces 1 to 6 on a 3 x 3 grid (0..8, row by row).
constexpr std::array<std::array<int, 6>, 6> kPips{{{4, -1, -1, -1, -1, -1},
                                                   {0, 8, -1, -1, -1, -1},
                                                   {0, 4, 8, -1, -1, -1},
                                                   {0, 2, 6, 8, -1, -1},
                                                   {0, 2, 4, 6, 8, -1},
                                                   {0, 2, 3, 5, 6, 8}}};

Canvas diceFace(int face, int size) {
  Canvas c(size, size);
  const float s = static_cast<float>(size);
  c.fill(roundedRect(3, 5, s - 6, s - 6, s * 0.18f), palette::black.withAlpha(60));
  c.fill(roundedRect(2, 2, s - 6, s - 6, s * 0.18f), vertical(2, palette::white, s, kIvory));
  c.fill(outline(roundedRect(2, 2, s - 6, s - 6, s * 0.18f), 2), Color{180, 180, 188});
  for (int place : kPips[static_cast<std::size_t>(face - 1)]) {
    if (place < 0) continue;
    const float x = 2 + (s - 6) * (0.25f + 0.25f * static_cast<float>(place % 3));
    const float y = 2 + (s - 6) * (0.25f + 0.25f * static_cast<float>(place / 3));
    c.fill(circle(x, y, s * 0.085f), face == 1 ? palette::red : kPip);
  }
  return c;
}

// A roll frame: a face tumbling, turned and a little blurred by a ghost of the previous turn.
Canvas rollFrame(int frame, int size) {
  Canvas c(size, size);
  const Canvas face = diceFace(frame % 6 + 1, size * 3 / 4);
  const float angle = static_cast<float>(frame) * 37.0f;
  c.drawRotated(face, size / 2.0f, size / 2.0f, angle - 18, 0.35f);
  c.drawRotated(face, size / 2.0f, size / 2.0f, angle);
  return c;
}

}  // namespace

// Named after the scene's pictures.
ArtSet ludoSet(Fonts& fonts) {
  ArtSet set("ludo");
  set.add("Background", [=, &fonts] { return tableBackground(fonts, 1080, 1920, palette::navy, "LUDO"); });
  set.add("Token", [] { return token(96); });
  set.add("TokenRing", [] { return tokenRing(120); });
  set.add("Square", [] { return square(64); });
  set.add("StarSquare", [] { return starSquare(64); });
  set.add("TimerRing", [] { return timerRing(150, palette::white); });
  for (int face = 1; face <= 6; ++face) set.add("Dice" + std::to_string(face), [face] { return diceFace(face, 120); });
  for (int frame = 0; frame < 6; ++frame) set.add("DiceRoll" + std::to_string(frame), [frame] { return rollFrame(frame, 120); });
  constexpr std::array<Face, 6> kFaces{Face::Smile, Face::Laugh, Face::Wow, Face::Sad, Face::Angry, Face::Love};
  for (int i = 0; i < 12; ++i) {
    set.add("Emoji" + std::to_string(i), [i, kFaces] { return emojiFrame(kFaces[static_cast<std::size_t>(i % 6)], i / 6, 2, 128); });
  }
  return set;
}

const SetRegistration kRegistration{"ludo", ludoSet};

}  // namespace tolvi::artgen
