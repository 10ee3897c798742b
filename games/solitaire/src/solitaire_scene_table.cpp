/*
 * Drives the solitaire table's screens: incoming calls change labels, panels, buttons and sounds,
 * and button presses become JSON requests on the socket. Card work is passed on to the board,
 * while the ids and remaining seconds live in the shared game manager, which is looked up afresh
 * on use. Timing runs in two ways: repeating ticks registered by name in onWake, and coroutines
 * held in handles so that a newer one can replace an older one. onWake must run before a tick is
 * scheduled by name. ResetGame clears the table between matches, and ResetScreens separately ends
 * the start countdown.
 */
#include "solitaire_scene_table.h"

#include <algorithm>
#include <cstdio>

#include "solitaire_audio_manager.h"
#include "solitaire_board.h"
#include "solitaire_card_move_maker.h"
#include "solitaire_clock_ticks.h"
#include "solitaire_panel_animation.h"
#include "solitaire_request_records.h"
#include "solitaire_reset.h"
#include "solitaire_socket_connection.h"
#include "solitaire_socket_event_handler.h"
#include "solitaire_socket_event_manager.h"
#include "solitaire_winners_plan.h"
#include "solitarire_game_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/device/device.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/tweens.h"
#include "tolvi/ui/ui_system.h"
#include "tolvi/ui/widgets.h"

namespace Solitaire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;
using core::Object;

namespace {

SolitarireGameManager* gm() { return SolitarireGameManager::instance(); }

// A view that was not wired up is skipped, so callers here and below can pass their view pointers
// without a check of their own.
void show(Object* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}
// Looks at the whole hierarchy, so a panel that is active itself but sits under a hidden parent
// counts as not showing.
bool showing(const Object* object) { return object != nullptr && object->activeInHierarchy(); }
void text(ui::Text* label, const std::string& value) {
  if (label != nullptr) label->setText(value, true);
}
void interactable(ui::Button* button, bool on) {
  if (button != nullptr) button->setInteractable(on);
}
// Without a connection instance the message is dropped, with no queue and no report to the caller.
void send(const std::string& json, std::string_view event) {
  if (auto* connection = SolitaireSocketConnection::instance()) connection->DataSentToSocket(json, event);
}

// Both arguments are taken by value so that they live in the coroutine's own frame across the
// wait. Stopping the routine before the time is up means fn never runs, which is what the undo
// wait and ResetGame rely on.
core::Routine after(double seconds, std::function<void()> fn) {
  co_await core::wait::seconds(seconds);
  fn();
}

}  // namespace

// Ties each tick name to its method. callRepeating and cancel refer to ticks by these same
// strings, so a name changed here must change at each of those calls too. Only the frame-rate tick
// starts at once, after 0.1 s and then each second; the others wait for the method that needs
// them.
void SolitaireSceneTable::onWake() {
  registerOperation("UpdateTime", [this] { clockTick(); });
  registerOperation("CountDownTick", [this] { countDownTick(); });
  registerOperation("WaitingTick", [this] { waitingTick(); });
  registerOperation("BonusTick", [this] { bonusTick(); });
  registerOperation("FpsTick", [this] { fpsTick(); });
  registerOperation("SpinTick", [this] { spinTick(); });
  callRepeating("FpsTick", 0.1, 1);
  if (auto* manager = gm()) {
    if (auto* device = tolvi::device::Device::current()) {
      const std::string& id = device->uniqueId();
      // The player's name is the last four characters of the device id: "ab12cd34" gives "cd34",
      // and an id of four characters or fewer is used whole.
      manager->userName = id.size() > 4 ? id.substr(id.size() - 4) : id;
    }
  }
}

void SolitaireSceneTable::fpsTick() {
  // The frame time is zero until the first update, so the check avoids a division by zero. The
  // result is cut to a whole number: 0.016 s gives 62.
  if (lastFrameSeconds > 0) text(views.fpsTxt, std::to_string(static_cast<int>(1.0 / lastFrameSeconds)));
}

void SolitaireSceneTable::onUpdate(const core::FrameTime& time) {
  // Stored before the early returns, so the frame rate stays current when there is no UI system or
  // no back press.
  lastFrameSeconds = time.deltaReal;
  auto* system = ui::UiSystem::currentOrNull();
  if (system == nullptr || !system->input().backPressed()) return;
  // The back key does nothing during the start countdown or while the no-internet panel is up.
  // Otherwise it toggles the exit popup: it closes an open one and opens a closed one through
  // FinishButton.
  if (showing(views.gameStartScreen) || showing(views.internetPanel)) return;
  if (showing(views.exitPopup)) {
    ExitPopupClose();
  } else {
    FinishButton();
  }
}

// ---------------------------------------------------------------- controls

void SolitaireSceneTable::OpenStockCardRequest() {
  if (board) board->OpenStockCardRequest();
}

