/*
 * Runs a seat's turn countdown and draws it as a ring fill, a turning glow and an alert colour.
 * StartTimer loads the times, onUpdate consumes them frame by frame, and timeOut or
 * ResetPlayerTurnTimer ends the run. The rings are tied together by the stack manager's turn reset
 * action, so starting one clears the others.
 */
#include "tcp_player_turn_ring.h"

#include "tcp_ftue.h"
#include "tcp_stack_manager.h"
#include "tcp_user_turn_management.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/image.h"

namespace TeenPatti {

namespace core = tolvi::core;

void TCP_PlayerTurnRing::onWake() { show(false); }

void TCP_PlayerTurnRing::onStart() {
  TCP_StackManager::action_OnReset().join(this, [this] { ResetPlayerTurnTimer(); });
  // This action belongs to the stack manager instance, so the ring joins it only if the manager
  // exists by now.
  if (auto* stack = TCP_StackManager::instance()) stack->action_ResetPlayerTurn.join(this, [this] { ResetPlayerTurnTimer(); });
}

void TCP_PlayerTurnRing::onDestroy() {
  TCP_StackManager::action_OnReset().leave(this);
  if (auto* stack = TCP_StackManager::instance()) stack->action_ResetPlayerTurn.leave(this);
  startCountDown = false;
}

void TCP_PlayerTurnRing::show(bool on) {
  shown = on;
  object().transform().setLocalScale(on ? core::Vec3{1, 1, 1} : core::Vec3{0, 0, 0});
  if (auto* shadow = image_BlinkingShadow.get()) shadow->setEnabled(on);
}

// 0 is the normal look and 1 the alert; other values would read past the two-entry colour arrays.
void TCP_PlayerTurnRing::look(int which) {
  if (auto* ring = image_UserTurnRing.get()) ring->setColor(ringColor[which]);
  if (auto* shadow = image_BlinkingShadow.get()) shadow->setColor(image_BlinkingShadowColor[which]);
}

void TCP_PlayerTurnRing::StartTimer(float remainingTime, float total) {
  // Must come first: this ring has joined the action too, and a later call would wipe the values
  // set below. The reset also clears `isMineTurn`, so an own turn has to be marked after
  // StartTimer.
  if (auto* stack = TCP_StackManager::instance()) stack->action_ResetPlayerTurn.call();
  show(true);
  fill = 1;
  totalTime = total;
  currentCountDownTimer = remainingTime;
  // Held by this ring's own `isFTUE` field, which is separate from the tutorial query below.
  startCountDown = !isFTUE;
  if (TCP_FTUE::isFTUE()) {
    if (auto* ftue = TCP_FTUE::instance()) ftue->ShowFTUEMsgPanel(2, true, true);
  }
  if (auto* ring = image_UserTurnRing.get()) ring->setFillAmount(1);
}

void TCP_PlayerTurnRing::onUpdate(const core::FrameTime& time) {
  if (!startCountDown) return;
  currentCountDownTimer -= static_cast<float>(time.deltaGame);
  // Tests the previous frame's fill. With a total of 20, a frame ending at 4.9 left gives 0.245
  // and a glow angle of 88.2; the alert look follows on the next frame.
  if (!isTimerBelowLimits && fill <= 0.25f) {
    isTimerBelowLimits = true;
    look(1);
  }
  if (currentCountDownTimer > 0) {
    fill = totalTime > 0 ? currentCountDownTimer / totalTime : 0;
    // Guards against a remaining time longer than the total.
    if (fill > 1) fill = 1;
    glowAngle = fill * 360;
    if (auto* ring = image_UserTurnRing.get()) ring->setFillAmount(fill);
    if (auto* glow = glowBlinkRotater.get()) glow->transform().setLocalEulerAngles({0, 0, glowAngle});
    return;
  }
  timeOut();
}

void TCP_PlayerTurnRing::timeOut() {
  if (auto* turns = TCP_UserTurnManagement::instance()) turns->OnOwnTimeOut();
  startCountDown = false;
  totalTime = currentCountDownTimer = 0;
  glowAngle = 0;
  if (auto* glow = glowBlinkRotater.get()) glow->transform().setLocalEulerAngles({0, 0, 0});
  show(false);
}

void TCP_PlayerTurnRing::ResetPlayerTurnTimer() {
  show(false);
  if (auto* turns = TCP_UserTurnManagement::instance()) turns->isMineTurn = false;
  fill = 1;
  glowAngle = 0;
  if (auto* glow = glowBlinkRotater.get()) glow->transform().setLocalEulerAngles({0, 0, 0});
  isTimerBelowLimits = startCountDown = false;
  totalTime = currentCountDownTimer = 0;
  look(0);
  if (auto* ring = image_UserTurnRing.get()) ring->setFillAmount(1);
}

}  // namespace TeenPatti
