/*
 * Drives the battle result screen from a RESULT_SCREEN message to a restarted battle or an exit
 * from the table. The message fills seats, texts and badges and arms two separate clocks: a
 * per-frame countdown shown as the button's fill, and a routine that leaves the table. The
 * countdown's end and a press on the button meet in one send, and its acknowledgement either gives
 * the button back or fires the stack manager's reset. This object joins that reset at start, and
 * its handler closes the screen and stops both clocks.
 */
#include "result_screen_viewer.h"

#include <algorithm>

#include "tcp_game_play_ui.h"
#include "tcp_generic_strings.h"
#include "tcp_mono_extension.h"
#include "tcp_on_player_left.h"
#include "tcp_player_info_list.h"
#include "tcp_rejoin_manager.h"
#include "tcp_results_screen_rematch.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_manager.h"
#include "tcp_socket_event_receiver.h"
#include "tcp_stack_manager.h"
#include "tcp_utils.h"
#include "tolvi/core/format.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

namespace core = tolvi::core;

namespace {
constexpr const char* kPrefix = "ResultScreenViewer || ";

void setText(const core::Ref<tolvi::ui::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->setText(value);
}
std::string n2(double amount) { return core::formatGrouped(amount, 2); }
std::string money(double amount) { return TCP_GenericStrings::InOrUsMoneySign + " " + n2(amount); }

void send(Enum_CustomEvents event, TCP_SocketConnection::OnCallBack callback) {
  // Without a connection nothing is sent and the callback is dropped, so no acknowledgement
  // handler runs.
  if (auto* connection = TCP_SocketConnection::instance()) connection->SendDataToSocket(TCP_SocketEventManager::Empty(), std::move(callback), event);
}
}  // namespace

void ResultScreenViewer::onStart() {
  // Leaving before joining keeps this object from being registered twice.
  TCP_StackManager::action_OnReset().leave(this);
  TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); });
}

void ResultScreenViewer::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void ResultScreenViewer::ReceiveDataFromServerEnd(std::string_view text) {
  auto parsed = TCP_Utils::ConvertStringToModelClass<TCP_ResultSrceen>(text, "ResultScreenViewer || RESULT_SCREEN");
  if (!parsed) return;
  // Without its countdown the screen could only leave the table ten seconds later.
  if (!parsed->timerInfo) {
    core::logError(std::string(kPrefix) + "RESULT_SCREEN has no timerInfo: dropped");
    return;
  }
  // State changes only from here on: a message that fails either check above leaves the earlier
  // result, its timers and the open flag as they were.
  SetResultScreen(true);
  result = *parsed;
  const TCP_ResultSrceen& r = result;
  if (auto* popup = popup_ResultScreen.get()) popup->FadeInAnim();
  const TimerInfo timer = r.timerInfo.value_or(TimerInfo{});
  // A newer screen's exit timer replaces the earlier one, which would leave before this one's end.
  stopRoutine(exitTimer_);
  // The wait is built on totalTime, not on the time left: a totalTime of 15 with 5 left still
  // gives 25 seconds.
  exitTimer_ = TCP_MonoExtension::TimerWait(*this, timer.totalTime + kExitAfterCountdown, [] {
    core::logInfo(std::string(kPrefix) + "the exit timer: leaving");
    if (auto* leave = TCP_OnPlayerLeft::instance()) leave->OnClick_LeavedButton();
  });
  StartAutoRematch(timer.totalTime, timer.time, timer.time <= 0);

  if (auto* rematch = TCP_ResultsScreenRematch::instance()) {
    rematch->RematchBtnActiveOrNot(r.reMatchAllowed);
    rematch->SetStringInRematchBtn(r.reMatchButtonText);
    if (r.reMatchAccepted) rematch->RematchClickedThingsToDo();
    const TimerInfo window = r.reMatchTimer.value_or(TimerInfo{});
    rematch->StartDisableRematchTimer(window.totalTime, window.time, false);
  }
  setText(text_PlayerTotalWinning, n2(r.winAmount));
  fillSeat(0, r.winner);
  fillSeat(1, r.losser);
  setText(text_playerDisconnectReason, r.resultReason);
  setText(text_TolviWallet, money(r.tolviWallet));
  setText(text_StartNewBattleBtn, n2(r.buttonAmount));
  if (auto* rematch = TCP_ResultsScreenRematch::instance()) {
    if (auto* t = rematch->RematchAmmount()) t->setText(n2(r.buttonAmount));
  }
  auto* seats = TCP_PlayerInfoList::instance();
  const bool won = seats && r.winner && seats->IsOwnPlayerID(r.winner->entityId);
  // Exactly one badge shows. A missing winner or seat list counts as not won, so the second badge
  // appears then.
  badgeShown = {won, !won};
  for (int i = 0; i < 2; ++i) {
    if (auto* o = winOrLoseBadgeObj[i].get()) o->setActive(badgeShown[i]);
  }
  // Sending a restart turns this button off, so each new result has to turn it on again.
  if (auto* b = button_RestartGame.get()) b->setInteractable(true);
}

