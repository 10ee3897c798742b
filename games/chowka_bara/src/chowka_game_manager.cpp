/*
 * Holds the table's state and applies it to the seat views, from seating through turns to leaving
 * and reset. Set-up fills allCurrentPlayerList and playingControllerList, and the turn, leave and
 * reset code then walks those lists, matching players by mySeatIndex and not by list position.
 * TurnStarted redraws one seat from the throws it is given and decides whether the dice button is
 * open. Delayed work goes through operations named on waking, so a pending one can be cancelled by
 * name before it is scheduled again.
 */
#include "chowka_game_manager.h"

#include <algorithm>
#include <exception>

#include "chowka_all_tiles_manager.h"
#include "chowka_animation_close.h"
#include "chowka_game_start_timer_manage.h"
#include "chowka_host_config.h"
#include "chowka_match_making_handler.h"
#include "chowka_mm_player_details.h"
#include "chowka_playing_profile_controller.h"
#include "chowka_setting_panel_controller.h"
#include "chowka_socket_event_manager.h"
#include "chowka_socket_event_receiver.h"
#include "chowka_socket_handler.h"
#include "chowka_sound_settings.h"
#include "chowka_tiles_controller.h"
#include "chowka_token_controller.h"
#include "chowka_token_manager.h"
#include "chowka_turn_timer_controller.h"
#include "chowka_ui_manager.h"
#include "chowka_winning_controller.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/ui/ui_system.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "GameManager || ";
constexpr const char* kTimeLiving = "TimeLiving";
constexpr const char* kReconnection = "Reconnection";
constexpr const char* kSetToken = "SetToken";

// A panel that is on but sits under a hidden parent counts as not shown, and so does a null one.
bool shows(const core::Object* object) { return object != nullptr && object->activeInHierarchy(); }

void setActive(core::Object* object, bool active) {
  if (object != nullptr) object->setActive(active);
}

}  // namespace

void GameManager::onWake() {
  // The names are bound on waking, because later calls schedule and cancel these operations by
  // name only.
  registerOperation(kTimeLiving, [this] { TimeLiving(); });
  registerOperation(kReconnection, [this] { Reconnection(); });
  registerOperation(kSetToken, [this] { SetToken(); });
  if (auto* device = tolvi::device::Device::current()) device->setNeverSleep(true);
  playingState = hostConfig().lobbyData.IsFTUE ? PlayingState::isFTUE : PlayingState::Waiting;
}

void GameManager::onStart() {
  if (auto* device = tolvi::device::Device::current()) {
    device->setTargetFrameRate(60);
    device->setMultiTouch(false);
    device->setNeverSleep(true);
  }
  if (auto* ui = tolvi::ui::UiSystem::currentOrNull()) ui->input().setMultiTouchEnabled(false);
  if (soundSetting != nullptr) soundSetting->SetMusicMuted(true);
  if (cancelButton != nullptr) cancelButton->setInteractable(true);
}

void GameManager::onUpdate(const core::FrameTime&) {
  if (timeTxt != nullptr) timeTxt->setText(core::formatTime12Millis(core::localNow()));
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (ui == nullptr || !ui->input().backPressed() || uIManager == nullptr) return;
  // The back key opens the leave question only during play itself: the start countdown, the win
  // panel and the matchmaking panel each hold it back.
  if (shows(uIManager->gamePanel) && !shows(uIManager->gameStartPanel) && !shows(winPanel) &&
      !shows(uIManager->matchMakingPanel)) {
    uIManager->OnClickLeaveBtn(true);
  }
}

// The first match wins, and null means that no seated profile carries the number; callers must
// check for it.
PlayingProfileController* GameManager::seatedProfile(int seatIndex) const {
  for (PlayingProfileController* profile : allCurrentPlayerList) {
    if (profile != nullptr && profile->mySeatIndex == seatIndex) return profile;
  }
  return nullptr;
}

PlayingProfileController* GameManager::viewOfSeat(int seatIndex) const {
  // The seated profiles first: a view a two-seat table leaves empty may still carry an old number.
  if (PlayingProfileController* seated = seatedProfile(seatIndex)) return seated;
  for (PlayingProfileController* profile : userProfiles) {
    if (profile != nullptr && profile->mySeatIndex == seatIndex) return profile;
  }
  return nullptr;
}

