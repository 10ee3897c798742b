/*
 * Fills and clears one player slot, skipping widgets that are not set. The name text doubles as
 * the occupied flag: a slot is free while it is blank, so a player set with an empty name still
 * leaves the slot free.
 */
#include "chowka_mm_player_details.h"

#include "chowka_ui_manager.h"

namespace Quelvar::Chowka_Bara {

void MMPlayerDetails::WaitingAnimation(bool on) {
  if (animation != nullptr) animation->setActive(on);
  if (animator != nullptr) animator->setEnabled(on);
}

bool MMPlayerDetails::empty() const { return playerNameText == nullptr || playerNameText->text().empty(); }

void MMPlayerDetails::PlayerDetailsSet(const std::string& playerName, bool, const std::string& profileURL, int seatIndex) {
  WaitingAnimation(false);
  sI = seatIndex;
  if (profilePic != nullptr) profilePic->object().setActive(true);
  // A slot filled while hidden gets its name and seat but no picture request.
  if (object().activeInHierarchy()) {
    if (UIManager* shell = UIManager::instance()) shell->GetTexture(profilePic, profileURL, profileLoader, profileLoaderImg);
  }
  if (playerNameText != nullptr) playerNameText->setText(playerName);
}

void MMPlayerDetails::PlayerReset(bool isStop) {
  if (profilePic != nullptr) {
    profilePic->setSprite(defaultSprite);
    profilePic->setColor(tolvi::core::Color::white());
  }
  if (playerNameText != nullptr) playerNameText->setText("");
  stopAllRoutines();
  cancelAll();
  if (isStop) WaitingAnimation(false);
}

}  // namespace Quelvar::Chowka_Bara
