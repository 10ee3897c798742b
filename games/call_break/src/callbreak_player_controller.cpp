/*
 * Keeps the player's own cards as Refs and hands out the seat panels that still exist. Between
 * onEnable and onDisable a ResetAll event empties the card list.
 */
#include "callbreak_player_controller.h"

#include <algorithm>

#include "callbreak_event_manager.h"

namespace core = tolvi::core;
using MarloGamesCallBreak::CallBreak_MyCard;

void CallBreak_PlayerController::onEnable() {
  CallBreak_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); });
}
void CallBreak_PlayerController::onDisable() { CallBreak_EventManager::ResetAll.leave(this); }
void CallBreak_PlayerController::ResetAllAfterNewGame() { _myCardList.clear(); }

std::vector<CallBreak_Users*> CallBreak_PlayerController::Panels() const {
  std::vector<CallBreak_Users*> out;
  for (const auto& panel : playerList) {
    if (CallBreak_Users* p = panel.get()) out.push_back(p);
  }
  return out;
}

// Empty Refs are erased along with the given card, so the list also sheds cards that were
// destroyed.
void CallBreak_PlayerController::RemoveMyCard(const CallBreak_MyCard* card) {
  std::erase_if(_myCardList, [card](const core::Ref<CallBreak_MyCard>& c) { return c.get() == card || !c; });
}