void GameManager::SetDiceButtonInteractable(bool interactable) {
  if (diceButton != nullptr) diceButton->setInteractable(interactable);
}

void GameManager::PlayEffect(const Clip& clip) const {
  if (soundSetting != nullptr) soundSetting->OtherMusicSetting(clip, SettingPanelController::sound());
}

void GameManager::QuitGame() const {
  // With no socket handler the game leaves through the SDK, just as when the handler says it runs
  // there. Only a handler that says otherwise closes the application.
  if (socketHandler == nullptr || socketHandler->isGameRunOnSDK) {
    if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
    return;
  }
  if (auto* activity = tolvi::host::HostBridge::current()) activity->quitApplication();
}

// ---- set-up ----

void GameManager::SignupDataSetup(int count, const std::string& name, const std::string& id, const std::string& profile,
                                  const std::string& socketId) {
  userName = name;
  userID = id;
  profilePic = profile;
  mySocketId = socketId;
  // The first entry of userProfiles is taken as the own player's view, so the own picture is
  // loaded there whatever the seat number.
  if (!userProfiles.empty() && userProfiles.front() != nullptr && uIManager != nullptr) {
    PlayingProfileController* own = userProfiles.front();
    uIManager->GetTexture(own->myProfile, profile, own->profileLoader, own->profileLoaderImg);
  }
  playerCount = count;
  if (_matchMakingHandler != nullptr) _matchMakingHandler->ShowSlots(count);
}

// Two seats use the views of twoPlayerList, and four use userProfiles through Check. Any other
// count seats nobody and leaves playingControllerList empty.
void GameManager::Playerdatasetup(int count) {
  if (myPlayer != nullptr && myPlayer->playerNameText != nullptr && socketReceiver != nullptr) {
    myPlayer->playerNameText->setText(socketReceiver->signupResponse.Data.userName.str());
  }
  playingControllerList.clear();
  if (count == 2) {
    TwoPlayerGenerate(0);
    TwoPlayerGenerate(1);
  } else if (count == 4) {
    allCurrentPlayerList.clear();
    Check();
  }
}

void GameManager::Check() {
  allCurrentPlayerList.clear();
  playingControllerList.clear();
  // Seating starts at num and wraps round: with num 2 the order is 2, 3, 0, 1. The clamp turns a
  // negative start into 0, and a start of 4 skips the first loop, so the second seats 0 to 3.
  num = std::clamp(num, 0, 4);
  int made = 0;
  while (num < 4 && made < 4) {
    PlayerGenerate(num);
    ++num;
    ++made;
  }
  for (int index = 0; made < 4; ++index, ++made) PlayerGenerate(index);
}

void GameManager::PlayerGenerate(int playerindex) {
  const auto i = static_cast<std::size_t>(playerindex);
  // The same index is used for the views and the token managers, so it must fit both lists. A seat
  // without a view is logged and skipped, and the others are still built.
  if (playerindex < 0 || i >= userProfiles.size() || i >= allTokenManager.size() || userProfiles[i] == nullptr) {
    core::logError(std::string(kPrefix) + "PlayerGenerate || no seat view " + std::to_string(playerindex));
    return;
  }
  if (i < allPlayerTransform.size() && allPlayerTransform[i] != nullptr) setActive(allPlayerTransform[i]->playerTransform, true);
  PlayingProfileController* profile = userProfiles[i];
  allCurrentPlayerList.push_back(profile);
  if (allTokenManager[i] != nullptr) allTokenManager[i]->TokenGenerate(*profile);
  playingControllerList.push_back(profile);
}

void GameManager::TwoPlayerGenerate(int playerindex) {
  const auto i = static_cast<std::size_t>(playerindex);
  if (playerindex < 0 || i >= twoPlayerList.size() || twoPlayerList[i] == nullptr) {
    core::logError(std::string(kPrefix) + "TwoPlayerGenerate || no seat view " + std::to_string(playerindex));
    return;
  }
  PlayingProfileController* profile = twoPlayerList[i];
  profile->object().setActive(true);
  allCurrentPlayerList.push_back(profile);
  if (profile->myTokenHolder != nullptr) profile->myTokenHolder->TokenGenerate(*profile);
  playingControllerList.push_back(profile);
}

