/*
 * Drives the rematch button of the result screen through its states: open, requested, accepted or
 * lapsed. StartDisableRematchTimer arms a countdown that onUpdate advances, and both a lapse and
 * an acceptance end in RematchTimerOver, which shuts the button and stops the spinner. A click
 * changes the look first and then sends the request. The stack manager's reset event brings the
 * idle look back for the next round.
 */
#include "tcp_results_screen_rematch.h"

#include "result_screen_viewer.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_manager.h"
#include "tcp_socket_event_receiver.h"
#include "tcp_stack_manager.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

namespace core = tolvi::core;

void TCP_ResultsScreenRematch::onStart() {
  // Leaving before joining keeps a single subscription even if start runs more than once;
  // otherwise one reset would run the handler twice.
  TCP_StackManager::action_OnReset().leave(this);
  TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); });
}

void TCP_ResultsScreenRematch::onDestroy() {
  TCP_StackManager::action_OnReset().leave(this);
  spin_.kill();
}

tolvi::ui::Text* TCP_ResultsScreenRematch::RematchAmmount() const { return text_RematchAmmount.get(); }

void TCP_ResultsScreenRematch::onUpdate(const core::FrameTime& time) {
  if (!windowRunning_) return;
  windowElapsed_ += time.deltaGame;
  // The comparison is strict, so a window whose elapsed time exactly equals its total still runs
  // until a later frame adds time.
  if (windowElapsed_ <= windowTotal_) return;
  windowRunning_ = false;
  if (!windowAlreadyOver_) OnTimerCompleted();
}

// The window is stored as elapsed time, so it can resume midway: a total of 10 with 4 remaining
// starts at 6 and lapses once a little over 4 more seconds of game time have passed. With the last
// argument true the window still runs out, but silently, without OnTimerCompleted and its callout.
void TCP_ResultsScreenRematch::StartDisableRematchTimer(float totalTime, float remainingTotalTime,
                                                        bool canCallActionCompleteOnReconnectionTimeZero) {
  windowTotal_ = totalTime;
  windowElapsed_ = static_cast<double>(totalTime) - remainingTotalTime;
  windowAlreadyOver_ = canCallActionCompleteOnReconnectionTimeZero;
  windowRunning_ = true;
}

void TCP_ResultsScreenRematch::OnTimerCompleted() {
  ShouldShowRematchButtonInfo(false);
  showCallout("OPPONENT UNAVAILABLE");
  RematchTimerOver();
}

// Clearing windowRunning_ here matters when the opponent accepts early: onUpdate then cannot lapse
// later and replace the acceptance callout.
void TCP_ResultsScreenRematch::RematchTimerOver() {
  windowRunning_ = false;
  RematchBtnInteractableOrNot(false);
  StopLoadingAnimation();
}

void TCP_ResultsScreenRematch::showCallout(const std::string& text) {
  callout = text;
  calloutShown = true;
  if (auto* t = text_GenralCalloutMsg.get()) {
    t->setText(text);
    t->object().setActive(true);
  }
}

void TCP_ResultsScreenRematch::RematchBtnActiveOrNot(bool value) {
  buttonShown = value;
  if (auto* b = button_Rematch.get()) {
    b->object().setActive(value);
    // Showing the button also makes it clickable again, undoing an earlier lapse or click. Hiding
    // leaves that setting as it was.
    if (value) b->setInteractable(true);
  }
}

void TCP_ResultsScreenRematch::RematchBtnInteractableOrNot(bool value) {
  if (auto* b = button_Rematch.get()) b->setInteractable(value);
}

void TCP_ResultsScreenRematch::SetStringInRematchBtn(const std::string& text) {
  if (auto* t = text_RematchBtn.get()) {
    t->object().setActive(true);
    t->setText(text);
  }
}

