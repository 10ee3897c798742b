/*
 * Shows the table's popups by growing them from scale zero, and takes the short-lived ones away by
 * fading their canvas group. The waiting message and the countdown stay up until HideToastMessage
 * is called; the others fade by themselves. Some popups keep their running sequence in a field so
 * that a later call can kill it, and the kill handler puts the popup back to its hidden state. The
 * plus50Points object serves both the bonus and the kill popup, and plus79Points both the home
 * bonus and the score difference.
 */
#include "duz_toast_message_manager.h"

#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

// Hidden means scale zero with alpha back at 1: a popup that has faded out would otherwise grow
// again while still invisible.
void reset(core::Object* popup, ui::CanvasGroup* group) {
  if (group != nullptr) group->setAlpha(1);
  if (popup != nullptr) popup->transform().setLocalScale({0, 0, 0});
}

}  // namespace

// Null only for a null object; a missing group is added on first use, so callers that have checked
// the object can dereference the result.
ui::CanvasGroup* DUZ_MARLO_TOLVI_ToastMessageManager::groupOf(core::Object* object) {
  if (object == nullptr) return nullptr;
  if (auto* group = object->getComponent<ui::CanvasGroup>()) return group;
  return object->addComponent<ui::CanvasGroup>();
}

// The sign comes from the flag alone, so points is a magnitude: (true, 50) gives "-50 POINTS" and
// (false, 79) gives "+79 POINTS".
std::string DUZ_MARLO_TOLVI_ToastMessageManager::PointsText(bool minus, int points) {
  return std::string(minus ? "-" : "+") + std::to_string(points) + " POINTS";
}

void DUZ_MARLO_TOLVI_ToastMessageManager::ShowToastMessage(ToastMessage toast) {
  switch (toast) {
    case ToastMessage::WAITFORPLAYER:
      ShowWaitForPlayerMessage();
      return;
    case ToastMessage::GAMESTARTCOUNTDOWN:
      if (gameStartCountDown != nullptr) gameStartCountDown->setActive(true);
      return;
    case ToastMessage::LASTMOVE: {
      if (lastMove == nullptr) return;
      ui::CanvasGroup* group = groupOf(lastMove);
      lastMove->setActive(true);
      // The scale runs on the transform and the fade on the group, so both targets are killed; a
      // fade left from an earlier show would otherwise dim the new one. The whole show takes 0.7 s
      // to grow, 1.3 s of waiting and 1 s to fade, 3 s in all.
      tween::killTarget(lastMove->transform());
      tween::killTarget(*group);
      reset(lastMove, group);
      tween::scale(lastMove->transform(), 1.0f, 0.7).setEase(tween::Ease::OutBack).onComplete([group] {
        ui::fade(*group, 0, 1).setEase(tween::Ease::Linear).setDelay(1.3);
      });
      return;
    }
    case ToastMessage::EXTRAMOVE: {
      // Killed before the reset and the new sequence, so the old kill handler cannot hide the
      // popup that is about to start. Ending the score difference as well takes that popup off the
      // screen.
      extraMoveSequence.kill();
      scoreDifferenceSequence.kill();
      if (extraMove == nullptr) return;
      ui::CanvasGroup* group = groupOf(extraMove);
      extraMove->setActive(true);
      reset(extraMove, group);
      // The kill handler captures this local copy and the group, not this, so it does not depend
      // on the manager's field.
      core::Object* popup = extraMove;
      extraMoveSequence = tween::sequence(*popup);
      // 0.1 s pause, 0.7 s growing, 0.5 s held and 1 s fading: 2.3 s in total.
      extraMoveSequence.appendInterval(0.1)
          .append(tween::scale(popup->transform(), 1.0f, 0.7).setEase(tween::Ease::OutBack))
          .appendInterval(0.5)
          .append(ui::fade(*group, 0, 1).setEase(tween::Ease::Linear))
          .onKill([popup, group] { reset(popup, group); });
      return;
    }
    case ToastMessage::PLUS79POINTS: {
      bonusHomePointSequence.kill();
      if (plus79Points == nullptr) return;
      ui::CanvasGroup* group = groupOf(plus79Points);
      plus79Points->setActive(true);
      reset(plus79Points, group);
      core::Object* popup = plus79Points;
      bonusHomePointSequence = tween::sequence(*popup);
      bonusHomePointSequence.append(tween::scale(popup->transform(), 1.0f, 0.7).setEase(tween::Ease::OutBack))
          .appendInterval(0.5)
          .append(ui::fade(*group, 0, 1).setEase(tween::Ease::Linear))
          .onKill([popup, group] { reset(popup, group); });
      return;
    }
  }
}