// Blocks touches with the second blocker, sends the undo, then gives the answer 0.3 s to arrive.
// If StopUndoWait is not called in that time, the reconnection overlay appears.
void SolitaireSceneTable::MakeUndoMove() {
  auto* manager = gm();
  if (manager == nullptr) return;
  FakePanelOnOff(true, 0);
  UndoRequest request;
  request.data.tableId = manager->tableId;
  request.data.userId = manager->myUserId;
  send(tolvi::json::write(request), "UNDO_CARD");
  // The handle holds one wait only. Without this stop, a second undo would overwrite it and
  // StopUndoWait could no longer reach the first timer, whose overlay would still appear.
  stopRoutine(reconnectionCoroutine);
  reconnectionCoroutine = startRoutine(after(0.3, [this] { SetReconnectionScreen(true); }));
}

void SolitaireSceneTable::StopUndoWait() { stopRoutine(reconnectionCoroutine); }

void SolitaireSceneTable::AllCardOpenReqButton() {
  auto* manager = gm();
  if (manager == nullptr) return;
  AutoPlayRequest request;
  request.data.userId = manager->myUserId;
  request.data.tableId = manager->tableId;
  // The blocker goes up before the request leaves and is not lowered here; SetFakePanel(false) or
  // ResetGame has to take it down.
  SetFakePanel(true);
  send(tolvi::json::write(request), "AUTO_PLAY_BUTTON");
}

// Serves the finish button and the back key alike. It does nothing over the result screen, and it
// closes the settings panel first so that the two do not overlap.
void SolitaireSceneTable::FinishButton() {
  if (showing(views.scoreBoardPanel)) return;
  show(views.settingsPanel, false);
  show(views.exitPopup, true);
  popIn(exitContent());
}

core::Object* SolitaireSceneTable::exitContent() const {
  return views.exitPopup != nullptr ? views.exitPopup->findChild("Content") : nullptr;
}

void SolitaireSceneTable::ExitPopupClose() {
  // The callback runs after this method has returned, so it holds Refs, which can be tested for
  // objects destroyed in the meantime; raw pointers could not.
  core::Ref<core::Object> popup(views.exitPopup);
  core::Ref<core::Object> content(exitContent());
  growTo(content.get(), 0.01, [popup, content] {
    if (popup) popup->setActive(false);
    if (content) shrinkAway(content.get(), 0.1, {});
  });
}

void SolitaireSceneTable::ExitPanelClose() {
  core::Ref<core::Object> popup(views.exitPopup);
  core::Ref<core::Object> game(views.mainGamePanel);
  shrinkAway(exitContent(), 0.1, [popup, game] {
    if (popup) popup->setActive(false);
    if (game) game->setActive(true);
  });
}

void SolitaireSceneTable::LeaveTable() {
  show(views.exitPopup, false);
  auto* manager = gm();
  if (manager == nullptr) return;
  // When isExitOnPopup is set, leaving goes straight to the SDK bridge and the server gets no
  // LEAVE_TABLE from here.
  if (manager->isExitOnPopup) {
    if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
    return;
  }
  LeaveTableRequest request;
  request.EVENT = "LEAVE_TABLE";
  request.data.tableId = manager->tableId;
  request.data.seatIndex = manager->mySeatIndex;
  request.data.userId = manager->myUserId;
  send(tolvi::json::write(request), "LEAVE_TABLE");
}

void SolitaireSceneTable::CheckingOtherPlayerJoined() {
  auto* manager = gm();
  auto* receiver = SolitaireSocketEventHandler::instance();
  if (manager == nullptr || receiver == nullptr) return;
  const auto& methods = receiver->waitingAnotherPlayerPopupResponse.data.button_methods;
  if (methods.empty()) return;
  // Only the first listed method decides the answer: a list of "Single_User", "Save_User" sends
  // SINGLE_USER_POPUP. An empty list has already returned above, so front() is valid.
  const std::string method = methods.front();
  std::string event;
  if (method == "Save_User") event = "SAVE_USER_POPUP";
  if (method == "Single_User") event = "SINGLE_USER_POPUP";
  if (event.empty()) return;
  SavedUserResponse answer;
  answer.data.tableId = manager->tableId;
  answer.data.userId = manager->myUserId;
  send(tolvi::json::write(answer), event);
}

void SolitaireSceneTable::SubmitScoreButton() {
  auto* manager = gm();
  if (manager == nullptr) return;
  SubmitScoreRequest request;
  request.EVENT = "SUBMIT_SCORE_POPUP";
  request.data.tableId = manager->tableId;
  request.data.userId = manager->myUserId;
  send(tolvi::json::write(request), "SUBMIT_SCORE_POPUP");
}

void SolitaireSceneTable::PlayAgainButtonClick() {
  core::logInfo("PlayAgain Click == >>> ");
  show(views.scoreBoardPanel, false);
  // The old match is reset before the sign-up starts, so that the reset cannot wipe what the new
  // sign-up brings in.
  if (auto* reset = SolitaireReset::instance()) reset->ResetAllGame();
  interactable(views.undoButton, false);
  if (auto* connection = SolitaireSocketConnection::instance()) connection->ConnectionSignUp();
}

