/*
 * Counts every toast request and slides the waiting toast along its local x. Showing and hiding
 * both kill the running tween first, so two slides never pull on x together.
 */
#include "ludo_number_tost_message.h"

#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace LudoClassic {

namespace tween = tolvi::tween;

void LudoNumberTostMessage::ShowToastMessages(ToastMessage kind) {
  ++toastCount;
  if (kind != ToastMessage::WAITFORPLAYER || WaitingForPlayerMessage == nullptr) return;
  WaitingForPlayerMessage->setActive(true);
  tween::killTarget(tween::TweenTarget(WaitingForPlayerMessage->transform()));
  tween::localMoveX(WaitingForPlayerMessage->transform(), kShownX, kSlideTime).setEase(tween::Ease::InOutBack);
}

void LudoNumberTostMessage::HideWaitForPlayerToast(bool immediately) {
  if (WaitingForPlayerMessage == nullptr) return;
  // The slide out is started after an immediate hide too, to bring x back to kHiddenX for the next
  // showing.
  if (immediately) WaitingForPlayerMessage->setActive(false);
  tween::killTarget(tween::TweenTarget(WaitingForPlayerMessage->transform()));
  tween::localMoveX(WaitingForPlayerMessage->transform(), kHiddenX, kSlideTime).setDelay(kHideDelay);
}

}  // namespace LudoClassic
