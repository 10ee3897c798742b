/*
 * Fills the profile panel from the seat whose info button was tapped, skipping text fields that
 * are not wired, and then shows it.
 */
#include "player_info.h"

#include "player.h"
#include "staticlass.h"
#include "tolvi/core/format.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;

void PlayerInfo::OninfoClick(Player* seat) {
  player = seat;
  // A null seat is still recorded, but the panel keeps its old contents and visibility.
  if (seat == nullptr) return;
  if (playerName != nullptr) playerName->setText(seat->playerName);
  if (Coin != nullptr) Coin->setText(Staticlass::GetString(seat->coin()));
  if (Level != nullptr) Level->setText(core::formatGeneral(seat->level()));
  if (frd != nullptr) frd->setText(core::formatGeneral(seat->Friend()));
  if (chiplost != nullptr) chiplost->setText(Staticlass::GetString(seat->chiplost()));
  if (handwon != nullptr) handwon->setText(core::formatGeneral(seat->handWon()) + "/10");
  if (DP != nullptr && seat->ProfileSprite) DP->setSprite(seat->ProfileSprite);
  object().setActive(true);
}

}  // namespace OfflineTeenPatti
