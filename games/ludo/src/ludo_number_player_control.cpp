/*
 * Finds a token of the chosen set by its number and turns off a seat view's rings, passing over
 * null entries in both lists.
 */
#include "ludo_number_player_control.h"

namespace LudoClassic {

CoockieMovement* LudoNumberPlayerControl::token(bool classic, int staticIndex) const {
  for (CoockieMovement* t : tokens(classic)) {
    if (t != nullptr && t->cookieStaticIndex == staticIndex) return t;
  }
  return nullptr;
}

void LudoNumberPlayerControl::hideRings() {
  for (tolvi::core::Object* r : ludoNumbersUserData.ring) {
    if (r != nullptr) r->setActive(false);
  }
}

}  // namespace LudoClassic