void SolitaireSceneTable::ExitButtonClick() {
  core::logInfo("Exit Click =>>> ");
  auto* connection = SolitaireSocketConnection::instance();
  // Outside the SDK the host application quits. Inside it, or when there is no connection object
  // to ask, the bridge is told to quit instead.
  if (connection != nullptr && !connection->isGameRunOnSDK) {
    if (auto* activity = tolvi::host::HostBridge::current()) activity->quitApplication();
    return;
  }
  if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
}

// ---------------------------------------------------------------- connection screens

void SolitaireSceneTable::ShowTutorialScreen() { show(views.tutorial, true); }
bool SolitaireSceneTable::TutorialScreenShowing() { return showing(views.tutorial); }

void SolitaireSceneTable::OpenNoInternetPopUp() {
  SetReconnectionScreen(false);
  show(views.internetPanel, true);
  // The OK button starts disabled and stays so until SetNoInternetOkInteractable turns it on.
  interactable(views.noInternetOkButton, false);
  // The match clock stops ticking here, and closing the popup does not restart it; that takes a
  // new SetGamePlayTimer call.
  StopUpdataTime();
}
void SolitaireSceneTable::CloseNoInternetPopup() { show(views.internetPanel, false); }
void SolitaireSceneTable::SetNoInternetOkInteractable(bool on) { interactable(views.noInternetOkButton, on); }

// The overlay's own component logs the change, hides the no-internet panel and runs its clip.
void SolitaireSceneTable::SetReconnectionScreen(bool shown) { show(views.reconnection, shown); }

void SolitaireSceneTable::SetNetworkIcon(NetworkLook look) {
  if (views.networkIcon == nullptr) return;
  // Indexed by the numeric value of the look, with no range check. The seven colours must stay in
  // the order of the NetworkLook values, and a new look needs its colour here, or the read goes
  // past the end.
  static const core::Color colours[] = {core::Color::white(),      {0.2f, 0.8f, 0.2f, 1}, {0.9f, 0.8f, 0.2f, 1},
                                        {0.9f, 0.6f, 0.2f, 1},      {0.9f, 0.4f, 0.2f, 1}, {0.9f, 0.1f, 0.1f, 1},
                                        {0.4f, 0.4f, 0.4f, 1}};
  views.networkIcon->setColor(colours[static_cast<int>(look)]);
}

void SolitaireSceneTable::ShowConfigurationError(const std::string& message) {
  text(views.configurationErrorText, message);
  show(views.configurationError, true);
}

// ---------------------------------------------------------------- the reset

void SolitaireSceneTable::ResetGame() {
  // The board is reset first, while the manager's drag and undo flags still hold their old values;
  // they are cleared further down.
  if (board) board->ResetBoard();
  show(views.mainGamePanel, false);
  show(views.emojiPicker, false);
  if (views.emojiAnimation != nullptr) views.emojiAnimation->EndAnimations();
  show(views.scoreBoardPanel, false);
  show(views.timeBonusPopup, false);
  show(views.settingsPanel, false);
  show(views.waitingPopup, false);
  interactable(views.finishBtn, false);
  show(views.exitPopup, false);
  StopUpdataTime();
  if (auto* sounds = SolitaireAudioManager::instance()) sounds->StopAll();
  if (auto* manager = gm()) manager->opponentUserId.clear();
  text(views.opponentNameText, "Waiting...");
  text(views.opponentScoreText, "00");
  text(views.shuffleTxt, "");
  // Ends the coroutines still waiting, among them the undo wait, the warning text's timer, the
  // banner slide and the roulette. What those would have done at their end has to be done directly
  // here if the next match depends on it.
  stopAllRoutines();
  // Ticks are cancelled by name, apart from the coroutines. The start countdown's tick is not
  // among them, since ResetScreens handles it; the frame-rate tick keeps running.
  cancel("WaitingTick");
  cancel("BonusTick");
  StopInvokeProfileLoader();
  // The bonus tick normally clears this flag when it runs out. It has just been cancelled, so the
  // flag must be cleared by hand.
  isOpen = false;
  SetStockButton(true);
  // Play can leave the stock button disabled, as FoundationCardAnimation sets it from the board's
  // cards, so a new match has to enable it again.
  interactable(views.stockButton, true);
  text(views.timerText, "00:00");
  text(views.myscoreText, "00");
  if (auto* manager = gm()) {
    manager->isDragged = false;
    manager->undoMove = false;
    manager->autoPlayBtn = false;
    manager->cardDisk = true;
  }
  SetAutoPlayButton(false);
  SetFakePanel(false);
  // A delayed hide started by FakePanelOnOff was stopped with the other coroutines above, so this
  // blocker would stay up if it were not hidden here.
  show(views.fakePanel2, false);
}

void SolitaireSceneTable::ResetScreens() {
  show(views.gameStartScreen, false);
  // Without this the countdown would go on behind the hidden screen and start the background music
  // when it ran out.
  cancel("CountDownTick");
}

// ---------------------------------------------------------------- panels, buttons, labels