void GameManager::GameStartTimer(const GameTimerResponse& record) {
  if (uIManager != nullptr) {
    uIManager->BtnEventsSubscribe();
    setActive(uIManager->matchMakingPanel, false);
    uIManager->AllPanelMakeOff(false);
    // The two game panels are shown after the AllPanelMakeOff call, so that call cannot hide what
    // is opened here.
    setActive(uIManager->gamePanel, true);
    setActive(uIManager->gameStartPanel, true);
  }
  if (timerManage != nullptr) timerManage->GameStartTimer(record);
  for (PlayingProfileController* profile : playingControllerList) {
    // Only the other players' profiles lose their touch target; the own seat keeps it.
    if (profile != nullptr && profile->mySeatIndex != mySeatIndex) profile->RaycastTargetOff();
  }
}

void GameManager::TimeForLiving() {
  livingTime = 7;
  // The cancel keeps a second call from leaving two counters running. From 7, seven ticks bring
  // livingTime down to 0 and the eighth ends the repetition.
  cancel(kTimeLiving);
  callRepeating(kTimeLiving, 0.1, 1);
}

void GameManager::TimeLiving() {
  if (livingTime <= 0) {
    cancel(kTimeLiving);
    return;
  }
  --livingTime;
}

// ---- turns ----

void GameManager::TimerDisable(int seatIndex, bool isExtraTurn) {
  for (PlayingProfileController* profile : allCurrentPlayerList) {
    if (profile == nullptr) continue;
    setActive(profile->turnTimerObj, false);
    profile->isTurnStarted = false;
    // The seat passed in keeps its cowries as they lie; everyone else's are hidden and put back to
    // the first sprite.
    if (profile->mySeatIndex == seatIndex) continue;
    for (AnimationClose* cowry : profile->cowryList) {
      if (cowry == nullptr || cowry->myImg == nullptr) continue;
      cowry->myImg->setEnabled(false);
      if (!cowrieSpriteList.empty()) cowry->myImg->setSprite(cowrieSpriteList.front());
    }
  }
  // An extra turn keeps the throw flag as it was, and TurnStarted and Temp both read it.
  if (!isExtraTurn) isDiceThrow = false;
  AllTokenEnableDisable(true);
}

// intsList holds the turn's throws and diceNumber says how many of them are already made. With {3,
// 5} and 1, the chip for 3 is shown and a throw is still due; with 2, both chips are shown, the
// arrow goes and the tokens are offered for the move. The last parameter is not used.
void GameManager::TurnStarted(core::Color color, int totalTime, int remainingTime, const std::vector<int>& intsList,
                              int currentTurn, bool isExtraTurn, bool kill, int diceNumber, int) {
  PlayingProfileController* turn = viewOfSeat(currentTurn);
  if (turn == nullptr) {
    core::logError(std::string(kPrefix) + "TurnStarted || no profile carries seat " + std::to_string(currentTurn));
    return;
  }
  const int throws = static_cast<int>(intsList.size());
  // The clamp keeps the chip loop below inside intsList when diceNumber is negative or larger than
  // the list.
  const int rolled = std::clamp(diceNumber, 0, throws);
  turn->myDiceList = intsList;
  turn->diceGenerated = 0;
  turn->isTurnStarted = true;
  if (!isDiceThrow && rolled < throws) {
    for (AnimationClose* cowry : turn->cowryList) {
      if (cowry == nullptr) continue;
      cowry->transform().setLocalScale({1, 1, 1});
      cowry->DiceRoutineStop();
    }
    turn->ShowTurnArrow(true);
  }
  if (!isDiceThrow) {
    for (PlayingProfileController* profile : playingControllerList) {
      if (profile != nullptr && profile->mySeatIndex != currentTurn) profile->GenratedDigitDestroy();
    }
  }
  if (!turn->isAnimation && !isExtraTurn) {
    // This call clears isAnimation and hides the arrow on all seated profiles, so the new turn's
    // dice, button and arrow must be set after it.
    AllTokensAnimationClose();
    turn->AllDicesEnableDisable(true, turn->isAnimation, isDiceThrow, isExtraTurn);
    DiceButtonActivated(currentTurn, mySeatIndex);
    turn->ShowTurnArrow(true);
  }
  // The old chips go before the made throws are added again, so repeating the call for the same
  // turn does not double them.
  turn->GenratedDigitDestroy();
  for (int i = 0; i < rolled; ++i) turn->DiceNumberGenerate(intsList[static_cast<std::size_t>(i)]);
  // An empty list also counts as fully thrown, since 0 equals 0; TokenAnimation then gets no
  // throws to offer.
  if (rolled == throws) {
    turn->ShowTurnArrow(false);
    turn->TokenAnimation(intsList, currentTurn, rolled);
  }
  if (currentTurn != mySeatIndex) SetDiceButtonInteractable(false);
  // With kill set and throws still due, the dice are opened again even on an extra turn, which the
  // earlier block for a fresh turn leaves out.
  if (kill && rolled != throws) {
    AllTokensAnimationClose();
    DiceButtonActivated(currentTurn, mySeatIndex);
    turn->ShowTurnArrow(true);
    turn->AllDicesEnableDisable(true, turn->isAnimation, isDiceThrow, isExtraTurn);
  }
  // The running timer is stopped before PlayerTurnInvoke starts the turn with its new times.
  if (turn->playerTurnTimer != nullptr) turn->playerTurnTimer->TimerOff();
  if (isExtraTurn && turn->isAnimation) turn->TokenAnimation(intsList, currentTurn, rolled);
  turn->PlayerTurnInvoke(static_cast<float>(totalTime), static_cast<float>(remainingTime), color, rolled);
  if (currentTurn == mySeatIndex) turn->VibrationSet();
  if (isExtraTurn && rolled < throws) SetDiceButtonInteractable(true);
  // The cancel restarts the delay, so turns that follow closely leave one pending call, which
  // hides the reconnecting panel 0.5 s after the last of them.
  cancel(kReconnection);
  callLater(kReconnection, 0.5);
}