void ResultScreenViewer::fillSeat(int index, const std::optional<ResultScreenWinner>& who) {
  const ResultScreenWinner w = who.value_or(ResultScreenWinner{});
  setText(text_playerName[index], w.name);
  setText(text_playerAmount[index], money(w.availableChips));
  auto* seats = TCP_PlayerInfoList::instance();
  // An empty id, as from a missing winner or loser, skips the lookup and ends in the logged branch
  // below.
  TCP_PlayerProfileData* seat = seats && !w.entityId.empty() ? seats->GetPlayerData(w.entityId) : nullptr;
  if (!seat) {
    core::logError(std::string(kPrefix) + "no seat for " + w.entityId.substr(0, 80) + ": its picture and chips stay");
    return;
  }
  seats->SetPlayerAvailableChips(w.availableChips, *seat);
  auto* shown = seat->profileImage.get();
  // Only a picture the seat has really loaded is copied. With the default avatar or no sprite, the
  // seat is given the URL instead and this screen's picture keeps its sprite.
  if (shown && !seat->defaultAvatarShown && shown->sprite()) {
    if (auto* picture = player_ProfileImage[index].get()) picture->setSprite(shown->sprite());
  } else {
    seat->SetPlayerProfile(w.avtarUrl);
  }
}

void ResultScreenViewer::StartAutoRematch(float totalTime, float remainingTotalTime, bool canCallActionCompleteOnReconnectionTimeZero) {
  stopCountdown();
  if (remainingTotalTime <= 0) setCancel(false);
  total_ = totalTime;
  // The message gives the time left, while the fill needs the time gone: a total of 20 with 15
  // left starts at 5, a fill of 0.25.
  elapsed_ = static_cast<double>(totalTime) - remainingTotalTime;
  countdownAlreadyOver_ = canCallActionCompleteOnReconnectionTimeZero;
  countdownRunning_ = true;
  setFill(total_ > 0 ? static_cast<float>(elapsed_ / total_) : 1);
}

void ResultScreenViewer::onUpdate(const core::FrameTime& time) {
  if (!countdownRunning_) return;
  elapsed_ += time.deltaGame;
  if (elapsed_ <= total_) {
    setFill(static_cast<float>(elapsed_ / total_));
    return;
  }
  setFill(1);
  // Cleared before the completion call, so the end is handled once and later frames return at the
  // top.
  countdownRunning_ = false;
  // A countdown that was over on arrival still passes through here to fill the button, but the
  // flag keeps it from sending RESTART_GAME.
  if (!countdownAlreadyOver_) OnTimerCompleted();
}

void ResultScreenViewer::OnTimerCompleted() {
  // The exit timer has to stop too, or it could leave the table while the restart is still being
  // answered.
  stopAll();
  SendEventStartAutoMatch();
}

void ResultScreenViewer::SendEventStartAutoMatch() {
  // The cancel and the restart button are both taken away before the request goes out, so neither
  // can be pressed while it is pending. The loading animation started here runs until
  // Ack_RestartGame ends it.
  setCancel(false);
  if (auto* b = button_RestartGame.get()) b->setInteractable(false);
  if (auto* hud = TCP_GamePlayUI::instance()) hud->Animation_Loading(true);
  if (auto* rematch = TCP_ResultsScreenRematch::instance()) rematch->RematchTimerOver();
  send(Enum_CustomEvents::RESTART_GAME, [this](const std::string& ack) { Ack_RestartGame(ack); });
}

void ResultScreenViewer::OnClickAutoRestartButton() {
  if (auto* rematch = TCP_ResultsScreenRematch::instance()) rematch->RematchBtnInteractableOrNot(false);
  // A countdown left running would reach its end and send RESTART_GAME a second time.
  stopCountdown();
  setFill(1);
  SendEventStartAutoMatch();
}

