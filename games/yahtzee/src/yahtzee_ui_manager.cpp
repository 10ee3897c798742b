/*
 * Drives the screens around the dice by scaling, tinting and switching scene parts that may be
 * null, mostly through the helpers of `view`. The ring and the countdown are operations registered
 * by name at wake, and each schedules its own next step a second later; the avatar and dot
 * animations are routines looping in real time. `isMatchnotFound` is the shared stop sign: the
 * ring and both routines check it and end themselves. `Matchnotfound` sets it, so it has to be
 * cleared before those animations are started again.
 */
#include "yahtzee_ui_manager.h"

#include "yahtzee_game_manager.h"
#include "yahtzee_host_config.h"
#include "yahtzee_serialize_data.h"
#include "yahtzee_view_ops.h"
#include "tolvi/core/log.h"
#include "tolvi/core/routine.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/tween/value_tweens.h"

namespace Yahtzee {

namespace core = tolvi::core;
using namespace view;

namespace {

constexpr const char* kWaitingLoader = "Waiting_Loader";
constexpr const char* kCountDown = "Game_Start_CountDown";

core::Object* boxOf(core::Object* popup) {
  return popup == nullptr ? nullptr : popup->child(0);
}

// 0 while the data component does not exist, which the ring treats as still searching.
std::size_t listedPlayers() {
  auto* data = Yahtzee_Serialize_Data::instance();
  return data == nullptr ? 0 : data->joinTable.userJoinData.size();
}

}  // namespace

void Yahtzee_UIManager::onWake() {
  registerOperation(kWaitingLoader, [this] { waitingLoaderStep(); });
  registerOperation(kCountDown, [this] { Game_Start_CountDown(); });
  OpponentName_Loader();
}

core::Object* Yahtzee_UIManager::panel(std::size_t index) const {
  return index < GamePlayPanels.size() ? GamePlayPanels[index] : nullptr;
}

void Yahtzee_UIManager::SetBlocker(bool shown) { setActive(Interection_Layer, shown); }
bool Yahtzee_UIManager::blockerShown() const { return Interection_Layer != nullptr && Interection_Layer->activeSelf(); }

void Yahtzee_UIManager::Waiting_Loader() { waitingLoaderStep(); }

void Yahtzee_UIManager::waitingLoaderStep() {
  // Drops a step still pending from an earlier call, so `Waiting_Loader` called while the ring
  // runs restarts the one chain instead of adding a second.
  cancel(kWaitingLoader);
  if (WaitingTimer < 0.1) {
    core::logInfo("time has less than 0.1 ");
    scaleNow(Timer, 0);
    return;
  }
  // Two listed players mean the opponent is there: the chain ends and the ring stays as it is.
  if (listedPlayers() > 1) return;
  // A failed search ends the ring, even with search time left: it would cycle over the failure.
  if (isMatchnotFound) {
    scaleNow(Timer, 0);
    return;
  }
  // Also undoes the mirrored y scale that the previous cycle left on the timer.
  scaleNow(Timer, 1);
  if (Timer != nullptr) scaleNow(Timer->child(0), 1);
  if (auto* ring = Timer != nullptr ? Timer->getComponent<tolvi::ui::Image>() : nullptr) {
    ring->setFillAmount(1);
    core::Ref<tolvi::ui::Image> held(ring);
    // Empties in 0.5 s, then flips and refills in 0.5 s, which fills the second until the next
    // step. The image is held by a checked reference because the tween can outlive it.
    tolvi::tween::value<float>(1.0f, 0.0f, 0.5, [held](float v) {
      if (held) held->setFillAmount(v);
    }).onComplete([held, timer = Timer, self = this, watch = watch()] {
      // A failure during the first half must stop here: the flip would bring the timer, hidden at
      // scale 0, back to full size.
      if (!held || !watch.alive() || self->isMatchnotFound) return;
      timer->transform().setLocalScale({1, -1, 1});
      tolvi::tween::value<float>(0.0f, 1.0f, 0.5, [held](float v) {
        if (held) held->setFillAmount(v);
      });
    });
  }
  callLater(kWaitingLoader, 1);
}

void Yahtzee_UIManager::Opponent_Profile_Animation() {
  stopRoutine(opponentProfileAnim);
  // `self` is a parameter, not a capture: the coroutine frame keeps its own copy, while captures
  // would die with the temporary lambda.
  opponentProfileAnim = startRoutine([](Yahtzee_UIManager* self) -> core::Routine {
    while (!self->isMatchnotFound) {
      for (const auto& avatar : self->Avatars) {
        co_await core::wait::realSeconds(0.3);
        if (self->isMatchnotFound) co_return;
        if (self->Opp_Pic != nullptr) self->Opp_Pic->setSprite(avatar);
      }
      // With no avatars the inner loop never waits, so without this line the routine would spin
      // without yielding.
      if (self->Avatars.empty()) co_await core::wait::realSeconds(0.3);
    }
  }(this));
}

void Yahtzee_UIManager::OpponentName_Loader() {
  stopRoutine(opponentProfileNameAnim);
  opponentProfileNameAnim = startRoutine([](Yahtzee_UIManager* self) -> core::Routine {
    while (!self->isMatchnotFound) {
      const std::size_t n = self->Loading_Dots.size();
      // One step more than there are dots: with three, steps 0 to 2 each dim their dot and restore
      // the one before, and step 3 only restores dot 2. With no dots there is still one wait a
      // pass.
      for (std::size_t i = 0; i <= n; ++i) {
        co_await core::wait::realSeconds(0.3);
        if (self->isMatchnotFound) co_return;
        if (i < n && self->Loading_Dots[i] != nullptr) self->Loading_Dots[i]->setColor({1, 1, 1, 100.0f / 255.0f});
        if (i > 0 && i - 1 < n && self->Loading_Dots[i - 1] != nullptr) self->Loading_Dots[i - 1]->setAlpha(1);
      }
    }
  }(this));
}

void Yahtzee_UIManager::Matchnotfound(const std::string& alert) {
  setActive(Cancel_Btn != nullptr ? &Cancel_Btn->object() : nullptr, false);
  isMatchnotFound = true;
  grey(Opp_Pic, true);
  setText(UserNotFound_Text, "User Not Found");
  setText(Matchnotfound_txt, alert);
  scaleOver(tryAgain_Btn != nullptr ? &tryAgain_Btn->object() : nullptr, 1, 0.1);
  scaleOver(Backtolobby_Btn != nullptr ? &Backtolobby_Btn->object() : nullptr, 1, 0.1);
  if (auto* manager = Yahtzee_GameManager::instance()) manager->isGameover = true;
  scaleNow(Timer, 0);
  scaleNow(MatchmakingText, 0);
}

// Undoes the texts, buttons and tint of `Matchnotfound`, but leaves `isMatchnotFound`, the cancel
// button and the game manager's `isGameover` as they are.
void Yahtzee_UIManager::MatchNotFoundData_Reset() {
  setText(Matchnotfound_txt, "  Searching for Opponent");
  scaleOver(tryAgain_Btn != nullptr ? &tryAgain_Btn->object() : nullptr, 0, 0.05);
  scaleOver(Backtolobby_Btn != nullptr ? &Backtolobby_Btn->object() : nullptr, 0, 0.05);
  scaleNow(MatchmakingText, 1);
  grey(Opp_Pic, false);
  setText(UserNotFound_Text, " ");
}

// Pulses the number once a second, up to 1.5 and back in 0.2 s, until `Is_GameCountDown_Start` is
// cleared; the text itself is not written here.
void Yahtzee_UIManager::Game_Start_CountDown() {
  auto* data = Yahtzee_Serialize_Data::instance();
  if (data == nullptr || !data->Is_GameCountDown_Start) return;
  if (Game_Start_Time != nullptr) {
    core::Object* number = &Game_Start_Time->object();
    scaleOver(number, 1.5f, 0.1, [number] { scaleOver(number, 1, 0.1); });
  }
  callLater(kCountDown, 1);
}

void Yahtzee_UIManager::Reset_Panel() {
  for (std::size_t i = 0; i < GamePlayPanels.size(); ++i) {
    if (i != kBoardPanel) scaleNow(GamePlayPanels[i], 0);
  }
}

void Yahtzee_UIManager::Show_Nointernet_Popup(bool value) {
  core::Object* box = boxOf(NointernetPopup);
  if (value) {
    scaleNow(NointernetPopup, 1);
    scaleOver(box, 1, 0.1);
  } else {
    scaleOver(box, 0, 0.1);
    scaleNow(NointernetPopup, 0);
  }
}

void Yahtzee_UIManager::Leave_Panel(bool value) {
  core::Object* box = boxOf(LeaveGamePopup);
  if (value) {
    // Leave and settings exclude each other: opening one puts the other's popup and box to 0,
    // which also kills a scale tween still running on them.
    scaleNow(SettingPopup, 0);
    scaleNow(boxOf(SettingPopup), 0);
    scaleNow(LeaveGamePopup, 1);
    scaleOver(box, 1, 0.1);
  } else {
    scaleOver(box, 0, 0.1);
    scaleNow(LeaveGamePopup, 0);
  }
}

void Yahtzee_UIManager::Setting_Panel(bool value) {
  core::Object* box = boxOf(SettingPopup);
  if (value) {
    scaleNow(LeaveGamePopup, 0);
    scaleNow(boxOf(LeaveGamePopup), 0);
    scaleNow(SettingPopup, 1);
    // Opens at full size without growing; `scaleNow` also stops a shrink left over from a close
    // just before.
    scaleNow(box, 1);
  } else {
    scaleOver(box, 0, 0.1);
    scaleNow(SettingPopup, 0);
  }
}

void Yahtzee_UIManager::ShowServerPopup(const std::string& title, const std::string& message) {
  setText(Popup_msg, message);
  setText(Popup_Header, title);
  setActive(LowBalance_Popup, true);
}

void Yahtzee_UIManager::CloseServerPopup() { setActive(LowBalance_Popup, false); }

void Yahtzee_UIManager::ShowErrorPopup(const std::string& message) {
  setText(ErrorPopup_msg, message);
  setActive(ErrorPopup, true);
}

void Yahtzee_UIManager::OnErrorPopupButton() { exitGame(true); }

}  // namespace Yahtzee
