/*
 * Runs the table's screens, popups, buttons and countdowns. Screens are one list indexed by
 * `GameScreens` and switched mainly through OnePanelOn. Countdowns are tweens held in handles: a
 * new one kills its predecessor, and the completion step closes what the countdown opened. The
 * `ResetGame` event brings panels, buttons and toggles back to their idle state. Several methods
 * branch on static flags of GameMaster, so callers must set those first.
 */
#include "ui_master.h"

#include <cmath>

#include "game_events.h"
#include "game_master.h"
#include "host_config.h"
#include "player_detail.h"
#include "socket_connection.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/format.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/tween/value_tweens.h"

namespace Blackjack {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

// This helper and setText skip references that are unset, so a scene may leave out optional
// objects.
void setShown(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

void setText(const core::Ref<tolvi::ui::Text>& text, const std::string& content) {
  if (text) text->setText(content);
}

// Emptying the handle as well makes a repeated kill harmless, so callers need not know whether a
// tween is running.
void kill(tween::TweenHandle& handle) {
  handle.kill();
  handle = {};
}

void click() { GameEvents::PlaySoundEvent(SoundEffects::Click); }

// Splits seconds into minutes and seconds: 75 gives 1 and 15, each padded to two places.
std::string cardSelectionTime(int seconds) { return core::padInt(seconds / 60, 2) + ":" + core::padInt(seconds % 60, 2); }

}  // namespace

void UIMaster::onWake() {
  isTimeRunning = false;
  if (auto* device = tolvi::device::Device::current()) {
    device->setRunInBackground(false);
    device->setNeverSleep(true);
    device->setTargetFrameRate(60);
  }
  engine().setRunInBackground(false);
  OnePanelOn(GameScreens::GamePlay);
  FeatureBtnActive(false);
  setShown(playerTimerObj, false);
  setShown(suggestionTooltip, false);
  if (actionBtnInfo) actionBtnInfo->setInteractable(false);
  registerOperation("SetFpsText", [this] { SetFpsText(); });
  // The name must match the operation registered just above. Repeating at an interval keeps the
  // number readable, where an update in every frame would flicker.
  callRepeating("SetFpsText", 0, 0.5);
}

// Ties the UI to the reset that the ACTIVE_PLAYER handler raises before it sets up a new table.
void UIMaster::onEnable() { GameMaster::ResetGame.join(this, [this] { ResetUIMasterPlayerData(); }); }

void UIMaster::onDisable() { GameMaster::ResetGame.leave(this); }

void UIMaster::onUpdate(const core::FrameTime& time) {
  // Kept for SetFpsText, which runs on its own schedule and gets no frame time.
  lastFrameSeconds = time.deltaReal;
  setText(realTimeText, core::formatTime24(core::localNow()));
}

void UIMaster::SetFpsText() {
  // A frame of no duration has no rate.
  if (!(lastFrameSeconds > 0)) return;
  // A frame of 0.0167 seconds gives 59.88, shown as 60.
  setText(fpsText, std::to_string(core::roundToEvenInt(1.0 / lastFrameSeconds)));
}

// ---- screens ----

void UIMaster::OnePanelOn(GameScreens screen) {
  for (const auto& panel : allGameScreens) setShown(panel, false);
  const auto index = static_cast<std::size_t>(screen);
  if (!allGameScreens.empty()) setShown(allGameScreens[0], true);
  if (index < allGameScreens.size()) setShown(allGameScreens[index], true);
}

// Hides one panel and leaves the others; after OnePanelOn, that means panel 0 remains.
void UIMaster::OnePanelFalse(GameScreens screen) {
  const auto index = static_cast<std::size_t>(screen);
  if (index < allGameScreens.size()) setShown(allGameScreens[index], false);
}

// A panel that is out of range or unset in the scene counts as not shown.
bool UIMaster::PanelShown(GameScreens screen) const {
  const auto index = static_cast<std::size_t>(screen);
  return index < allGameScreens.size() && allGameScreens[index] && allGameScreens[index]->activeSelf();
}

void UIMaster::LoadingPanelOn(bool on) {
  if (on) {
    OnePanelOn(GameScreens::Loading);
  } else {
    OnePanelFalse(GameScreens::Loading);
  }
}

std::optional<GameScreens> UIMaster::GetEnumTostring(std::string_view screenName) {
  return tolvi::json::enumFromName<GameScreens>(screenName);
}

void UIMaster::DefaultBtnClick(const std::string& screenName) {
  const std::optional<GameScreens> screen = GetEnumTostring(screenName);
  if (!screen) {
    core::logError("UIMaster || DefaultBtnClick || no screen named \"" + screenName + "\" (a scene binding error)");
    return;
  }
  // During the begin countdown the Leave panel is laid over the GameBegin panel. OnePanelOn would
  // hide the running countdown.
  if (*screen == GameScreens::Leave && PanelShown(GameScreens::GameBegin)) {
    const auto index = static_cast<std::size_t>(GameScreens::Leave);
    if (index < allGameScreens.size()) setShown(allGameScreens[index], true);
    return;
  }
  OnePanelOn(*screen);
  click();
}

// The name given is the screen to show next, not the one being closed; OnePanelOn hides the old
// one.
void UIMaster::CloseBtn(const std::string& screenName) {
  const std::optional<GameScreens> screen = GetEnumTostring(screenName);
  if (!screen) {
    core::logError("UIMaster || CloseBtn || no screen named \"" + screenName + "\" (a scene binding error)");
    return;
  }
  OnePanelOn(*screen);
  click();
}

void UIMaster::AlertPopupActive(const std::string& message) {
  OnePanelOn(GameScreens::AlertPopup);
  setText(alertPopupText, message);
}

void UIMaster::ErrorPopupActive(const std::string& message, bool endsRun) {
  // Once an error ends the run, a later error cannot take that back: true followed by false stays
  // true.
  errorPopupEndsRun = errorPopupEndsRun || endsRun;
  OnePanelOn(GameScreens::Error);
  setText(errorPopupText, message);
}

// After a run-ending error the button leaves the game, through the connection if there is one.
// After any other error it returns to the play screen.
void UIMaster::ErrorPopupButton() {
  click();
  if (errorPopupEndsRun) {
    if (auto* connection = SocketConnection::instance()) {
      connection->ExitGame();
    } else {
      ExitGame(true);
    }
    return;
  }
  OnePanelOn(GameScreens::GamePlay);
}

// ---- buttons ----

void UIMaster::AllBtnDisable(bool interactable) {
  for (const auto& button : allActionBtn) {
    if (button) button->setInteractable(interactable);
  }
}

void UIMaster::AllBtnActive(bool shown) {
  for (const auto& button : allActionBtn) {
    if (button) button->object().setActive(shown);
  }
}

void UIMaster::FeatureBtnActive(bool shown) {
  for (const auto& button : allFeaturesBtns) setShown(button, shown);
}

void UIMaster::SetLeaveInteractable(bool on) {
  if (leaveBtn) leaveBtn->setInteractable(on);
}

// Flips one shared flag and applies it to the first child of each feature button. Buttons without
// children are passed over.
void UIMaster::ActionBtnInforamation() {
  isActionBtnClick = !isActionBtnClick;
  for (const auto& button : allFeaturesBtns) {
    if (button && button->childCount() > 0) button->child(0)->setActive(isActionBtnClick);
  }
}

void UIMaster::TableInfo() {
  isTableInfoBtnClick = !isTableInfoBtnClick;
  setShown(tableInfoObj, isTableInfoBtnClick);
}

// ---- countdowns ----

void UIMaster::GamebeginTimerStart(int seconds) {
  OnePanelOn(GameScreens::GameBegin);
  StartReverseTimer(seconds);
}

// Starts the countdown before a round. The action buttons are blocked here and released by the
// completion step, and tweens of an earlier countdown or waiting text are killed first so they
// cannot write over the new one.
void UIMaster::StartReverseTimer(int seconds) {
  AllBtnDisable(false);
  isTimeRunning = true;
  GameEvents::PlayVibrationEvent();
  setShown(tableMsgObj, false);
  kill(waitingPlayerAnimation);
  kill(gameBeginTimerAnimation);
  kill(loopCountAnimation);
  setText(gameBeginTimerText, "");
  if (gameBeginTimerText) {
    // This pulse loops without end, so it has to be killed explicitly, as the countdown's
    // completion and the reset do.
    loopCountAnimation = tween::scale(gameBeginTimerText->transform(), 1.1f, 0.5)
                             .setEase(tween::Ease::OutBack)
                             .setLoops(-1, tween::LoopType::Yoyo);
  }
  // Negative input counts as 0. The same number is start value and duration, so 5 runs from 5 to 0
  // in 5 seconds, one step per second.
  const int from = std::max(seconds, 0);
  gameBeginTimerAnimation =
      tween::value<int>(from, 0, from, [this](int n) { setText(gameBeginTimerText, std::to_string(n)); }, this)
          .setEase(tween::Ease::Linear)
          .onComplete([this] {
            OnePanelFalse(GameScreens::GameBegin);
            AllBtnDisable(true);
            kill(loopCountAnimation);
          });
}

// Starts the card selection countdown. Watchers get the timer but not the selection panel, and
// only a seated player's own card total is hidden.
void UIMaster::GlobalTimerReverse(int seconds) {
  GameEvents::PlayVibrationEvent();
  setShown(suggestionTooltip, false);
  kill(globalTimerAnimation);
  setText(globalTimerText, "");
  GameMaster* table = GameMaster::instance();
  if (!GameMaster::isWatching) {
    OnePanelOn(GameScreens::CardSelection);
    if (table != nullptr) {
      PlayerDetail* own = table->SeatView(GameMaster::mySeatIndex);
      if (own != nullptr && own->sumOfCardObj) own->sumOfCardObj->object().setActive(false);
    }
  }
  if (table != nullptr) table->HideChipsIcons();
  const int from = std::max(seconds, 0);
  globalTimerAnimation =
      tween::value<int>(from, 0, from, [this](int n) { setText(globalTimerText, cardSelectionTime(n)); }, this)
          .setEase(tween::Ease::Linear)
          .onComplete([this] {
            // The table is looked up again, because the one found at the start may be gone when
            // the countdown ends.
            if (auto* t = GameMaster::instance()) setShown(t->mainBootObj, true);
            setShown(msgToolTipObj, false);
            setShown(tableMsgObj, false);
            OnePanelFalse(GameScreens::CardSelection);
          });
}

// Stops the number and the fill together, so neither can go on drawing an earlier turn.
void UIMaster::KillTurn() {
  kill(timeAnimation);
  kill(fillImageAnimation);
}

// Shows the turn timer to everyone, and the action controls only to those not watching.
// OnUserTurnTimer must have updated isMyTurnComplete before this call.
void UIMaster::UserTurnTimer(int seconds) {
  SetLeaveInteractable(true);
  setShown(playerTimerObj, true);
  if (auto* table = GameMaster::instance()) table->DisablePlayerStatus();
  if (!GameMaster::isWatching) {
    if (actionBtnInfo) actionBtnInfo->setInteractable(true);
    setShown(pointTableObj, false);
    FeatureBtnActive(true);
    // A finished turn takes the feature buttons away again; otherwise the player is alerted by
    // vibration and sound.
    if (GameMaster::isMyTurnComplete) {
      FeatureBtnActive(false);
    } else {
      GameEvents::PlayVibrationEvent();
      GameEvents::PlaySoundEvent(SoundEffects::YourTurn);
    }
  }
  KillTurn();
  const int from = std::max(seconds, 0);
  timeAnimation =
      tween::value<int>(from, 0, from, [this](int n) { setText(playerTurnTimerText, std::to_string(n)); }, this)
          .setEase(tween::Ease::Linear);
  // The fill starts at the share of a full turn already used up and runs to 1 in the time left. If
  // kFullTurnSeconds were 20, a timer of 15 would start at 5 / 20 = 0.25.
  const float start = (kFullTurnSeconds - static_cast<float>(seconds)) / kFullTurnSeconds;
  if (playerTurnFillImage) playerTurnFillImage->setFillAmount(start);
  fillImageAnimation = tween::value<float>(start, 1.0f, from,
                                           [this](float fill) {
                                             if (playerTurnFillImage) playerTurnFillImage->setFillAmount(fill);
                                           },
                                           this)
                           .setEase(tween::Ease::Linear)
                           .onComplete([this] {
                             // The end of the turn hangs on the fill tween; the number tween only
                             // updates its text.
                             setShown(playerTimerObj, false);
                             FeatureBtnActive(false);
                           });
}

// ---- typed texts ----

tween::Tween UIMaster::TypeText(const core::Ref<tolvi::ui::Text>& text, std::string content, double duration) {
  if (!text) return {};
  if (duration <= 0) {
    text->setText(content);
    return {};
  }
  // The lambda keeps its own copy of the content, since the tween runs on after this call returns.
  return tween::value<int>(0, static_cast<int>(content.size()), duration,
                           [text, content](int n) {
                             if (text) text->setText(content.substr(0, static_cast<std::size_t>(std::max(n, 0))));
                           },
                           this)
      .setEase(tween::Ease::Linear);
}

void UIMaster::ShowWaitingText(float duration) {
  setShown(tableMsgObj, true);
  setText(tablemsgText, "");
  kill(waitingPlayerAnimation);
  // The handle is kept so that a starting countdown or a reset can stop the typing.
  waitingPlayerAnimation = TypeText(tablemsgText, kWaitingText, duration);
}

void UIMaster::WriteDealerText() {
  setText(msgToolTiptext, "");
  setText(tablemsgText, "");
  setShown(tableMsgObj, true);
  if (!tablemsgText) return;
  setText(tablemsgText, "");
  // The second line starts from the completion of the first. With delays and typing times of 0.5 +
  // 0.5 and 0.5 + 1.5, the whole sequence takes 3 seconds.
  TypeText(tablemsgText, "Betting is all set", 0.5).setDelay(0.5).onComplete([this] {
    TypeText(tablemsgText, "Select any one card to show the other player", 1.5).setDelay(0.5);
  });
}

// ---- reset ----

void UIMaster::ResetUIMasterPlayerData() {
  AllBtnDisable(true);
  isTimeRunning = false;
  SetLeaveInteractable(true);
  setShown(msgToolTipObj, false);
  setShown(pointTableObj, false);
  if (actionBtnInfo) actionBtnInfo->setInteractable(false);
  setShown(tableInfoObj, false);
  setShown(tableMsgObj, false);
  OnePanelOn(GameScreens::GamePlay);
  kill(globalTimerAnimation);
  setShown(playerTimerObj, false);
  setShown(suggestionTooltip, false);
  kill(timeAnimation);
  kill(waitingPlayerAnimation);
  kill(loopCountAnimation);
  kill(fillImageAnimation);
  for (const auto& button : allFeaturesBtns) {
    if (button && button->childCount() > 0) button->child(0)->setActive(false);
  }
  // The toggle flags must agree with the objects hidden above; otherwise the next click would hide
  // what is already hidden.
  isActionBtnClick = false;
  isTableInfoBtnClick = false;
}

}  // namespace Blackjack
