/*
 * Carries the match's shared state and answers the buttons and calls around the board: seats,
 * sound, settings, leaving, popups, network display, result banner and the way into the tutorial.
 * Handlers switch objects on and off, run the panel animations and pass requests to the event
 * manager or the socket handler. totalPlayerCount ties much of it together: it picks the seat list
 * and the profile groups and travels in the sign-up, so it has to be set before those are used.
 * Sound, music, vibration and tutorial state live in the preference store and are read afresh at
 * each use.
 */
#include "duz_game_manager.h"

#include "duz_event_manager.h"
#include "duz_ftue_manager.h"
#include "duz_heart_beat_manager.h"
#include "duz_loading_controller.h"
#include "duz_player_controller.h"
#include "duz_socket_handler.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/prefs/store.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kSound = "Sound";
constexpr const char* kMusic = "Music";
constexpr const char* kVibrate = "Vibrate";
constexpr const char* kFtue = "FTUE";

int preference(std::string_view key) {
  auto* store = tolvi::prefs::Store::current();
  // A missing store or key reads as 0. For the switches 0 means on and 1 means off, so sound and
  // music are on until the player turns them off; for the tutorial key 0 means not shown yet.
  return store != nullptr ? store->getInt(key, 0) : 0;
}

void setPreference(std::string_view key, int value) {
  if (auto* store = tolvi::prefs::Store::current()) store->setInt(key, value);
}

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

// Scales from 0 to 1 (back easing out) after showing the holder.
void popIn(core::Object* holder, core::Object* panel, double seconds, tween::Ease ease = tween::Ease::OutBack) {
  show(holder, true);
  if (panel == nullptr) return;
  // A tween still running on the panel, such as a close that was just started, is ended before the
  // scale is reset; otherwise both would write the scale at once.
  tween::killTarget(panel->transform());
  panel->transform().setLocalScale({0, 0, 0});
  tween::scale(panel->transform(), 1.0f, seconds).setEase(ease);
}

// Scales to 0 (back easing in), then hides the holder (and runs `then`).
void popOut(core::Object* holder, core::Object* panel, double seconds, std::function<void()> then = {}) {
  // With no panel there is nothing to animate, so the holder is hidden and the callback run at
  // once, in the same order as after the animation. Callers can rely on `then` either way.
  if (panel == nullptr) {
    show(holder, false);
    if (then) then();
    return;
  }
  tween::killTarget(panel->transform());
  // The holder and the callback are captured by value because this function has returned by the
  // time the tween completes. The holder is a plain pointer, so the object must outlive the
  // animation.
  tween::scale(panel->transform(), 0.0f, seconds).setEase(tween::Ease::InBack).onComplete([holder, then = std::move(then)] {
    show(holder, false);
    if (then) then();
  });
}

// A lasting empty list, so that CurrentSeats can return a reference for counts without a table.
const std::vector<DUZ_MARLO_TOLVI_PlayerController*> kNoSeats;

}  // namespace

void DUZ_MARLO_TOLVI_GameManager::onEnable() {
  if (auto* device = tolvi::device::Device::current()) device->setOrientation(tolvi::device::Orientation::Portrait);
}

void DUZ_MARLO_TOLVI_GameManager::onStart() {
  if (auto* device = tolvi::device::Device::current()) {
    device->setTargetFrameRate(-1);  // the display's own rate
    device->setNeverSleep(true);
  }
  SetSoundButton();
  SetVibrateButton();
  SetMusicButton();
}

void DUZ_MARLO_TOLVI_GameManager::Log(std::string_view line) const {
  if (isGameLogsEnable) core::logInfo(line);
}

// ---- Seats ----------------------------------------------------------------------------------

const std::vector<DUZ_MARLO_TOLVI_PlayerController*>& DUZ_MARLO_TOLVI_GameManager::CurrentSeats() const {
  switch (totalPlayerCount) {
    case 2: return players.twoPlayer.players;
    case 3: return players.threePlayer.players;
    case 4: return players.fourPlayer.players;
    // For any count outside 2 to 4 the loops over the seats do nothing and
    // ReturnPlayerFromSeatIndex finds nobody.
    default: return kNoSeats;
  }
}