void SolitaireSceneTable::SetMainGamePanel(bool shown) { show(views.mainGamePanel, shown); }
void SolitaireSceneTable::SetFakePanel(bool shown) { show(views.fakePanel, shown); }
void SolitaireSceneTable::SetSettingsButtonInteractable(bool on) { interactable(views.settingButton, on); }
void SolitaireSceneTable::SettingPanelOff() { show(views.settingsPanel, false); }
void SolitaireSceneTable::SetExitPopup(bool shown) { show(views.exitPopup, shown); }
void SolitaireSceneTable::SetResultScreen(bool shown) { show(views.scoreBoardPanel, shown); }
// Acts on the same panel as SetResultScreen, so the later of the two calls wins.
void SolitaireSceneTable::SetScoreBoard(bool shown) { show(views.scoreBoardPanel, shown); }
void SolitaireSceneTable::SetTimeUpScreen(bool shown) { show(views.timeUpScreen, shown); }
void SolitaireSceneTable::SetUndoButtonInteractable(bool on) { interactable(views.undoButton, on); }
void SolitaireSceneTable::SetStockButtonInteractable(bool on) { interactable(views.stockButton, on); }
void SolitaireSceneTable::SetStockButton(bool shown) {
  if (views.stockButton != nullptr) show(&views.stockButton->object(), shown);
}
void SolitaireSceneTable::SetFinishButtonInteractable(bool on) { interactable(views.finishBtn, on); }
void SolitaireSceneTable::SetAutoPlayButton(bool shown) {
  if (views.allCardMoveBtn != nullptr) show(&views.allCardMoveBtn->object(), shown);
}
void SolitaireSceneTable::SetOwnNameText(const std::string& value) { text(views.userNameText, value); }
void SolitaireSceneTable::SetOpponentNameText(const std::string& value) { text(views.opponentNameText, value); }
void SolitaireSceneTable::SetOwnScoreText(const std::string& value) { text(views.myscoreText, value); }
void SolitaireSceneTable::SetOpponentScoreText(const std::string& value) { text(views.opponentScoreText, value); }
void SolitaireSceneTable::SetBootValueText(const std::string& value) { text(views.bootValueTxt, value); }
void SolitaireSceneTable::SetShuffleText(const std::string& value) { text(views.shuffleTxt, value); }
void SolitaireSceneTable::SetTableIdText(const std::string& value) { text(views.tableTxt, value); }
void SolitaireSceneTable::SetProfileSlot(int slot, const std::string& name, const std::string& pictureUrl) {
  // The slot indexes the two-entry seat array below, so other values are logged and refused before
  // anything is touched.
  if (slot != 0 && slot != 1) {
    core::logError("SolitaireSceneTable || SetProfileSlot || no slot " + std::to_string(slot));
    return;
  }
  text(slot == 1 ? views.opponentNameText : views.userNameText, name);
  PlayerProfileDownLoader& seat = seatSlots[slot];
  // The seat is told which image it serves before it is given the picture's URL, so the load has
  // its target from the start.
  seat.userprofile = slot == 1 ? views.opponentPicture : views.ownPicture;
  seat.SetUserInformation(pictureUrl);
}
ui::Image* SolitaireSceneTable::OwnPictureImage() { return views.ownPicture; }
void SolitaireSceneTable::SetEmojiSwitch(bool on) {
  // The settings panel takes charge of the emoji state when there is one. The button is shown or
  // hidden directly only without it.
  if (views.settings != nullptr) {
    views.settings->ShowEmojiState(on);
  } else if (views.emojiButton != nullptr) {
    show(&views.emojiButton->object(), on);
  }
}
void SolitaireSceneTable::SetPickerUserId(const std::string& userId) {
  // The theme picker and the emoji sender each keep their own copy of the user id, so both must be
  // updated together.
  if (views.themePicker != nullptr) views.themePicker->userId = userId;
  if (views.emojiSender != nullptr) views.emojiSender->senderId = userId;
}
// Without a picker the theme number is 0.
int SolitaireSceneTable::CurrentTheme() { return views.themePicker != nullptr ? views.themePicker->themeNo : 0; }

// ---------------------------------------------------------------- waiting, popups, toasts

void SolitaireSceneTable::SetWaitingBanner(bool shown) {
  show(views.waitingPopup, shown);
  // The spinner turns while the panel shows.
  if (shown) {
    PlayerProfileLoader();
  } else {
    StopInvokeProfileLoader();
  }
}

void SolitaireSceneTable::MoveWaitingBanner(float x, float y, float seconds) {
  if (views.waitingPopup == nullptr) return;
  ui::RectTransform* r = ui::rectOf(views.waitingPopup);
  // Zero or negative seconds place the banner at once; otherwise it slides there over that time.
  if (seconds <= 0) {
    r->setAnchoredPosition({x, y});
  } else {
    ui::tweenAnchoredPosition(*r, {x, y}, seconds);
  }
}

void SolitaireSceneTable::SetServerPopup(bool shown) { show(views.serverPopup, shown); }

