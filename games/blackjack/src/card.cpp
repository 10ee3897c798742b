/*
 * Hands the pressed card's object name to the game master, if there is one.
 */
#include "card.h"

#include "game_master.h"

namespace Blackjack {

void Card::onPointerDown(tolvi::ui::PointerEvent&) {
  if (auto* table = GameMaster::instance()) table->CardClicked(object().name());
}

}  // namespace Blackjack
