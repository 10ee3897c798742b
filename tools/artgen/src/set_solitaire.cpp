#include <string>

#include "avatar.h"
#include "buttons.h"
#include "cards.h"
#include "panels.h"
#include "sets.h"
#include "table.h"

namespace tolvi::artgen {
namespace {

// The server names a card by its suit word and rank ("Heart-12").
const char* suitWord(Suit suit) {
  switch (suit) {
    case Suit::Spades: return "Spade";
    case Suit::Hearts: return "Heart";
    case Suit::Clubs: return "Club";
    case Suit::Diamonds: return "Diamond";
  }
  return "";
}

// An empty pile's place: a faint rounded outline.
Canvas cardPlace() {
  Canvas c(kCardWidth, kCardHeight);
  c.fill(roundedRect(2, 2, kCardWidth - 4, kCardHeight - 4, 12), palette::white.withAlpha(40));
  c.fill(roundedRect(6, 6, kCardWidth - 12, kCardHeight - 12, 9), palette::feltDark.withAlpha(200));
  return c;
}

// A countdown number on a round plate.
Canvas countdown(Fonts& fonts, int n) {
  Canvas c = roundButton(300, palette::navy, palette::gold);
  fonts.drawCentred(c, std::to_string(n), {170, palette::white, Weight::Bold}, 150, 150);
  return c;
}

}  // namespace

// Named after what the Solitaire scene shows with them: the 52 faces by the server's card names,
// the back, the empty pile, the table, buttons, popups, the countdown numbers, the how-to-play pages, the
// tutorial's steps and the roulette's faces.
ArtSet solitaireSet(Fonts& fonts) {
  ArtSet set("solitaire");
  for (Suit suit : kSuits) {
    for (int rank = 1; rank <= 13; ++rank) {
      set.add(std::string(suitWord(suit)) + "-" + std::to_string(rank), [=, &fonts] { return cardFace(fonts, suit, rank); });
    }
  }
  set.add("CardBack", [&fonts] { return cardBack(fonts); });
  set.add("CardPlace", [] { return cardPlace(); });
  set.add("Background", [&fonts] { return tableBackground(fonts, 1080, 1920, palette::felt, "SOLITAIRE"); });
  set.addSliced("Button", [] { return button(280, 100, palette::green); });
  set.addSliced("PopupBox", [] { return panel(600, 400, {}); });
  for (int n = 1; n <= 5; ++n) set.add("Count_" + std::to_string(n), [&fonts, n] { return countdown(fonts, n); });
  // The how-to-play pager's five pages.
  for (int n = 1; n <= 5; ++n) {
    set.add("HowToPlay_" + std::to_string(n), [&fonts, n] {
      return tableBackground(fonts, 800, 900, palette::navy, "HOW TO PLAY " + std::to_string(n));
    });
  }
  // The tutorial: an instruction background and a demo picture per step.
  const char* steps[] = {"DRAG THE CARD", "DRAG IT HOME", "TAP TO TURN", "AUTO PLAY"};
  for (int n = 1; n <= 4; ++n) {
    set.add("Ftue_" + std::to_string(n), [&fonts, text = steps[n - 1]] {
      return tableBackground(fonts, 1080, 1920, palette::navy, text);
    });
    set.add("FtueDemo_" + std::to_string(n), [&fonts, n] {
      return tableBackground(fonts, 800, 600, palette::felt, "STEP " + std::to_string(n));
    });
  }
  // The emoji: four of three frames each ("Emoji_<number>_<frame>").
  const Color emojiColours[] = {palette::gold, palette::green, palette::red, palette::blue};
  for (int n = 0; n < 4; ++n) {
    for (int f = 1; f <= 3; ++f) {
      set.add("Emoji_" + std::to_string(n) + "_" + std::to_string(f),
              [colour = emojiColours[n], f] { return avatar(96 + 16 * f, colour); });
    }
  }
  // The matchmaking roulette's faces.
  const Color rouletteColours[] = {palette::orange, palette::purple, palette::teal, palette::red};
  for (int n = 1; n <= 4; ++n) {
    set.add("Roulette_" + std::to_string(n), [colour = rouletteColours[n - 1]] { return avatar(128, colour); });
  }
  return set;
}

const SetRegistration kRegistration{"solitaire", solitaireSet};

}  // namespace tolvi::artgen