void SolitaireSceneTable::SetServerPopupTexts(const std::string& head, const std::string& content,
                                              const std::string& button) {
  text(views.popupHead, head);
  text(views.popupContent, content);
  text(views.popupButton, button);
}

void SolitaireSceneTable::ShowWarningText(const std::string& value) {
  text(views.warningTxt, value);
  core::logInfo("WarningTextDisableManage Called");
  // Restarts the three seconds for the newest warning. With one text at 0 s and another at 2 s,
  // the second clears at 5 s; without the stop, the first timer would blank it at 3 s.
  stopRoutine(toastCoroutine);
  toastCoroutine = startRoutine(after(3, [this] { text(views.warningTxt, ""); }));
}

void SolitaireSceneTable::SetTimeBonusPopup(bool shown) { show(views.timeBonusPopup, shown); }

void SolitaireSceneTable::SetTimeBonusTexts(const std::string& base, const std::string& bonus,
                                            const std::string& final) {
  text(views.bonusBase, base);
  text(views.bonusTime, bonus);
  text(views.bonusFinal, final);
}

// Starts the result countdown. The flag marks it as running until bonusTick finds the time used up
// or ResetGame cancels it, and a countdown already under way is replaced.
void SolitaireSceneTable::TimeBonusTimerSeconds(int seconds) {
  isOpen = true;
  timers = static_cast<float>(seconds);
  cancel("BonusTick");
  callRepeating("BonusTick", 0.1, 0.01);
}

void SolitaireSceneTable::bonusTick() {
  if (timers > 0) {
    // The time is cut to whole seconds: from 5 the label reads 5 on the first tick, then 4 from
    // 4.99 down to 4, and 0 during the last second.
    text(views.bonusTimer, " Result will declare in " + std::to_string(static_cast<int>(timers)) + " Seconds");
  } else {
    cancel("BonusTick");
    isOpen = false;
  }
  // Each tick takes off the same 0.01 s that is used as the tick's interval in
  // TimeBonusTimerSeconds, so the two numbers must change together.
  timers -= 0.01f;
}

// ---------------------------------------------------------------- the clock, countdowns, scores

void SolitaireSceneTable::SetGamePlayTimer(int seconds) {
  // Stored first because clockTick below reads the time from the manager, not from a parameter.
  if (auto* manager = gm()) manager->timeInSecond = seconds;
  cancel("UpdateTime");
  // The first tick runs by hand so that the label is right at once; the repeating one follows a
  // second later. The cancel before it keeps two clocks from running side by side.
  clockTick();
  callRepeating("UpdateTime", 1, 1);
}

void SolitaireSceneTable::StopUpdataTime() { cancel("UpdateTime"); }

void SolitaireSceneTable::clockTick() {
  auto* manager = gm();
  if (manager == nullptr) return;
  // Comes before the check on whether the time is shown, so the finish button is enabled on each
  // tick, including those that change no label.
  interactable(views.finishBtn, true);
  // matchClockTick decides what this second brings: the text, a warning, the sound, the lock. The
  // rest of the method only carries that out.
  const MatchClockTick tick = matchClockTick(manager->timeInSecond);
  if (!tick.shown) return;
  text(views.timerText, tick.text);
  if (tick.warning) {
    text(views.timeWarningText, *tick.warning);
    if (views.timeWarningText != nullptr) {
      Object* label = &views.timeWarningText->object();
      label->setActive(true);
      // The warning grows from nothing to full size over 1.2 s and hides itself at the end. The
      // depth scale stays 1 throughout.
      label->transform().setLocalScale({0, 0, 1});
      tween::scale(label->transform(), core::Vec3{1, 1, 1}, 1.2).onComplete([ref = core::Ref<Object>(label)] {
        if (ref) ref->setActive(false);
      });
    }
  }
  if (tick.timerSound) {
    if (auto* sounds = SolitaireAudioManager::instance()) sounds->TimerSound(true);
  }
  if (tick.lock) {
    interactable(views.undoButton, false);
    SetFakePanel(true);
    // A card still in the player's hand is dropped through its normal end-of-drag handler, so it
    // is not left hanging when the blocker goes up. The table state changes after that call, so
    // the drop itself runs under the old state, and it changes only when a drag was in progress.
    if (manager->isDragged) {
      if (board && board->draggedCard) {
        if (auto* input = board->cardOf(board->draggedCard.get())) input->OEndDragOne(board->draggedCard.get());
      }
      manager->tableState = TableState::GameFinish;
    }
  }
}

bool SolitaireSceneTable::timeWarningShowing() const {
  // Reads the label's own active flag, unlike showing(): a label under a hidden parent still
  // counts as showing.
  return views.timeWarningText != nullptr && views.timeWarningText->object().activeSelf();
}

void SolitaireSceneTable::SetCountDownAnimation(int seconds) {
  core::logInfo(" SolitaireScreenManager ||  SetCountDownAnimation  ");
  // Zero seconds leave the start screen, the music and a countdown already running as they are.
  if (seconds == 0) return;
  show(views.gameStartScreen, true);
  countDownTimer = seconds;
  cancel("CountDownTick");
  countDownTick();
  callRepeating("CountDownTick", 1, 1);
}

