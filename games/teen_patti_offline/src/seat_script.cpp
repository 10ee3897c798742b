/*
 * Shows a seat's own view when its player is available and the invite otherwise, and logs clicks
 * on either.
 */
#include "seat_script.h"

#include "player.h"
#include "tolvi/core/log.h"

namespace OfflineTeenPatti {

void SeatScript::onWake() {
  if (player == nullptr) player = getComponent<Player>();
}

void SeatScript::onStart() {
  // A missing player counts as unavailable. The choice is made once, so a later change of
  // isPlayerAvailable does not switch the views.
  const bool available = player != nullptr && player->isPlayerAvailable;
  if (playerseat != nullptr) playerseat->setActive(available);
  if (invite != nullptr) invite->setActive(!available);
  if (freeSeat != nullptr) freeSeat->setActive(false);
}

void SeatScript::onseatClick() {
  tolvi::core::logInfo("Seat Clicked Player ID =  " + (player != nullptr ? player->playerID : std::string()));
}

void SeatScript::InviteClick() {
  tolvi::core::logInfo("Invite Clicked Player ID =  " + (player != nullptr ? player->playerID : std::string()));
}

}  // namespace OfflineTeenPatti