void DUZ_MARLO_TOLVI_GameManager::SetPlayerSeatIndex() {
  const int count = totalPlayerCount;
  const auto& seats = CurrentSeats();
  for (std::size_t i = 0; i < seats.size(); ++i) {
    // Seats are numbered from 1 and the list starts with the own player, the others following in
    // turn. With four players and own seat 3 the entries get 3, 4, 1 and 2, the last two from 5 -
    // 4 and 6 - 4. Subtracting once is enough as long as the own seat is within 1 to count and the
    // list holds no more than count entries.
    int seat = thisPlayerSeatIndex + static_cast<int>(i);
    if (seat > count) seat -= count;
    if (seats[i] != nullptr) seats[i]->seatIndex = seat;
  }
}

// Finds the entry whose number SetPlayerSeatIndex assigned, so that must have run for the current
// count and own seat. Null entries are passed over, and an unknown seat gives null, which callers
// have to check.
DUZ_MARLO_TOLVI_PlayerController* DUZ_MARLO_TOLVI_GameManager::ReturnPlayerFromSeatIndex(int seatIndex) const {
  for (auto* seat : CurrentSeats()) {
    if (seat != nullptr && seat->seatIndex == seatIndex) return seat;
  }
  return nullptr;
}

void DUZ_MARLO_TOLVI_GameManager::SetPlayerProfiles() {
  if (totalPlayerCount == 2) {
    show(fourPlayerProfiles, false);
    show(twoPlayerProfiles, true);
  } else if (totalPlayerCount == 3 || totalPlayerCount == 4) {
    // Three players share the four-player group. Other counts leave both groups as they were.
    show(fourPlayerProfiles, true);
    show(twoPlayerProfiles, false);
  }
}

void DUZ_MARLO_TOLVI_GameManager::SetPlayerWinProfiles() {
  if (totalPlayerCount == 2) {
    show(winnerProfiles.fourPlayerGroup, false);
    show(winnerProfiles.twoPlayerGroup, true);
  } else if (totalPlayerCount == 3 || totalPlayerCount == 4) {
    show(winnerProfiles.fourPlayerGroup, true);
    show(winnerProfiles.twoPlayerGroup, false);
  }
}

// Splits the counts exactly as SetPlayerWinProfiles does, so the list returned belongs to the
// group that method shows. For other counts the result is null, and the caller must check it. The
// pointer leads into winnerProfiles itself, so changes made through it stay.
std::vector<WinnerProfile>* DUZ_MARLO_TOLVI_GameManager::CurrentWinProfiles() {
  if (totalPlayerCount == 2) return &winnerProfiles.twoPlayerProfiles;
  if (totalPlayerCount == 3 || totalPlayerCount == 4) return &winnerProfiles.fourPlayerProfiles;
  return nullptr;
}

void DUZ_MARLO_TOLVI_GameManager::ShowTableId(std::string_view tableId) {
  if (tabeIdText == nullptr) return;
  // Keeps the last eight characters: the ten-character id "AB12345678" is shown as "#12345678". An
  // id of eight or fewer is shown whole, and the size test keeps the subtraction from wrapping
  // below zero.
  const std::string_view tail = tableId.size() > 8 ? tableId.substr(tableId.size() - 8) : tableId;
  tabeIdText->setText("#" + std::string(tail), true);
}

void DUZ_MARLO_TOLVI_GameManager::DisplayMovesLeft() {
  if (movesLeftText != nullptr) movesLeftText->setText(std::to_string(MovesLeft()));
}

void DUZ_MARLO_TOLVI_GameManager::ResetTurn() {
  // Set first, so that whatever OnResetTurn reaches already reads the status None.
  gamePlayStatus = GamePlayStatus::None;
  OnResetTurn();
  AnimateTokens(false);
  StopTimeOutCountSound();
}

