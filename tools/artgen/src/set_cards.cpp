/*
 * Fills the "cards" set with a face for each suit letter and rank, such as "-1" to "-13" after the
 * letter, plus the back and highlight, and registers it.
 */
#include "cards.h"
#include "sets.h"

namespace tolvi::artgen {

ArtSet cardsSet(Fonts& fonts) {
  ArtSet set("cards");
  for (Suit suit : kSuits) {
    for (int rank = 1; rank <= 13; ++rank) {
      set.add(std::string(1, suitLetter(suit)) + "-" + std::to_string(rank), [=, &fonts] { return cardFace(fonts, suit, rank); });
    }
  }
  set.add("CardBack", [=, &fonts] { return cardBack(fonts); });
  set.add("CardHighlight", [=] { return cardHighlight(); });
  return set;
}

const SetRegistration kRegistration{"cards", cardsSet};

}  // namespace tolvi::artgen