// This only ever opens the button; for another player's turn it leaves the state alone, and
// TurnStarted does the locking.
void GameManager::DiceButtonActivated(int currentTurn, int seatIndex) {
  if (currentTurn == seatIndex) SetDiceButtonInteractable(true);
}

// Announces the own player's throw. It goes through only on the own, started turn and while
// isAnimation, isKillWay and isDiceThrow are all clear; the button is then locked, so a second
// press cannot announce the same throw again.
void GameManager::Temp() {
  const bool ownTurn = socketReceiver != nullptr && socketReceiver->isCurrentTurn(mySeatIndex);
  if (!ownTurn || myPlayer == nullptr || !myPlayer->isTurnStarted || myPlayer->isAnimation || myPlayer->isKillWay ||
      isDiceThrow) {
    return;
  }
  if (socketEventManager != nullptr && socketHandler != nullptr) {
    socketHandler->DataSendToSocket("DICE_ANIMATION_STARTED", socketEventManager->DiceAnimationRequestToSocket(tableID));
  }
  PlayEffect(diceClip);
  SetDiceButtonInteractable(false);
}

void GameManager::Reconnection() {
  if (uIManager != nullptr) setActive(uIManager->reconnectingPanel, false);
}

void GameManager::AllTokensAnimationClose() {
  for (PlayingProfileController* profile : allCurrentPlayerList) {
    if (profile == nullptr) continue;
    // Cleared before the dice call at the end of the loop, which therefore passes false for it.
    profile->isAnimation = false;
    profile->ShowTurnArrow(false);
    for (const core::Ref<TokenController>& token : profile->playerToken) {
      if (token) token->HighlightDisable();
    }
    profile->AllDicesEnableDisable(false, profile->isAnimation, isDiceThrow, false);
  }
}

void GameManager::AllTokenEnableDisable(bool isEnable) {
  // Only the own player's tokens are switched; the other players' tokens are not touched here.
  if (myPlayer == nullptr) return;
  for (const core::Ref<TokenController>& token : myPlayer->playerToken) {
    if (token) token->SetTouchable(isEnable);
  }
}

void GameManager::DigitDestroyOfAllPlayer() {
  for (PlayingProfileController* profile : allCurrentPlayerList) {
    if (profile != nullptr) profile->GenratedDigitDestroy();
  }
}

void GameManager::AlertMessageShow(const std::string& message, bool isThrow, int seatIndex) {
  if (uIManager == nullptr) return;
  uIManager->PopupOnOff(uIManager->alertPopup, isThrow, seatIndex);
  if (uIManager->alertTxt != nullptr) uIManager->alertTxt->setText(message);
}