// ---- Sound ----------------------------------------------------------------------------------

bool DUZ_MARLO_TOLVI_GameManager::SoundOn() { return preference(kSound) == 0; }
bool DUZ_MARLO_TOLVI_GameManager::MusicOn() { return preference(kMusic) == 0; }

void DUZ_MARLO_TOLVI_GameManager::PlaySound(const std::shared_ptr<const tolvi::audio::AudioClip>& clip) {
  // The preference is checked when a clip starts, so a change of the switch counts from the next
  // clip on; OnSoundButtonClick does not stop one that is already playing.
  if (!SoundOn() || sounds.gameAudioSource == nullptr || !clip) return;
  sounds.gameAudioSource->playOneShot(clip);
}

void DUZ_MARLO_TOLVI_GameManager::PlayTimeOutCountSound() {
  if (SoundOn() && sounds.timeOutSource != nullptr) sounds.timeOutSource->play();
}

void DUZ_MARLO_TOLVI_GameManager::StopTimeOutCountSound() {
  // Not tied to the sound preference, so a countdown that began with sound on can still be stopped
  // after it was switched off.
  if (sounds.timeOutSource != nullptr) sounds.timeOutSource->stop();
}

void DUZ_MARLO_TOLVI_GameManager::PlayBackgroundSound() {
  // The isPlaying test lets this be called repeatedly without starting the track over.
  if (MusicOn() && sounds.backgroundSource != nullptr && !sounds.backgroundSource->isPlaying()) {
    sounds.backgroundSource->play();
  }
}

void DUZ_MARLO_TOLVI_GameManager::StopBackgroundSound() {
  if (sounds.backgroundSource != nullptr) sounds.backgroundSource->stop();
}

// ---- Settings panel -------------------------------------------------------------------------

void DUZ_MARLO_TOLVI_GameManager::OnSettingButtonClick() {
  popIn(settingReferences.settingScreen, settingReferences.settingPanel, 0.3);
}

void DUZ_MARLO_TOLVI_GameManager::OnSettingCloseButtonClick() {
  popOut(settingReferences.settingScreen, settingReferences.settingPanel, 0.2);
}

void DUZ_MARLO_TOLVI_GameManager::OnHelpButtonClick() { popIn(settingReferences.help, settingReferences.helpBGPanel, 0.4); }

void DUZ_MARLO_TOLVI_GameManager::OnHelpCloseButtonClick() {
  popOut(settingReferences.help, settingReferences.helpBGPanel, 0.1);
}

void DUZ_MARLO_TOLVI_GameManager::SetSwitch(std::string_view key, SwitchReference& reference) {
  if (reference.switchImage == nullptr) return;
  reference.switchImage->setSprite(preference(key) == 1 ? settingReferences.switchOffImage : settingReferences.switchOnImage);
}

void DUZ_MARLO_TOLVI_GameManager::ToggleSwitch(std::string_view key, SwitchReference& reference) {
  // Stored before SetSwitch runs, because SetSwitch picks its picture from the store and not from
  // a parameter. From a fresh store the first tap writes 1 and shows the off picture, and the
  // second writes 0 and shows the on picture. Without a store the write is lost and the picture
  // stays on.
  setPreference(key, preference(key) == 0 ? 1 : 0);
  SetSwitch(key, reference);
}

void DUZ_MARLO_TOLVI_GameManager::OnSoundButtonClick() { ToggleSwitch(kSound, settingReferences.soundButtonReference); }
void DUZ_MARLO_TOLVI_GameManager::OnVibrateButtonClick() { ToggleSwitch(kVibrate, settingReferences.vibrateButtonReference); }

void DUZ_MARLO_TOLVI_GameManager::OnMusicButtonClick() {
  ToggleSwitch(kMusic, settingReferences.musicButtonReference);
  // Read after the toggle, so this already sees the new setting and starts or stops the track to
  // match.
  if (MusicOn()) {
    PlayBackgroundSound();
  } else {
    StopBackgroundSound();
  }
}