// With 3 seconds the pictures 3, 2 and 1 show at 0, 1 and 2 s. The tick at 3 s finds zero left,
// cancels itself and starts the music, and the screen hides at 4 s.
void SolitaireSceneTable::countDownTick() {
  if (countDownTimer > 0) {
    const int pictures = static_cast<int>(gameStartCounterSpriteList.size());
    int index = countDownTimer;
    // Entry 0 is unused, so a list of four names covers 3, 2 and 1. A count of 5 is then out of
    // range and falls back to index 0, which means no picture.
    if (index >= pictures) {
      core::logError("SolitaireScreenManager || countdown " + std::to_string(countDownTimer) + " beyond its " +
                     std::to_string(pictures > 0 ? pictures - 1 : 0) + " pictures: no picture");
      index = 0;
    }
    std::shared_ptr<ui::Sprite> picture;
    if (index > 0 && art != nullptr) picture = art->sprite(gameStartCounterSpriteList[static_cast<std::size_t>(index)]);
    // Without its picture the number is written.
    text(views.countDownText, picture ? "" : std::to_string(countDownTimer));
    if (views.countDownImage != nullptr) {
      views.countDownImage->setSprite(picture);
      // With no sprite the image is made fully transparent, so that only the written number shows;
      // white restores it for the next picture.
      views.countDownImage->setColor(picture ? core::Color::white() : core::Color{1, 1, 1, 0});
    }
    --countDownTimer;
    return;
  }
  cancel("CountDownTick");
  BgAudioPlay();
  // The start screen stays one more second after the music starts. A reset within that second
  // stops this routine, and ResetScreens hides the screen itself.
  startRoutine(after(1, [this] { show(views.gameStartScreen, false); }));
}

void SolitaireSceneTable::TimerOfWaitingForAnotherPlayer(int seconds) {
  // The seconds are kept in the manager, where waitingTick reads them. The first tick comes after
  // one second, unlike the match clock's immediate one.
  if (auto* manager = gm()) manager->timerSecond = seconds;
  cancel("WaitingTick");
  callRepeating("WaitingTick", 1, 1);
}

void SolitaireSceneTable::waitingTick() {
  auto* manager = gm();
  if (manager == nullptr) return;
  // The namespace is spelled out because the member function of the same name hides the free
  // function; without it the call would not compile.
  const WaitingTick tick = Solitaire::waitingTick(manager->timerSecond);
  if (tick.shown) text(views.timerTextOfWaitingPanel, tick.label);
  if (tick.stop) cancel("WaitingTick");
}

void SolitaireSceneTable::CardValidationResponseMoveCard(const CardValidationResponse& answer) {
  if (board) board->CardValidationResponseMoveCard(answer);
}

void SolitaireSceneTable::SetUserScore(const ScoreEventResponse& answer) {
  auto* manager = gm();
  if (manager == nullptr || answer.data.playerScoreData.empty()) return;
  // Only the first entry of the answer is used, so one event updates one side's score: the own
  // label if the user id matches, otherwise the opponent's.
  const auto& first = answer.data.playerScoreData.front();
  const std::string value = core::formatGeneral(first.Score);
  if (first.userId != manager->myUserId) {
    text(views.opponentScoreText, value);
  } else {
    text(views.myscoreText, value);
  }
}

void SolitaireSceneTable::GameTimerFinish(const std::string& message) {
  show(views.timeUpScreen, true);
  show(views.exitPopup, false);
  // The text must match exactly. Another message shows the time-up screen without a banner, and
  // since nothing is then scheduled to hide it, a later call has to.
  Object* banner = message == "Time's Up" ? views.timeUpImage : message == "Game Over" ? views.gameOverImage : nullptr;
  if (banner == nullptr) return;
  show(banner, true);
  ui::RectTransform* r = ui::rectOf(banner);
  // Table and banner are passed as parameters, not captured: a coroutine copies its parameters
  // into its frame, while captures would die with the lambda object when GameTimerFinish returns.
  auto sequence = [](SolitaireSceneTable* table, core::Ref<Object> ref) -> core::Routine {
    ui::RectTransform* rt = ui::rectOf(ref.get());
    ui::tweenAnchoredX(*rt, -100, 0.3);
    co_await core::wait::seconds(0.3);
    // The banner may have been destroyed during the wait, and rt points into it, so the reference
    // is tested before each further use.
    if (!ref) co_return;
    ui::tweenAnchoredX(*rt, 0, 0.5);
    // This wait covers the 0.5 s slide to the centre and one second of rest there. The whole run
    // takes 2.1 s: 0.3 in, 1.5 here and 0.3 out to the right.
    co_await core::wait::seconds(1.5);
    if (!ref) co_return;
    ui::tweenAnchoredX(*rt, 1100, 0.3);
    co_await core::wait::seconds(0.3);
    show(table->views.timeUpScreen, false);
    if (ref) rt->setAnchoredX(-1100);
  };
  r->setAnchoredX(-1100);
  // A slide still running is stopped first, so that two sequences do not move banners at once and
  // the older one does not hide the screen early.
  stopRoutine(bannerCoroutine);
  bannerCoroutine = startRoutine(sequence(this, core::Ref<Object>(banner)));
}