// Lays out every tile of the own path again. OnClickQuite schedules it after another player has
// left, so that tiles which held that player's tokens are arranged anew.
void GameManager::SetToken() {
  if (myPlayer == nullptr) return;
  for (TilesController* tile : myPlayer->tokenPath) {
    if (tile != nullptr && tile->tokenManager != nullptr) tile->tokenManager->Off();
  }
}

// ---- leaving and reset ----

void GameManager::LeaveButtonYesClick() {
  // Once the win panel is up the game quits at once and sends nothing. Before that, yes only sends
  // the leave request, and this method itself closes nothing.
  if (shows(winPanel)) {
    QuitGame();
    return;
  }
  if (socketEventManager != nullptr && socketHandler != nullptr) {
    socketHandler->DataSendToSocket("LEAVE_TABLE", socketEventManager->LeaveRequest(userID, tableID));
  }
}

// What a departure does depends on the phase and the seat. During matchmaking the own seat goes
// through the winning controller, while another seat only frees its slot and lowers the count of
// entered players. In play the own seat quits the game, and another seat's profile is told that
// its player left.
void GameManager::OnClickQuite(int seatIndex) {
  if (uIManager != nullptr && shows(uIManager->matchMakingPanel)) {
    if (seatIndex == mySeatIndex) {
      if (winningController != nullptr) winningController->LeaveButtonClick();
      return;
    }
    --enterPlayerCount;
    if (_matchMakingHandler != nullptr) _matchMakingHandler->FreeSlot(seatIndex);
    return;
  }
  if (seatIndex == mySeatIndex) {
    QuitGame();
    return;
  }
  PlayingProfileController* profile = seatedProfile(seatIndex);
  if (profile == nullptr) {
    core::logError(std::string(kPrefix) + "OnClickQuite || no profile carries seat " + std::to_string(seatIndex));
    return;
  }
  profile->PlayerLeave(profile->userID);
  // Departures that come within the delay share one new layout, because each cancels the one still
  // pending.
  cancel(kSetToken);
  callLater(kSetToken, 0.01);
}

void GameManager::ResetGameManager() {
  // An exception from any step is logged and does not reach the caller, but the steps after it are
  // then not carried out.
  try {
    if (_matchMakingHandler != nullptr) _matchMakingHandler->Resets(true);
    if (cancelButton != nullptr) {
      cancelButton->setInteractable(true);
      cancelButton->object().setActive(true);
    }
    enterPlayerCount = 0;
    if (uIManager != nullptr && shows(uIManager->matchMakingPanel)) uIManager->isOpen = true;
    // This walk needs the list that is cleared further down, so the clearing must stay behind it.
    for (PlayingProfileController* profile : playingControllerList) {
      if (profile == nullptr) continue;
      profile->object().setActive(false);
      profile->ResetPlayingProfileController();
      if (profile->playerTurnTimer != nullptr) profile->playerTurnTimer->ResetTurnTimerController();
      profile->EntryArrowShow(false);
    }
    for (std::size_t k = 0; k < twoPlayerList.size(); ++k) {
      // The two-seat views get the numbers 1 and 2 after the profiles' own reset, so that reset
      // cannot overwrite them.
      if (twoPlayerList[k] != nullptr) twoPlayerList[k]->mySeatIndex = static_cast<int>(k) + 1;
    }
    for (PlayingProfileController* profile : playingControllerList) {
      if (profile != nullptr) profile->object().setActive(false);
    }
    playingControllerList.clear();
    allCurrentPlayerList.clear();
    // Temp refuses a throw while this flag is set, so one left over from the last game would block
    // the dice in the next.
    if (myPlayer != nullptr) myPlayer->isKillWay = false;
    mySeatIndex = 0;
    profilePic.clear();
    tableID.clear();
    userID.clear();
    userName.clear();
    if (allTilesManager != nullptr) allTilesManager->ResetAllTilesManager();
    if (_matchMakingHandler != nullptr) _matchMakingHandler->ResetMatchMaking();
  } catch (const std::exception& e) {
    core::logError(std::string("GameManager || ResetGameManager || Catch Error : ") + e.what());
  }
}

}  // namespace Quelvar::Chowka_Bara