void DUZ_MARLO_TOLVI_GameManager::SetSoundButton() { SetSwitch(kSound, settingReferences.soundButtonReference); }
void DUZ_MARLO_TOLVI_GameManager::SetVibrateButton() { SetSwitch(kVibrate, settingReferences.vibrateButtonReference); }
void DUZ_MARLO_TOLVI_GameManager::SetMusicButton() { SetSwitch(kMusic, settingReferences.musicButtonReference); }

void DUZ_MARLO_TOLVI_GameManager::SetSettingButtonsInteractable() {
  for (SwitchReference* s : {&settingReferences.soundButtonReference, &settingReferences.musicButtonReference,
                             &settingReferences.vibrateButtonReference}) {
    if (s->button != nullptr) s->button->setInteractable(true);
  }
}

void DUZ_MARLO_TOLVI_GameManager::MakeButtonInteractable() {
  for (auto* button : buttons) {
    if (button != nullptr) button->setInteractable(true);
  }
}

// ---- Leaving --------------------------------------------------------------------------------

void DUZ_MARLO_TOLVI_GameManager::OnLeaveGameYesButtonClick() {
  show(exit, true);
  // Takes the settings panel out of view at once but leaves settingScreen active behind the exit
  // dialog; both answers to the dialog hide that screen when they finish.
  if (settingReferences.settingPanel != nullptr) settingReferences.settingPanel->transform().setLocalScale({0, 0, 0});
  popIn(exit, exitPanel, 0.3);
}

void DUZ_MARLO_TOLVI_GameManager::OnExitYesButtonClick() {
  // The holder is passed as null, so popOut hides nothing itself and the callback does it. The
  // leave request therefore goes out when the 0.2 second closing animation completes, or at once
  // if there is no exit panel.
  popOut(nullptr, exitPanel, 0.2, [this] {
    if (eventManager != nullptr) eventManager->SendLeaveTable();
    show(exit, false);
    show(settingReferences.settingScreen, false);
  });
}

void DUZ_MARLO_TOLVI_GameManager::OnExitNoButtonClick() {
  popOut(nullptr, exitPanel, 0.2, [this] {
    show(exit, false);
    show(settingReferences.settingScreen, false);
  });
}

void DUZ_MARLO_TOLVI_GameManager::QuitGame() {
  if (gameRunOnSDK) {
    // Inside the host app only the bridge may close the game. If it is missing the failure is
    // logged and the method returns, without falling through to quitting the whole application
    // below.
    if (auto* host = TolviSDK::TolviGameManager::instance()) {
      host->OnClickQuite(false);
      return;
    }
    core::logError("DUZ_MARLO_TOLVI_GameManager || QuitGame || no host bridge");
    return;
  }
  if (auto* activity = tolvi::host::HostBridge::current()) activity->quitApplication();
}

void DUZ_MARLO_TOLVI_GameManager::OnResultExitButtonClick() {
  if (eventManager != nullptr) eventManager->SendLeaveTable();
}

// ---- Popups and network ---------------------------------------------------------------------

void DUZ_MARLO_TOLVI_GameManager::ShowAlertPopup(std::string_view message) {
  popIn(alertPopup.alertPopup, alertPopup.alertPopupBG, 0.3);
  if (alertPopup.alertMessageText != nullptr) alertPopup.alertMessageText->setText(std::string(message), true);
}

void DUZ_MARLO_TOLVI_GameManager::OnAlertOKButtonClick() { QuitGame(); }

void DUZ_MARLO_TOLVI_GameManager::ShowServerPopUp(std::string_view titile, std::string_view message) {
  if (heartBeatManager != nullptr) heartBeatManager->needToCheckInternet = false;
  show(serverPopupHolder, true);
  // The popup is both holder and panel here, so the object that is switched on is also the one
  // that is scaled. popIn shows just that one, which is why the outer holder is shown separately
  // above.
  popIn(serverCommanPopUp, serverCommanPopUp, 0.1, tween::Ease::OutBounce);
  if (commanPopUpTitileText != nullptr) commanPopUpTitileText->setText(std::string(titile), true);
  if (commanPopUpMessageText != nullptr) commanPopUpMessageText->setText(std::string(message), true);
}