void ResultScreenViewer::OnClickCancleButton() {
  // Stopping the countdown keeps the automatic RESTART_GAME from following a cancelled battle.
  stopCountdown();
  setFill(1);
  setCancel(false);
  send(Enum_CustomEvents::CANCEL_BATTLE, [](const std::string& ack) {
    core::logInfo(std::string(kPrefix) + "CANCEL_BATTLE ack || " + ack.substr(0, 200));
  });
}

void ResultScreenViewer::OnClickExitFromResultScreen() {
  if (auto* leave = TCP_OnPlayerLeft::instance()) leave->OnClickExitFromResulScreen();
}

void ResultScreenViewer::Ack_RestartGame(std::string_view text) {
  // Ends the loading animation before any check, so a refused or unreadable answer does not leave
  // it on the screen.
  if (auto* hud = TCP_GamePlayUI::instance()) hud->Animation_Loading(false);
  if (TCP_SocketEventReceiver::CheckFailureEvent(text)) {
    if (auto* b = button_RestartGame.get()) b->setInteractable(true);
    return;
  }
  // Only a snapshot may clear the table: anything else would leave it empty.
  auto snapshot = tolvi::json::read<TCP_SelectChipsSlider_Model>(text);
  if (!snapshot.ok() || !snapshot.value().data) {
    core::logError(std::string(kPrefix) + "Ack_RestartGame || the answer is no snapshot: the table stays");
    if (auto* b = button_RestartGame.get()) b->setInteractable(true);
    return;
  }
  // The reset has to come before the snapshot is handed on; in the other order it would clear what
  // the snapshot had just set up.
  TCP_StackManager::FireReset(false);
  if (auto* rejoin = TCP_RejoinManager::instance()) rejoin->isPlayerMinMax = false;
  if (auto* receiver = TCP_SocketEventReceiver::instance()) receiver->ReceiveDataFromServerEnd("SELECT_AVAILABLE_CHIP", text, false);
}

void ResultScreenViewer::StopStartBattleTimer() {
  // This is the full round reset, so besides the countdown it ends the exit timer and fades the
  // screen out.
  ResetDataOnRound();
  if (auto* b = button_RestartGame.get()) b->setInteractable(false);
}

void ResultScreenViewer::SetResultScreen(bool value) {
  isResultScreenOpened = value;
  core::logInfo(std::string(kPrefix) + "isResultScreenOpened || " + (value ? "True" : "False"));
}

void ResultScreenViewer::RequestForResultScreen() {
  send(Enum_CustomEvents::RESULT_SCREEN, [this](const std::string& ack) {
    // Only the open flag follows from this acknowledgement; the screen's content is filled by
    // ReceiveDataFromServerEnd.
    if (!TCP_SocketEventReceiver::CheckFailureEvent(ack)) SetResultScreen(true);
  });
}

void ResultScreenViewer::stopAll() {
  stopCountdown();
  stopRoutine(exitTimer_);
}

void ResultScreenViewer::setFill(float value) {
  // The clamp covers a message with more time left than its total: 12 left of 10 gives elapsed_ -2
  // and a ratio of -0.2, shown as 0.
  fill = std::clamp(value, 0.0f, 1.0f);
  if (auto* i = m_RematchButtonImage.get()) i->setFillAmount(fill);
}

void ResultScreenViewer::setCancel(bool shown) {
  cancelShown = shown;
  if (auto* o = cancelBtnObj.get()) o->setActive(shown);
}

void ResultScreenViewer::ResetDataOnRound() {
  // Restores the cancel for the next result, since a restart, a cancel or an expired countdown
  // hides it.
  setCancel(true);
  SetResultScreen(false);
  stopAll();
  auto* popup = popup_ResultScreen.get();
  if (!popup) {
    clear();
    return;
  }
  auto watch = this->watch();
  // The texts are emptied in the fade's callback so they do not vanish from a screen still in
  // view. The object may be destroyed before that, so the watch is tested before `this` is used.
  popup->FadeOutAnim([this, watch] {
    if (watch.alive()) clear();
  });
}

void ResultScreenViewer::clear() {
  badgeShown = {false, false};
  for (int i = 0; i < 2; ++i) {
    if (auto* o = winOrLoseBadgeObj[i].get()) o->setActive(false);
    setText(text_playerName[i], "");
    setText(text_playerAmount[i], "");
  }
  setText(text_playerDisconnectReason, "");
  setText(text_TolviWallet, "");
  setText(text_StartNewBattleBtn, "");
  setFill(0);
}

}  // namespace TeenPatti