void DUZ_MARLO_TOLVI_ToastMessageManager::ShowWaitForPlayerMessage() {
  if (waitForPlayerMessage == nullptr) return;
  waitForPlayerMessage->setActive(true);
  core::Transform& place = waitForPlayerMessage->transform();
  // Stops a growth still running from an earlier call, so that only one tween drives the scale
  // from zero.
  tween::killTarget(place);
  place.setLocalScale({0, 0, 0});
  tween::scale(place, 1.0f, 0.75).setEase(tween::Ease::InOutBack);
}

// Other values do nothing here, because those popups fade out on their own.
void DUZ_MARLO_TOLVI_ToastMessageManager::HideToastMessage(ToastMessage toast) {
  if (toast == ToastMessage::GAMESTARTCOUNTDOWN && gameStartCountDown != nullptr) gameStartCountDown->setActive(false);
  if (toast == ToastMessage::WAITFORPLAYER && waitForPlayerMessage != nullptr) waitForPlayerMessage->setActive(false);
}

// isKilled selects the minus sign: (true, 50) shows "-50 POINTS". The popup grows for 0.7 s, waits
// 1 s and fades for 0.5 s.
void DUZ_MARLO_TOLVI_ToastMessageManager::ShowBonusPointsPopup(bool isKilled, int bonusPoint) {
  if (plus50Points == nullptr) return;
  if (plus50PointsText != nullptr) plus50PointsText->setText(PointsText(isKilled, bonusPoint));
  ui::CanvasGroup* group = groupOf(plus50Points);
  plus50Points->setActive(true);
  reset(plus50Points, group);
  tween::scale(plus50Points->transform(), 1.0f, 0.7).setEase(tween::Ease::OutBack).onComplete([group] {
    ui::fade(*group, 0, 0.5).setEase(tween::Ease::Linear).setDelay(1);
  });
}

// The popup must not be null; both callers check first. fadeDelay is the time at full size, so a
// value of 1 gives 0.7 + 1 + 0.5 = 2.2 s. The caller keeps the returned sequence so that it can be
// killed later.
tween::Sequence DUZ_MARLO_TOLVI_ToastMessageManager::PointSequence(core::Object* popup, double fadeDelay) {
  ui::CanvasGroup* group = groupOf(popup);
  popup->setActive(true);
  reset(popup, group);
  tween::Sequence sequence = tween::sequence(*popup);
  sequence.append(tween::scale(popup->transform(), 1.0f, 0.7).setEase(tween::Ease::OutBack))
      .appendInterval(fadeDelay)
      .append(ui::fade(*group, 0, 0.5).setEase(tween::Ease::Linear))
      .onKill([popup, group] { reset(popup, group); });
  return sequence;
}

void DUZ_MARLO_TOLVI_ToastMessageManager::ShowScoreDifference(int score, bool isMinus) {
  if (plus79Points == nullptr) return;
  if (plus79PointsText != nullptr) plus79PointsText->setText(PointsText(isMinus, score));
  // Kept in this field because the EXTRAMOVE toast kills it to clear the score popup.
  scoreDifferenceSequence = PointSequence(plus79Points, 1);
}

void DUZ_MARLO_TOLVI_ToastMessageManager::ShowKillPopup(int score, bool isMinus) {
  if (plus50Points == nullptr) return;
  if (plus50PointsText != nullptr) plus50PointsText->setText(PointsText(isMinus, score));
  killPopupSequence = PointSequence(plus50Points, 1);
}

}  // namespace DUZ_MARLO_TOLVI
