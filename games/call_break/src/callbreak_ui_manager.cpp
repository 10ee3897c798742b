/*
 * Runs the table's controls: header texts, side menu, sliding panels, requests for information,
 * score board and leaving, and the stored switches. A press sends a request whose answer comes
 * back through a callback; the table information answer goes on to ReceiveDataFromServerEnd, while
 * Show_TableInfoData reads the received record and opens the panel. The request callbacks hold a
 * Ref to the controller and do nothing once it is gone. Widgets are mostly checked before use, so
 * a scene may lack some of them.
 */
#include "callbreak_ui_manager.h"

#include <algorithm>

#include "callbreak_event_manager.h"
#include "callbreak_gs.h"
#include "callbreak_player_controller.h"
#include "callbreak_received_records.h"
#include "callbreak_request_sender.h"
#include "callbreak_sound_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/prefs/store.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;
using CallBreak_Socketmanager::CallBreak_ReceivedRecords;
namespace {

constexpr double kPanelMove = 0.3;
constexpr core::Vec3 kOnScreen{0, 0, 0};
constexpr core::Vec3 kOffScreen{2200, 0, 0};
constexpr ui::Vec2 kSideMenuOpen{-240.5f, -280};
constexpr ui::Vec2 kSideMenuAway{-240.5f, 260};
constexpr ui::Vec2 kSideMenuClosed{-240, 260};
constexpr std::size_t kHeaderIdCharacters = 8;

void setText(const core::Ref<ui::Text>& text, const std::string& value, bool escape = false) {
  if (text) text->setText(value, escape);
}

// The sliding panel of the side menu: its second child.
ui::RectTransform* sideMenuPanel(const core::Ref<ui::Canvas>& menu) {
  // The slide moves the second child and leaves the canvas itself in place, so the order of the
  // menu's children matters.
  if (!menu || menu->object().childCount() < 2) return nullptr;
  return ui::rectOf(menu->object().child(1));
}

}  // namespace

void CallBreak_UIManager::onWake() {
  if (ScoreBoardBtn) ScoreBoardBtn->object().setActive(false);
  registerOperation("SetDataForWinner", [this] { SetDataForWinner(); });
}

void CallBreak_UIManager::onEnable() {
  // Joined under this object as key, which onDisable uses to leave; without that the event would
  // keep calling a disabled controller.
  CallBreak_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); });
}

// Takes over the stored choice, so Vibrate can test a member instead of reading the store.
void CallBreak_UIManager::onStart() { vibrateActive = CallBreak_SoundManager::StoredChoices().vibrate; }

void CallBreak_UIManager::onDisable() { CallBreak_EventManager::ResetAll.leave(this); }

CallBreak_UIManager::CardList CallBreak_UIManager::MyCards() {
  CardList cards;
  if (auto* controller = CallBreak_PlayerController::Inst()) {
    for (const auto& card : controller->_myCardList) {
      // Cards that no longer exist are skipped, so the list may be shorter than _myCardList;
      // without a player controller it is empty.
      if (CallBreak_MyCard* c = card.get()) cards.push_back(c);
    }
  }
  return cards;
}

// ---- header ----

void CallBreak_UIManager::SetPlayingHeader(int currentRound) {
  // Set ahead of the game state check, so the button follows the round even when there is no game
  // state. It is hidden in round 1 and shown from round 2.
  if (ScoreBoardBtn) ScoreBoardBtn->object().setActive(currentRound > 1);
  core::logInfo(" Set Plating Header Info --> winAmount || bootAmount || Rounds || tableID || walletAmount ");
  auto* gs = CallBreak_GS::Inst();
  if (gs == nullptr) return;
  const std::string rupee(core::kRupeeSign);
  setText(walletAmount, " " + rupee + core::formatGeneral(gs->userWalletBalance));
  // A boot value of 0 shows dashes instead of amounts.
  if (gs->bootData.bootValue == 0) {
    setText(winAmount, rupee + "-");
    setText(bootAmount, "-");
  } else {
    setText(winAmount, rupee + core::formatGeneral(gs->gameinfo.WinAmount));
    setText(bootAmount, core::formatGeneral(gs->bootData.bootValue));
  }
  setText(Rounds, "Round: " + std::to_string(currentRound) + "/" + std::to_string(gs->MaxRound));
  const std::string& id = gs->gameinfo.tabelId;
  // Shows the last eight characters: "64f0a1b2c3" gives "#f0a1b2c3". The min keeps the subtraction
  // from wrapping below zero for a shorter id, which is shown whole.
  setText(tableID, "#" + id.substr(id.size() - std::min(kHeaderIdCharacters, id.size())), true);
  // Replaces the count written above, which would read "Round: 6/5" with five rounds. Both
  // conditions count, so the flag alone does not change the text of a regular round.
  if (isTieBreakerRound && currentRound > gs->MaxRound) {
    setText(Rounds, " Tie Breaker ");
    core::logInfo(" Its a Tie Breaker Round from set playing header || Current round : " + std::to_string(currentRound) +
                  " Max Round : " + std::to_string(gs->MaxRound));
  }
}

