// Pool Rummy's pictures: a face per SUIT_RANK_0 name the server's card ids map to (ranks 1 to 14,
// 14 and 1 both the ace), the printed joker "0_0_0", the wild-joker mark, the group labels'
// backgrounds, the default avatar and the turn ring (white, tinted per turn).
#include <string>

#include "avatar.h"
#include "cards.h"
#include "palette.h"
#include "panels.h"
#include "sets.h"
#include "shape.h"

namespace tolvi::artgen {
namespace {

Canvas printedJoker(Fonts& fonts) {
  Canvas c(kCardWidth, kCardHeight);
  c.fill(roundedRect(1, 1, kCardWidth - 2, kCardHeight - 2, 12), palette::cardEdge);
  c.fill(roundedRect(2.5f, 2.5f, kCardWidth - 5, kCardHeight - 5, 10.5f), palette::cardFace);
  fonts.drawCentred(c, "\u2605", {96, palette::purple, Weight::Bold}, kCardWidth / 2.0f, kCardHeight / 2.0f + 10);
  fonts.drawCentred(c, "JOKER", {26, palette::cardRed, Weight::Bold}, kCardWidth / 2.0f, 30);
  return c;
}

Canvas wildMark(Fonts& fonts) {
  Canvas c(44, 44);
  c.fill(circle(22, 22, 20), palette::gold);
  c.fill(circle(22, 22, 16), palette::purple);
  fonts.drawCentred(c, "J", {22, palette::white, Weight::Bold}, 22, 22);
  return c;
}

}  // namespace

ArtSet poolRummySet(Fonts& fonts) {
  ArtSet set("poolrummy");
  for (Suit suit : kSuits) {
    for (int rank = 1; rank <= 14; ++rank) {
      set.add(std::string(1, suitLetter(suit)) + "_" + std::to_string(rank) + "_0",
              [=, &fonts] { return cardFace(fonts, suit, rank == 14 ? 1 : rank); });
    }
  }
  set.add("0_0_0", [&fonts] { return printedJoker(fonts); });
  set.add("CardBack", [&fonts] { return cardBack(fonts); });
  set.add("CardHighlight", [] { return cardHighlight(); });
  set.add("WildMark", [&fonts] { return wildMark(fonts); });
  set.add("DefaultAvatar", [] { return avatar(120, palette::blue); });
  set.add("timerImage", [] { return timerRing(140, palette::white); });
  set.addSliced("LabelValid", [] { return pill(160, 55, palette::greenDark, palette::green); });
  set.addSliced("LabelInvalid", [] { return pill(160, 55, palette::redDark, palette::red); });
  return set;
}

const SetRegistration kRegistration{"poolrummy", poolRummySet};

}  // namespace tolvi::artgen