void TCP_ResultsScreenRematch::ShouldShowRematchButtonInfo(bool value) {
  infoShown = value;
  if (auto* t = text_RematchBtn.get()) t->object().setActive(value);
  if (auto* t = text_RematchAmmount.get()) t->object().setActive(value);
  if (auto* o = m_CurrancySymbol.get()) o->setActive(value);
}

void TCP_ResultsScreenRematch::ChangeRematchBtnImage(bool isClicked) {
  clickedLook = isClicked;
  if (auto* i = rematchButtonImage.get()) {
    const auto& sprite = isClicked ? rematchButtonClikcedImage : rematchNormalButtonImage;
    // Without a sprite for the wanted state the current picture stays, though clickedLook has
    // already changed.
    if (sprite) i->setSprite(sprite);
  }
}

// Splits the rotation vector into an axis and a speed: (0, 0, -360) has length 360, giving the
// axis (0, 0, -1) and 360 degrees. A zero vector returns early, as it would divide by zero, and
// leaves the icon visible but still. The old spin is killed first so that two tweens never turn
// the same icon.
void TCP_ResultsScreenRematch::StartLoadingAnimation() {
  auto* icon = m_LoadingImageRect.get();
  if (!icon) return;
  icon->setActive(true);
  spin_.kill();
  const float degrees = rotation.length();
  if (degrees == 0) return;
  spin_ = tolvi::tween::spin(icon->transform(), {rotation.x / degrees, rotation.y / degrees, rotation.z / degrees}, degrees);
}

void TCP_ResultsScreenRematch::StopLoadingAnimation() {
  spin_.kill();
  if (auto* icon = m_LoadingImageRect.get()) icon->setActive(false);
}

void TCP_ResultsScreenRematch::RematchClickedThingsToDo() {
  ChangeRematchBtnImage(true);
  RematchBtnInteractableOrNot(false);
  ShouldShowRematchButtonInfo(false);
  showCallout("REQUESTED");
  StartLoadingAnimation();
}

void TCP_ResultsScreenRematch::OnClick_RematchBtn() {
  RematchClickedThingsToDo();
  auto* connection = TCP_SocketConnection::instance();
  if (!connection) return;
  connection->SendDataToSocket(TCP_SocketEventManager::Empty(), [this](const std::string& ack) { Ack_ResultScreenRematch(ack); },
                               Enum_CustomEvents::REMATCH);
}

void TCP_ResultsScreenRematch::Ack_ResultScreenRematch(const std::string& ack) {
  core::logInfo("TCP_ResultsScreenRematch || Ack_ResultScreenRematch || " + ack.substr(0, 400));
  if (TCP_SocketEventReceiver::CheckFailureEvent(ack)) ChangeRematchBtnImage(false);
}

void TCP_ResultsScreenRematch::ReceiveDataFromServerEnd(std::string_view text) {
  core::logInfo("TCP_ResultsScreenRematch || REMATCH_ACCEPTED || " + std::string(text.substr(0, 400)));
  showCallout("ACCEPTED");
  ShouldShowRematchButtonInfo(false);
  RematchTimerOver();
  if (auto* screen = ResultScreenViewer::instance()) screen->StopStartBattleTimer();
}

void TCP_ResultsScreenRematch::GetRematchDataFromServer(std::string_view) {
  if (auto* screen = ResultScreenViewer::instance()) screen->OnClickCancleButton();
}

void TCP_ResultsScreenRematch::ResetDataOnRound() {
  // Stopping the window comes with the reset so that a countdown from the finished round cannot
  // shut the button in the new one. The clickable state is not touched here;
  // RematchBtnActiveOrNot(true) restores it.
  windowRunning_ = false;
  StopLoadingAnimation();
  ChangeRematchBtnImage(false);
  ShouldShowRematchButtonInfo(true);
  calloutShown = false;
  callout.clear();
  if (auto* t = text_GenralCalloutMsg.get()) t->object().setActive(false);
}

}  // namespace TeenPatti