void CallBreak_UIManager::SetTableButtonsInteractable(bool interactable) {
  if (SideMenuBtn) {
    if (auto* image = SideMenuBtn->getComponent<ui::Image>()) image->setSprite(interactable ? EnableSideMenuBtn : DisableSideMenuBtn);
    SideMenuBtn->setInteractable(interactable);
  }
  if (leaveTableButton) leaveTableButton->setInteractable(interactable);
}

void CallBreak_UIManager::SetReconnectionPanel(bool shown) {
  if (ReconnectionPanel) ReconnectionPanel->setActive(shown);
}

void CallBreak_UIManager::Vibrate() {
  auto* device = tolvi::device::Device::current();
  if (device != nullptr && device->isMobilePlatform() && vibrateActive) device->vibrate();
}

// ---- side menu ----

void CallBreak_UIManager::OpenSideMenu() {
  ui::RectTransform* panel = sideMenuPanel(SideMenu);
  if (panel == nullptr || !sideMenuButton) return;
  // The icon's sprite name is the only record of whether the menu is open. The icon changes when a
  // slide ends, so a press during a slide still reads the old state and starts the same direction
  // again.
  const bool closed = sideMenuButton->sprite() && sideMenuButton->sprite()->name() == "menu";
  tween::killTarget(*panel);
  if (closed) {
    // The canvas is enabled before it slides in and disabled only after it has slid out, so both
    // movements can be seen.
    SideMenu->setEnabled(true);
    ui::tweenAnchoredPosition(*panel, kSideMenuOpen, kPanelMove).setSnapping().onComplete([this] {
      if (sideMenuButton) sideMenuButton->setSprite(backMenu);
    });
  } else {
    ui::tweenAnchoredPosition(*panel, kSideMenuAway, kPanelMove).onComplete([this] {
      if (SideMenu) SideMenu->setEnabled(false);
      if (sideMenuButton) sideMenuButton->setSprite(Menu);
    });
  }
}

void CallBreak_UIManager::CloseSideMenu() {
  ui::RectTransform* panel = sideMenuPanel(SideMenu);
  if (panel == nullptr) return;
  tween::killTarget(*panel);
  // Unlike OpenSideMenu this does not look at the icon. The information and help panels call it
  // whether or not the menu is open, and it ends in the closed state either way.
  ui::tweenAnchoredPosition(*panel, kSideMenuClosed, kPanelMove).setSnapping().onComplete([this] {
    if (sideMenuButton) sideMenuButton->setSprite(Menu);
    if (SideMenu) SideMenu->setEnabled(false);
  });
}

// ---- information and help ----

void CallBreak_UIManager::MovePanel(const core::Ref<core::Object>& panel, core::Vec3 world, bool deactivateAfter) {
  core::Object* p = panel.get();
  if (p == nullptr) return;
  // Ends an earlier slide first, so a close still under way cannot deactivate a panel that is
  // being opened again.
  tween::killTarget(*p);
  // A panel coming in has to be active before it moves; one going out stays active until its slide
  // is done.
  if (!deactivateAfter) p->setActive(true);
  auto move = tween::move(p->transform(), world, kPanelMove);
  if (deactivateAfter) {
    // Holds the Ref by value and checks it again, since the panel may be destroyed during the 0.3
    // seconds of the slide.
    move.onComplete([panel] {
      if (core::Object* o = panel.get()) o->setActive(false);
    });
  }
}

void CallBreak_UIManager::OpenInfo() {
  // Only asks for the data; the panel is not opened here but in Show_TableInfoData.
  requests().GTI_INFO([ref = core::Ref<CallBreak_UIManager>(this)](const std::string& ack) {
    if (auto* self = ref.get()) self->ShowTable_InfoAcknowledgement(ack);
  });
}

void CallBreak_UIManager::Show_TableInfoData() {
  // Without received records the texts stay as they were, and the panel opens all the same.
  if (auto* received = CallBreak_ReceivedRecords::Inst()) {
    const auto& info = received->GetTABLE_INFO.data.data;
    setText(entryFee, info.entryFee.str(), true);
    setText(Rake, info.rake.str(), true);
    setText(no_Of_Rounds, std::to_string(info.nmberOfRounds));
    setText(no_Of_Players, info.numberOfPlayer.str(), true);
    setText(no_Of_Cards, std::to_string(info.numberOfCard));
  }
  MovePanel(infoPanel, kOnScreen, false);
  CloseSideMenu();
}