void SolitaireSceneTable::SetWinnersDataA(const ScoreResponse& answer) {
  auto* manager = gm();
  show(views.scoreBoardPanel, true);
  show(views.timeBonusPopup, false);
  show(views.mainGamePanel, false);
  show(views.timeUpScreen, false);
  // planWinners does the sorting into left and right, the badges, the scores and the ribbon; the
  // code below only writes them out. Without a manager the own user id is passed as empty.
  const WinnersPlan plan = planWinners(answer.data, manager != nullptr ? manager->myUserId : std::string());
  if (auto* sounds = SolitaireAudioManager::instance()) {
    for (int i = 0; i < plan.winSounds; ++i) sounds->AllChangedAudioPlay(sounds->winMusic);
  }
  for (int i = 0; i < 2; ++i) {
    const auto& slot = plan.slots[static_cast<std::size_t>(i)];
    // A slot may have no player, for which the name is blanked and the picture step below is
    // passed over.
    text(views.slotName[i], slot ? slot->username : "");
    if (slot) {
      PlayerProfileDownLoader& avatar = winnerProfileDownloader[i];
      avatar.userId = slot->userId;
      avatar.userprofile = views.slotPicture[i];
      avatar.SetUserInformation(slot->profilePic);
    }
    const auto badge = plan.badges[static_cast<std::size_t>(i)];
    // Only the winner's badge carries a word; a loser and a slot without a badge both get an empty
    // label.
    text(views.slotBadge[i], badge == WinnersPlan::Badge::Winner ? "Winner" : badge == WinnersPlan::Badge::Loser ? "" : "");
  }
  text(views.firstUserScoreText, plan.scores[0]);
  text(views.secondUserScoreText, plan.scores[1]);
  show(views.crownImage, plan.crown);
  // Indexed by the ribbon's numeric value, so the words must keep the enum's order. The same words
  // go into the result line, such as "ribbon=win left=u1 right=u2".
  static const char* ribbons[] = {"", "win", "loss", "tie"};
  text(views.ribbonText, ribbons[static_cast<int>(plan.ribbon)]);
  text(views.winAmountText, plan.winAmount);
  lastResultLine = std::string("ribbon=") + ribbons[static_cast<int>(plan.ribbon)] + " left=" +
                   (plan.slots[0] ? plan.slots[0]->userId : "") + " right=" + (plan.slots[1] ? plan.slots[1]->userId : "");
  core::logInfo("Solitaire || result || " + lastResultLine);
}

void SolitaireSceneTable::StartProfileRoulette() {
  SetProfile();
  ProfileScrollCoroutineStart();
}

void SolitaireSceneTable::SetProfile() {
  auto* manager = gm();
  text(views.myName, manager != nullptr ? manager->userName : std::string());
  const auto* receiver = SolitaireSocketEventHandler::instance();
  if (receiver == nullptr) return;
  myPlayerSlot.userprofile = views.myPlayerImage;
  const auto& joined = receiver->joinTableReciver.data.userJoinData;
  const auto& rejoined = receiver->rejoinResponse.data.rejoinData.playersDetail;
  // The join answer is preferred, and the rejoin answer is used only when it lists nobody. In both
  // the first entry is taken as the player's own.
  if (!joined.empty()) {
    myPlayerSlot.SetUserInformation(joined.front().profilePic);
  } else if (!rejoined.empty()) {
    myPlayerSlot.SetUserInformation(rejoined.front().profile.profilePic);
  }
}

void SolitaireSceneTable::ProfileScrollCoroutineStart() {
  stopRoutine(rouletteCoroutine);
  // An empty list must not reach roulette(): its outer loop would then spin forever without a wait
  // and freeze the caller. The old run is stopped before this check, so it ends in either case.
  if (profileScrollingList.empty()) return;
  rouletteCoroutine = startRoutine(roulette());
}

core::Routine SolitaireSceneTable::roulette() {
  for (;;) {
    // The loop keeps its place in the list across each wait, so the list must not be changed while
    // the roulette runs. It never ends by itself; ProfileScrollingCoroutineStop, a restart or a
    // reset stops it.
    for (const std::string& face : profileScrollingList) {
      if (views.temp != nullptr && art != nullptr) views.temp->setSprite(art->sprite(face));
      co_await core::wait::seconds(0.1);
    }
  }
}

void SolitaireSceneTable::ProfileScrollingCoroutineStop() {
  text(views.myName, "");
  stopRoutine(rouletteCoroutine);
  // Stopping the roulette also stops the player's own picture download that SetProfile may have
  // started.
  myPlayerSlot.StopDownload();
}

