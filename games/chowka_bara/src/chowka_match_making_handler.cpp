/*
 * Runs the row of matchmaking slots. The panel is reset and set waiting, then NewUserJoined fills
 * slots one at a time and FreeSlot puts a leaver's slot back into waiting. Whether a slot is taken
 * is asked of the slot itself, so the handler keeps no count of its own.
 */
#include "chowka_match_making_handler.h"

#include "chowka_game_manager.h"
#include "chowka_host_config.h"
#include "chowka_mm_player_details.h"
#include "tolvi/core/format.h"

namespace Quelvar::Chowka_Bara {

void MatchMakingHandler::onEnable() {
  if (winTxt != nullptr) winTxt->setText("<sprite=0> " + tolvi::core::formatGeneral(hostConfig().lobbyData.winningAmount));
}

void MatchMakingHandler::onDisable() {
  // Names are wiped on hiding, so the panel does not reopen with those of the last table.
  for (MMPlayerDetails* slot : allPlayers) {
    if (slot != nullptr && slot->playerNameText != nullptr) slot->playerNameText->setText("");
  }
}

void MatchMakingHandler::NewUserJoined(const std::string& name, bool isMyPlayer, const std::string& profile, int seatIndex) {
  GameManager* manager = GameManager::instance();
  MMPlayerDetails* chosen = nullptr;
  // The own name is tested before the panel's visibility, so slot 0 can be filled while the panel
  // is hidden; other players are placed only while it is active.
  if (manager != nullptr && name == manager->userName) {
    chosen = allPlayers.empty() ? nullptr : allPlayers.front();
  } else if (object().activeInHierarchy()) {
    // Starting at 1 keeps slot 0 for the local player even while it is empty. If no slot is free,
    // the join changes nothing here.
    for (std::size_t i = 1; i < allPlayers.size(); ++i) {
      if (allPlayers[i] != nullptr && allPlayers[i]->empty()) {
        chosen = allPlayers[i];
        break;
      }
    }
  }
  if (chosen != nullptr) chosen->PlayerDetailsSet(name, isMyPlayer, profile, seatIndex);
}

void MatchMakingHandler::AnimationStart() {
  for (MMPlayerDetails* slot : allPlayers) {
    if (slot == nullptr) continue;
    if (slot->profileLoaderImg != nullptr) slot->profileLoaderImg->object().setActive(false);
    if (slot->profileLoader != nullptr) slot->profileLoader->setEnabled(false);
    if (slot->animation != nullptr) slot->WaitingAnimation(true);
  }
}

void MatchMakingHandler::Click() {
  for (MMPlayerDetails* slot : allPlayers) {
    if (slot != nullptr && slot->profilePic != nullptr) slot->profilePic->object().setActive(false);
  }
  // Comes after the loop, which may have hidden this same picture.
  if (myPlayer != nullptr && myPlayer->profilePic != nullptr) myPlayer->profilePic->object().setActive(true);
}

void MatchMakingHandler::Resets(bool animatorStop) {
  for (MMPlayerDetails* slot : allPlayers) {
    if (slot != nullptr) slot->PlayerReset(animatorStop);
  }
}

// Unlike Resets, this works on the widgets directly and does not call PlayerReset, so the seat
// number stored in a slot is not touched here.
void MatchMakingHandler::ResetMatchMaking() {
  for (MMPlayerDetails* slot : allPlayers) {
    if (slot == nullptr) continue;
    if (slot->playerNameText != nullptr) slot->playerNameText->setText("");
    if (slot->animator != nullptr) slot->animator->setEnabled(false);
    if (slot->profileLoader != nullptr) slot->profileLoader->setEnabled(false);
    if (slot->profileLoaderImg != nullptr) slot->profileLoaderImg->object().setActive(false);
  }
}

void MatchMakingHandler::ShowSlots(int count) {
  for (std::size_t i = 0; i < allPlayers.size(); ++i) {
    // With a count of 2, slots 0 and 1 show; zero or less hides them all.
    if (allPlayers[i] != nullptr) allPlayers[i]->object().setActive(static_cast<int>(i) < count);
  }
}

void MatchMakingHandler::FreeSlot(int seatIndex) {
  for (MMPlayerDetails* slot : allPlayers) {
    // Empty slots are skipped even when their seat number matches, so only a slot holding a player
    // is freed.
    if (slot == nullptr || slot->sI != seatIndex || slot->empty()) continue;
    slot->PlayerReset(false);
    if (slot->profileLoaderImg != nullptr) slot->profileLoaderImg->object().setActive(false);
    if (slot->profileLoader != nullptr) slot->profileLoader->setEnabled(false);
    if (slot->profilePic != nullptr) slot->profilePic->object().setActive(false);
    // Waiting starts last, after the reset and with loader and picture put away; then the search
    // ends, so one leave frees one slot.
    slot->WaitingAnimation(true);
    return;
  }
}

}  // namespace Quelvar::Chowka_Bara