void CallBreak_UIManager::CloseInfo() { MovePanel(infoPanel, kOffScreen, true); }

void CallBreak_UIManager::SendHelpInfo() { requests().HELP(); }

void CallBreak_UIManager::ShowHelpInfoData() {
  MovePanel(helpInfoPanel, kOnScreen, false);
  CloseSideMenu();
}

void CallBreak_UIManager::CloseHelpInfo() {
  MovePanel(helpInfoPanel, kOffScreen, true);
  // Scrolls back at once, so the next opening starts at the top of the text.
  if (helpInfoScrollContent) helpInfoScrollContent->setAnchoredY(0);
}

// ---- score board and leaving ----

void CallBreak_UIManager::OpenScoreBoardInPlaying() {
  core::logInfo("Scoreboard button click");
  core::Object* content = ScoreBoardContent.get();
  const int rows = content != nullptr ? content->childCount() : 0;
  core::logInfo("ScoreBoardContent.transform.childCount::" + std::to_string(rows));
  if (rows > 0) {
    // Removes the old rows before new ones are asked for. The loop ends only because
    // destroyImmediate lowers the child count at once; a deferred destroy would keep it running
    // forever.
    while (content->childCount() > 0) {
      core::destroyImmediate(content->child(0));
      core::logInfo("Inside OpenScoreBoardInPlaying++++++++++" + std::to_string(content->childCount()));
    }
  } else {
    core::logInfo(" Sent data to server for scoreboard ");
  }
  // Sent in both cases, whether or not old rows were there.
  requests().SHOW_SCORE_BOARD([ref = core::Ref<CallBreak_UIManager>(this)](const std::string& ack) {
    if (auto* self = ref.get()) self->ShowScoreboardAcknowledgement(ack);
  });
}

void CallBreak_UIManager::ExitYesClick() {
  requests().LEAVE_TABLE(false, [ref = core::Ref<CallBreak_UIManager>(this)](const std::string& ack) {
    if (auto* self = ref.get()) self->LeaveTableAcknowledgement(ack);
  });
  core::logInfo(" Game Exite Called Application Kill completed ");
}

void CallBreak_UIManager::ShowScoreboardAcknowledgement(const std::string& ackData) {
  core::logInfo("CallBreak_UIManager->ShowScoreboard Acknowledged || ackData : " + ackData);
}

void CallBreak_UIManager::LeaveTableAcknowledgement(const std::string& ackData) {
  core::logInfo("CallBreak_UIManager->LeaveTable Acknowledged || ackData : " + ackData);
}

void CallBreak_UIManager::ShowTable_InfoAcknowledgement(const std::string& ackData) {
  core::logInfo("CallBreak_UIManager->Table_INFO Acknowledged || ackData : " + ackData);
  requests().ReceiveDataFromServerEnd(ackData);
}

// ---- switches ----

void CallBreak_UIManager::ApplySwitch(const char* key, const core::Ref<ui::Toggle>& toggle,
                                      const core::Ref<ui::Image>& image, bool& on) {
  auto* store = tolvi::prefs::Store::current();
  // The switch flips the stored value, not the widget's state: kOff turns on, and any other stored
  // text turns off. Without a store each call gives on.
  const bool wasOff = store == nullptr || store->getString(key) == CallBreak_SoundManager::kOff;
  on = wasOff;
  // Set without notice, so the toggle's change event does not run the switch a second time.
  if (toggle) toggle->setIsOnWithoutNotify(on);
  if (store != nullptr) store->setString(key, on ? CallBreak_SoundManager::kOn : CallBreak_SoundManager::kOff);
  if (image) image->setSprite(on ? selectSprite : deselectSprite);
}

void CallBreak_UIManager::UpdateSoundToggle() {
  bool on = false;
  ApplySwitch("Sound", soundToggle, soundSelectImage, on);
}

void CallBreak_UIManager::UpdateMusicToggle() {
  // Only a receiver for the result; sound and music keep no member for it, unlike vibration.
  bool on = false;
  ApplySwitch("Music", musicToggle, musicSelectImage, on);
  auto* sound = CallBreak_SoundManager::Inst();
  // The choice is stored and shown by now, even when there is no audio source to start or stop.
  if (sound == nullptr || !sound->backGroundAudio) return;
  if (on) {
    sound->backGroundAudio->setClip(sound->backClip);
    sound->backGroundAudio->play();
  } else {
    sound->backGroundAudio->stop();
  }
}

// Passes the member itself, so the next Vibrate call follows the new choice.
void CallBreak_UIManager::UpdateVibrateToggle() { ApplySwitch("Vibrate", vibrateToggle, vibrationSelectImage, vibrateActive); }

}  // namespace MarloGamesCallBreak