void DUZ_MARLO_TOLVI_GameManager::OnClickExitOnServerPopUp() {
  // Unlike QuitGame this goes to the host bridge whatever gameRunOnSDK says, and has no path that
  // quits the application.
  if (auto* host = TolviSDK::TolviGameManager::instance()) {
    host->OnClickQuite(false);
  } else {
    core::logError("DUZ_MARLO_TOLVI_GameManager || OnClickExitOnServerPopUp || no host bridge");
  }
}

bool DUZ_MARLO_TOLVI_GameManager::IsInternetAvailable() const {
  auto* device = tolvi::device::Device::current();
  // No device object counts as being online, so its absence alone does not report a lost
  // connection. The check asks only for reachability and says nothing about whether the server
  // answers.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void DUZ_MARLO_TOLVI_GameManager::ShowNoInternetPanel() {
  if (noInternetPanel != nullptr && !noInternetPanel->activeSelf()) noInternetPanel->setActive(true);
}

void DUZ_MARLO_TOLVI_GameManager::HideNoInternetPanel() { show(noInternetPanel, false); }

void DUZ_MARLO_TOLVI_GameManager::ShowNetwork(int count) {
  show(netWorkImages.closeImage, false);
  const auto& bars = netWorkImages.netWorkImages;
  // The test is inverted: bars from index count upward are shown, so a higher count leaves fewer.
  // With four bars, 0 shows all of them, 1 shows the last three, and 4 shows none and brings up
  // the close image instead.
  for (std::size_t i = 0; i < bars.size(); ++i) show(bars[i], static_cast<int>(i) >= count);
  if (count >= 4) show(netWorkImages.closeImage, true);
}

void DUZ_MARLO_TOLVI_GameManager::ResetGame() {
  Log("DUZ_MARLO_TOLVI_GameManager || ResetGame || a new connection");
  // The old connection is ended before CreateSocket makes the new one. In between, the buttons are
  // released and the loading and no-internet screens closed, so the screen is usable again by the
  // time the new connection starts.
  if (socketHandler != nullptr) socketHandler->socketManager.disconnect();
  MakeButtonInteractable();
  if (loadingController != nullptr) loadingController->CloseLoadingScreen();
  HideNoInternetPanel();
  if (socketHandler != nullptr) socketHandler->CreateSocket();
}

// ---- Kill flash and result banner -----------------------------------------------------------

void DUZ_MARLO_TOLVI_GameManager::PlayKillEffect(bool isKilled) {
  ui::Image* flash = killEffectBackground;
  if (flash == nullptr) return;
  const core::Color colour = isKilled ? redColor : greenColor;
  // A second kill within the two seconds restarts the flash at full colour; without this the
  // earlier fade would keep writing its own colour over it.
  tween::killTarget(*flash);
  flash->object().setActive(true);
  flash->setColor(colour);
  // The target is the same colour with alpha 0, so only the transparency changes. The image is
  // switched off at the end and not left active as an invisible layer.
  ui::tweenColor(*flash, colour.withAlpha(0), 2).setEase(tween::Ease::Linear).onComplete([flash] {
    flash->object().setActive(false);
  });
}