void SolitaireSceneTable::PlayerProfileLoader() {
  // Cancelled first so that repeated calls do not stack ticks and make the spinner turn faster.
  cancel("SpinTick");
  if (views.loadingAnimation != nullptr) views.loadingAnimation->object().setActive(true);
  callRepeating("SpinTick", 0, 0.01);
}

// Only the turning stops; the spinner image stays visible unless the panel holding it is hidden.
void SolitaireSceneTable::StopInvokeProfileLoader() { cancel("SpinTick"); }

void SolitaireSceneTable::spinTick() {
  if (views.loadingAnimation == nullptr) return;
  views.loadingAnimation->object().transform().setLocalEulerAngles({0, 0, t});
  // One degree per tick at 0.01 s makes a full turn in 3.6 s. The angle is kept when the spinner
  // stops, so the next start continues from where it was.
  t += 1;
}

// ---------------------------------------------------------------- the board

void SolitaireSceneTable::FixingCardSizing() {
  // The board is a Ref that tests false when empty, so this call and the ones passed on below do
  // nothing without a board.
  if (board) board->FixingCardSizing();
}
void SolitaireSceneTable::SetupGameCard(const GameSetUpResponse& answer) {
  if (board) board->SetupGameCard(answer);
}
void SolitaireSceneTable::SetupRejoinGameCard(const RejoinResponse& answer) {
  if (board) board->SetupRejoinGameCard(answer);
}
void SolitaireSceneTable::UndoCards(const UndoEvent& answer) {
  if (board) board->UndoCards(answer);
}
void SolitaireSceneTable::AllCardSetToFoundation(const AllCardAutoPlayResponse& answer) {
  if (board) board->AllCardSetToFoundation(answer);
}
void SolitaireSceneTable::RayCastOffMain() {
  if (board) board->RayCastOffMain();
}
void SolitaireSceneTable::SetColumnsCatchTouches(bool catches) {
  if (board) board->SetColumnsCatchTouches(catches);
}

void SolitaireSceneTable::ScaleInTable() {
  // The overlay is normally taken down when the scaling ends. With no panel to scale that moment
  // would not come, so it is taken down right away.
  if (views.mainGamePanel == nullptr) {
    SetReconnectionScreen(false);
    return;
  }
  Object* panel = views.mainGamePanel;
  panel->transform().setLocalScale({0, 0, 1});
  // The watch tells whether this component still exists when the tween ends; only then may the
  // captured pointer be used.
  tween::scale(panel->transform(), core::Vec3{1, 1, 1}, 0.5).onComplete([this, watch = watch()] {
    if (watch.alive()) SetReconnectionScreen(false);
  });
}

void SolitaireSceneTable::BgAudioPlay() {
  if (auto* sounds = SolitaireAudioManager::instance()) sounds->BgAudioPlay();
}
void SolitaireSceneTable::SetEmojiPicker(bool shown) { show(views.emojiPicker, shown); }
void SolitaireSceneTable::SetEmojiArea(int slot, bool shown) {
  // Slots other than 0 and 1 give a null object, which show() ignores.
  show(slot == 0 ? views.selfEmojiParent : slot == 1 ? views.oppoEmojiParent : nullptr, shown);
}
void SolitaireSceneTable::PlayEmojiAnimation(const std::string& userId, int emoji) {
  if (views.emojiAnimation == nullptr) return;
  // The own user id is refreshed before each animation, as the manager's value may have changed
  // since the last one.
  if (auto* manager = gm()) views.emojiAnimation->myUserId = manager->myUserId;
  views.emojiAnimation->PlayEmojiAnimation(userId, emoji);
}

void SolitaireSceneTable::FoundationCardAnimation(const std::string& pileName) {
  if (auto* sounds = SolitaireAudioManager::instance()) sounds->AllChangedAudioPlay(sounds->setFoundationMusic);
  static const char* const suits[] = {"Spade", "Heart", "Club", "Diamond"};
  for (int i = 0; i < 4; ++i) {
    ui::ParticleSystem* effect = views.particals[i];
    if (pileName != suits[i] || effect == nullptr) continue;
    // Switching the effect off and on restarts it when cards land in quick succession. The pile
    // name must match one of the four suits exactly; another name still plays the sound but no
    // effect.
    effect->object().setActive(false);
    effect->object().setActive(true);
    effect->play();
  }
  // A card reaching the foundation may have come from the waste, so the stock button is set again
  // from whether the stock or the waste still holds cards.
  if (board) SetStockButtonInteractable(board->stockOrWasteHoldCards());
}

// The delay applies to hiding only: showing is immediate and ignores the seconds. A new hide
// replaces the one still waiting, so the latest delay counts.
void SolitaireSceneTable::FakePanelOnOff(bool onOff, float seconds) {
  if (onOff) {
    show(views.fakePanel2, true);
    return;
  }
  stopRoutine(fakepanelCoroutine);
  fakepanelCoroutine = startRoutine(after(seconds, [this] { show(views.fakePanel2, false); }));
}

}  // namespace Solitaire