void DUZ_MARLO_TOLVI_GameManager::ShowResultAnimation(bool isWin, bool isDraw, std::function<void()> callBack) {
  show(winAnimation.result, true);
  if (winAnimation.bg != nullptr) winAnimation.bg->transform().setLocalScale({0, 0, 0});
  // Starts from the loss pictures, and the branches replace what differs: a win changes both, a
  // tie only the header, so a tie is shown on the loss background. isDraw counts only together
  // with isWin: true and true is a tie, true and false a win, and a false isWin is a loss with
  // either value of isDraw.
  std::shared_ptr<ui::Sprite> header = lossHeader;
  std::shared_ptr<ui::Sprite> background = lossBG;
  if (isWin && !isDraw) {
    show(winAnimation.win, true);
    show(winAnimation.lose, false);
    show(winAnimation.tied, false);
    header = winHeader;
    background = winBG;
  } else if (isWin) {
    show(winAnimation.tied, true);
    show(winAnimation.win, false);
    show(winAnimation.lose, false);
    header = drawHeader;
  } else {
    show(winAnimation.lose, true);
    show(winAnimation.win, false);
    show(winAnimation.tied, false);
  }
  // Both layouts get the pictures, so the result is right whichever group SetPlayerWinProfiles
  // shows.
  for (ui::Image* image : {twoPlayerHeader, fourPlayerHeader}) {
    if (image != nullptr) image->setSprite(header);
  }
  for (ui::Image* image : {twoPlayerBG, fourPlayerBG}) {
    if (image != nullptr) image->setSprite(background);
  }
  core::Object* bg = winAnimation.bg;
  core::Object* result = winAnimation.result;
  // Runs after this method has returned, hence the captures by value. The banner is hidden before
  // the callback, so the callback may open the next screen without the banner over it.
  auto done = [result, callBack = std::move(callBack)] {
    show(result, false);
    if (callBack) callBack();
  };
  // With nothing to animate the callback still runs, so a caller waiting for it is not left
  // hanging.
  if (bg == nullptr) {
    done();
    return;
  }
  tween::killTarget(bg->transform());
  // Growing takes 0.4 seconds, then a pause of 2 and a shrink of 0.1, so the callback comes about
  // 2.5 seconds after the call. The lambda is mutable because a const capture could not be moved
  // from and `done` would be copied into the second tween.
  tween::scale(bg->transform(), 1.0f, 0.4).setEase(tween::Ease::OutBack).onComplete([bg, done = std::move(done)]() mutable {
    tween::scale(bg->transform(), 0.0f, 0.1).setDelay(2).setEase(tween::Ease::Linear).onComplete(std::move(done));
  });
}

// ---- Developer mode's player-count screen ---------------------------------------------------

void DUZ_MARLO_TOLVI_GameManager::On2PlayerClick() { OnPlayerCountClick(2); }
void DUZ_MARLO_TOLVI_GameManager::On4PlayerClick() { OnPlayerCountClick(4); }

void DUZ_MARLO_TOLVI_GameManager::OnPlayerCountClick(int count) {
  show(playerCountSelectionScreen, false);
  // Stored before the tutorial check because HideFTUE later signs up with this value.
  totalPlayerCount = count;
  if (preference(kFtue) == 0) {
    gameProgressStatus = GameProgressStatus::FTUE;
    // Written when the tutorial opens, not when it ends, so a player who quits halfway does not
    // get it again at the next start.
    setPreference(kFtue, 1);
    ShowFTUE();
    // The sign-up is left to HideFTUE on this path; going on from here would send one now and a
    // second when the tutorial ends.
    return;
  }
  gameProgressStatus = GameProgressStatus::GAMEPLAY;
  if (eventManager != nullptr) eventManager->SendSignUp(totalPlayerCount);
}

// ---- Tutorial -------------------------------------------------------------------------------

void DUZ_MARLO_TOLVI_GameManager::ShowFTUE() {
  show(ftueScreen, true);
  show(gamePlayScreen, false);
  if (ftueManager != nullptr) ftueManager->SetInitialStep();
}

// Reached from the tutorial's last press and from its skip button. It catches up on what
// OnPlayerCountClick put off, the GAMEPLAY status and the sign-up, and sets the status first so
// that it is in place before the request goes out.
void DUZ_MARLO_TOLVI_GameManager::HideFTUE() {
  show(ftueScreen, false);
  show(gamePlayScreen, true);
  gameProgressStatus = GameProgressStatus::GAMEPLAY;
  if (eventManager != nullptr) eventManager->SendSignUp(totalPlayerCount);
}

}  // namespace DUZ_MARLO_TOLVI
