/*
 * Runs a scripted tutorial hand by feeding recorded messages to the normal event receiver. A
 * static counter selects the step: each accepted tap clears the previous callout and highlights,
 * runs that step, then advances the counter. Steps move on through the tap-anywhere button,
 * through a listener on a real table button, or through a timed wait that calls the tap handler
 * itself. Finishing or skipping stores the completion flag before connecting. A table reset stops
 * the waits and returns the shared state to its start.
 */
#include "tcp_ftue.h"

#include "tcp_custom_events.h"
#include "tcp_game_play_ui.h"
#include "tcp_player_info_list.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_receiver.h"
#include "tcp_stack_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/prefs/store.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {
constexpr const char* kPrefix = "TCP_FTUE || ";
void show(const core::Ref<core::Object>& o, bool on) {
  if (auto* obj = o.get()) obj->setActive(on);
}
}  // namespace

void TCP_FTUE::onWake() { clearState(); }

// Leaving before joining keeps a single subscription even if this object had already joined.
void TCP_FTUE::onStart() {
  TCP_StackManager::action_OnReset().leave(this);
  TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); });
}

void TCP_FTUE::onDestroy() {
  TCP_StackManager::action_OnReset().leave(this);
  clearState();
}

// The counter and the running flag are static and outlive the component, so they are cleared on
// wake, on destroy and on reset. Otherwise a table closed in mid-tutorial would leave the guards
// believing that it still runs.
void TCP_FTUE::clearState() {
  ftueTapButtonCounter() = 0;
  isFTUE() = false;
  alreadyPerformedTaskFTUE.clear();
}

// True means the tutorial is still due. That is also the answer when there is no preference store,
// and any non-empty stored value counts as finished.
bool TCP_FTUE::GetFTUEFlag() {
  auto* store = tolvi::prefs::Store::current();
  return !store || store->getString(kPreference).empty();
}

void TCP_FTUE::SetFTUEFlag() {
  if (auto* store = tolvi::prefs::Store::current()) store->setString(kPreference, kOver);
  isFTUE() = false;
}

void TCP_FTUE::SetTapAnyWhereText(const std::string& actionTapAnyWhere) {
  if (auto* t = text_FTUETapAnywhere.get()) t->setText(actionTapAnyWhere);
}

std::string TCP_FTUE::GetStaticFTUEEvent(int staticFTUEEventCounter) const {
  // A bad index is logged and answered with an empty JSON object, so the caller still has an
  // object to pass on.
  if (staticFTUEEventCounter < 0 || staticFTUEEventCounter >= static_cast<int>(ftueStaticEventList.size())) {
    core::logError(std::string(kPrefix) + "no recorded event " + std::to_string(staticFTUEEventCounter));
    return "{}";
  }
  return ftueStaticEventList[staticFTUEEventCounter];
}

void TCP_FTUE::ShowFTUEMsgPanel(int ftueMSGCounter, bool canShowFTUEMSGPanel, bool canShowFTUEImageBg) {
  if (!isFTUE()) return;
  for (int shown : alreadyPerformedTaskFTUE) {
    if (shown == ftueMSGCounter) return;
  }
  // Recorded before anything is drawn, so a repeated request for the same callout returns above
  // without changing the panel or the tap button. A number outside the message list still opens
  // the panel, with empty text.
  alreadyPerformedTaskFTUE.push_back(ftueMSGCounter);
  calloutText = ftueMSGCounter >= 0 && ftueMSGCounter < static_cast<int>(ftueCalloutsMSG.size()) ? ftueCalloutsMSG[ftueMSGCounter] : "";
  if (auto* t = text_FTUECalloutsMSG.get()) t->setText(calloutText);
  panelShown = canShowFTUEMSGPanel;
  backgroundShown = canShowFTUEImageBg;
  show(panel_FTUECalloutsMSG, panelShown);
  show(ftueImageBg, backgroundShown);
  tapShown = true;
  show(tapAnyWhereBtnObj, true);
  hint("Tap anywhere");
  // These callouts bring their own highlight, while the others get theirs from Step. For 12 the
  // tap button is hidden again, because the player has to move the slider instead of tapping.
  if (ftueMSGCounter == 12) {
    hideTap();
    hint("Slide to 72");
    HighlightUI(raiseSliderCanvas.get(), true);
  } else if (ftueMSGCounter == 6) {
    HighlightUI(playerCurrentBetCanvas.get(), true);
  } else if (ftueMSGCounter == 2) {
    HighlightUI(playerCardCanvas.get(), true);
  }
}

void TCP_FTUE::HighlightUI(ui::Canvas* highlighUIObj, bool ovverrideSorting) {
  // Null is accepted because callers pass ref.get() directly, and a layer may be unset or already
  // removed.
  if (!highlighUIObj) return;
  highlighUIObj->setOverrideSorting(ovverrideSorting);
  highlighUIObj->setSortingOrder(ovverrideSorting ? 5 : 0);
}

void TCP_FTUE::HideOrShowSkipBtn(bool value) {
  core::logInfo(std::string("FTUE => ") + (value ? "True" : "False"));
  skipShown = value;
  show(ftueSkipBtnObj, value);
}

void TCP_FTUE::hideTap() {
  tapShown = false;
  show(tapAnyWhereBtnObj, false);
}

void TCP_FTUE::hint(const std::string& text) {
  hintShown = true;
  show(tapToAnywhereTextObj, true);
  SetTapAnyWhereText(text);
}

// Unset references are skipped. handrankImageCanvas is not in this list, so lowerAll leaves its
// order alone and raisedLayers does not report it.
std::vector<ui::Canvas*> TCP_FTUE::allLayers() const {
  std::vector<ui::Canvas*> out;
  for (const auto* ref : {&playerCardCanvas, &playerCurrentBetCanvas, &mainPotCanvas, &mainPlayerWalletCanvas, &mainPlayerTurnTimer,
                          &mainPlayerSeeButton, &mainPlayerMatchButton, &mainPlayerRaiseButton, &raiseSliderCanvas, &raiseConfirmBtnObj,
                          &sideshowAcceptBtnObj, &sideshowRequestMSG, &sideshowUserToUserMSG, &sideshowCanvasBtnObj}) {
    if (auto* c = ref->get()) out.push_back(c);
  }
  for (const auto& ref : playerProfileStatusCanvas) {
    if (auto* c = ref.get()) out.push_back(c);
  }
  return out;
}

std::vector<ui::Canvas*> TCP_FTUE::raisedLayers() const {
  std::vector<ui::Canvas*> out;
  for (ui::Canvas* c : allLayers()) {
    // The canvas's own override flag is the record of what is raised, so no separate list has to
    // be kept in step.
    if (c->overrideSorting()) out.push_back(c);
  }
  return out;
}

void TCP_FTUE::lowerAll() {
  for (ui::Canvas* c : allLayers()) HighlightUI(c, false);
}

// Runs fn once after the delay. On an inactive object nothing starts and fn is dropped, so the
// step does not continue by itself.
void TCP_FTUE::after(double seconds, std::function<void()> fn) {
  if (!object().activeInHierarchy()) return;
  // The delay and the callback are passed as parameters, not captured. Parameters live in the
  // coroutine frame, whereas captures would die with this temporary lambda while the routine is
  // still waiting.
  wait_ = startRoutine([](double s, std::function<void()> f) -> core::Routine {
    co_await core::wait::realSeconds(s);
    f();
  }(seconds, std::move(fn)));
}

// The index is a fixed place in ftueStaticEventList, so the recorded list must keep its order and
// match the event names used in Step. The highest index used is 27, which needs at least 28
// entries.
void TCP_FTUE::replay(const char* eventName, int index) {
  if (auto* receiver = TCP_SocketEventReceiver::instance()) receiver->ReceiveDataFromServerEnd(eventName, GetStaticFTUEEvent(index));
}

void TCP_FTUE::StartFTUE() {
  isFTUE() = true;
  HideOrShowSkipBtn(true);
  callout(0);
}

void TCP_FTUE::OnClick_TapAnyWhereButton() {
  if (!isFTUE()) return;
  // The old callout, hint and highlights are cleared before Step, since Step may put up the next
  // ones and clearing afterwards would wipe them.
  calloutText.clear();
  if (auto* t = text_FTUECalloutsMSG.get()) t->setText("");
  panelShown = backgroundShown = hintShown = false;
  show(panel_FTUECalloutsMSG, false);
  show(ftueImageBg, false);
  hideTap();
  show(tapToAnywhereTextObj, false);
  lowerAll();
  const int step = ftueTapButtonCounter();
  core::logInfo(std::string(kPrefix) + "step " + std::to_string(step));
  // The counter is advanced only after the step returns, so anything reading it during a replay
  // sees the running step: 5 throughout step 5, then 6.
  Step(step);
  ++ftueTapButtonCounter();
}

// Order matters within a case: callout turns the tap button on, so a step that waits for a
// particular button calls hideTap after callout, not before.
void TCP_FTUE::Step(int step) {
  auto* seats = TCP_PlayerInfoList::instance();
  switch (step) {
    case 0:
      calloutText.clear();
      replay("SELECT_AVAILABLE_CHIP", 0);
      replay("COLLECT_BOOT", 1);
      HideOrShowSkipBtn(true);
      break;
    case 1: replay("OPEN_ONE_CARD", 2); break;
    case 2: callout(3); HighlightUI(mainPotCanvas.get(), true); break;
    case 3:
      callout(4);
      // The seat number is also the index into playerProfileStatusCanvas, so kSeats must not
      // exceed that array's length of 6. Without a seat list the loop does not run.
      for (int k = 0; seats && k < TCP_PlayerInfoList::kSeats; ++k) {
        const TCP_PlayerProfileData* seat = seats->slot(k);
        if (seat && seat->isPlayerActive) HighlightUI(playerProfileStatusCanvas[k].get(), true);
      }
      break;
    case 4: callout(5); HighlightUI(mainPlayerWalletCanvas.get(), true); break;
    case 5: replay("RAISE", 4); replay("USER_TURN_STARTED", 5); break;
    case 6: callout(7); HighlightUI(mainPlayerTurnTimer.get(), true); break;
    case 7: callout(8); HighlightUI(playerCardCanvas.get(), true); break;
    case 8:
      callout(9);
      HighlightUI(mainPlayerSeeButton.get(), true);
      // The See button replaces the hidden tap button here, and OnSeeStep carries the tutorial on.
      if (auto* b = button_See.get()) seeListener_ = b->onClick().addListener([this] { OnSeeStep(); });
      hideTap();
      hint("Tap on see");
      break;
    case 9:
      after(1, [this] {
        callout(10);
        HighlightUI(mainPlayerMatchButton.get(), true);
      });
      break;
    case 10:
      after(1, [this] {
        callout(11);
        HighlightUI(mainPlayerRaiseButton.get(), true);
        hideTap();
        hint("Tap on raise");
        show(highlight72RaiseImgeObj, true);
      });
      break;
    case 11:
      callout(13);
      HighlightUI(raiseConfirmBtnObj.get(), true);
      hideTap();
      hint("Tap on confirm");
      break;
    case 12:
      replay("RAISE", 7);
      replay("USER_TURN_STARTED", 8);
      // The delayed tap runs after this call has returned and the counter has moved to 13, so it
      // performs step 13 and does not repeat 12. Steps 14, 18 and 19 continue in the same way.
      after(2, [this] { OnClick_TapAnyWhereButton(); });
      break;
    case 13:
      replay("FOLD", 9);
      callout(14);
      HighlightUI(playerProfileStatusCanvas[1].get(), true);
      core::logInfo("PACKED");
      // The seat view has no fold shade of its own: the FOLD just replayed greys Player_B's seat.
      break;
    case 14:
      replay("USER_TURN_STARTED", 10);
      replay("SEE_CARD", 11);
      after(1, [this] { OnClick_TapAnyWhereButton(); });
      break;
    case 15: callout(15); break;
    case 16:
      replay("SIDE_SHOW", 12);
      hideTap();
      show(tapToAnywhereTextObj, false);
      // The accept callout and its listener are set up only after the wait, once the replayed
      // request has had 1.2 s on screen.
      after(1.2, [this] {
        replay("SIDESHOW_TIMER_STARTED", 13);
        callout(16);
        HighlightUI(sideshowAcceptBtnObj.get(), true);
        HighlightUI(sideshowRequestMSG.get(), true);
        HighlightUI(sideshowUserToUserMSG.get(), true);
        if (auto* b = button_SideShowAccept.get()) {
          acceptListener_ = b->onClick().addListener([this] {
            // Removing the listener on the first press keeps a second press from advancing the
            // tutorial one step too far.
            if (auto* btn = button_SideShowAccept.get()) btn->onClick().removeListener(acceptListener_);
            OnClick_TapAnyWhereButton();
          });
        }
        hideTap();
        hint("Tap on accept");
      });
      break;
    case 17:
      replay("SIDESHOW_ACCEPTED", 14);
      hideTap();
      show(tapToAnywhereTextObj, false);
      after(6, [this] {
        replay("SIDESHOW_WINNER", 15);
        replay("FOLD", 16);
        replay("USER_TURN_STARTED", 17);
        replay("MATCH", 18);
        replay("USER_TURN_STARTED", 19);
        HighlightUI(mainPlayerRaiseButton.get(), false);
        // Started from inside the earlier wait, so callout 17 appears about 7 s after the step
        // began: 6 s, then 1 s more.
        after(1, [this] { callout(17); });
      });
      break;
    case 18:
      core::logInfo("Community Card animation started");
      replay("COMMUNITY_CARD", 20);
      after(0.2, [this] { OnClick_TapAnyWhereButton(); });
      break;
    case 19:
      core::logInfo("Best hand Card animation started");
      replay("BEST_HAND", 21);
      // The best-hand marks have a 2 s wait of their own (kBestHandWait), so 4 s leaves about 2 s
      // to see them before step 20 puts up its callout.
      after(4, [this] {
        core::logInfo("Best hand Card animation started over");
        OnClick_TapAnyWhereButton();
      });
      break;
    case 20:
      callout(18);
      HighlightUI(sideshowCanvasBtnObj.get(), true);
      hideTap();
      hint("Tap on show");
      if (auto* b = button_SideShow.get()) {
        showListener_ = b->onClick().addListener([this] {
          if (auto* btn = button_SideShow.get()) btn->onClick().removeListener(showListener_);
          replay("SIDE_SHOW", 22);
          OnClick_TapAnyWhereButton();
        });
      }
      break;
    case 21:
      replay("SIDESHOW_ACCEPTED", 23);
      hideTap();
      show(tapToAnywhereTextObj, false);
      after(6, [this] {
        replay("SIDESHOW_WINNER", 24);
        replay("FOLD", 25);
        replay("WINNER_STARTED", 26);
        replay("WINNER", 27);
      });
      break;
    case 22: callout(19); break;
    case 23:
      callout(20);
      HighlightUI(handrankImageCanvas.get(), true);
      if (auto* c = handrankImageCanvas.get()) {
        // With its touch receiver off, the raised image takes no touches through it.
        // ResetDataOnRound and HideAllCanvasOrderComponent both switch it on again.
        if (auto* touch = c->object().getComponent<ui::TouchReceiver>()) touch->setEnabled(false);
      }
      if (auto* hud = TCP_GamePlayUI::instance()) hud->OnClick_HandRankButton();
      break;
    case 24:
      core::logInfo("End FTUE");
      // Stored before connecting, so that GetFTUEFlag no longer reports the tutorial as due when
      // the new connection signs up.
      SetFTUEFlag();
      if (auto* hud = TCP_GamePlayUI::instance()) hud->OnClick_HandRankCloseButton();
      core::logInfo("Tolvi_End FTUE_**CONNECT**");
      if (auto* connection = TCP_SocketConnection::instance()) connection->Connect();
      break;
    default: break;
  }
}

void TCP_FTUE::OnSeeStep() {
  if (auto* b = button_See.get()) b->onClick().removeListener(seeListener_);
  if (auto* stack = TCP_StackManager::instance()) stack->ActiveSeeButton(false);
  replay("SEE_CARD", 6);
  if (auto* receiver = TCP_SocketEventReceiver::instance()) receiver->ReceiveDataFromServerEnd("UPDATE_ACTION_BUTTON", event_UpdateAction);
  // This increment comes on top of the one in the tap handler. With the counter at 9 it becomes
  // 10, the tap runs step 10, and the counter ends at 11.
  ++ftueTapButtonCounter();
  hint(text_FTUETapAnywhere ? text_FTUETapAnywhere->text() : "");
  OnClick_TapAnyWhereButton();
}

void TCP_FTUE::OnClick_SkipFTUEBtn() {
  core::logInfo("SKIP FTUE");
  SetFTUEFlag();
  core::logInfo("Tolvi_OnClick_SkipFTUEBtn_**CONNECT**");
  if (auto* connection = TCP_SocketConnection::instance()) connection->Connect();
}

void TCP_FTUE::removeLayer(core::Ref<ui::Canvas>& layer, bool touches) {
  ui::Canvas* c = layer.get();
  if (!c) return;
  if (touches) {
    // The receiver is reached through the canvas's object, so it is dealt with while the canvas
    // still exists.
    if (auto* touch = c->object().getComponent<ui::TouchReceiver>()) core::destroy(touch);
  }
  core::destroy(c);
  // An emptied reference makes later highlight calls on this layer do nothing, and a second
  // removal return early.
  layer.reset();
}

void TCP_FTUE::HideAllCanvasOrderComponent() {
  for (auto* ref : {&playerCardCanvas, &mainPotCanvas, &mainPlayerWalletCanvas, &playerCurrentBetCanvas, &mainPlayerTurnTimer,
                    &mainPlayerMatchButton, &sideshowRequestMSG, &sideshowUserToUserMSG}) {
    removeLayer(*ref, false);
  }
  for (auto& ref : playerProfileStatusCanvas) removeLayer(ref, false);
  for (auto* ref : {&mainPlayerSeeButton, &mainPlayerRaiseButton, &raiseSliderCanvas, &raiseConfirmBtnObj, &sideshowAcceptBtnObj,
                    &sideshowCanvasBtnObj}) {
    removeLayer(*ref, true);
  }
  if (auto* c = handrankImageCanvas.get()) {
    if (auto* touch = c->object().getComponent<ui::TouchReceiver>()) touch->setEnabled(true);
    c->setSortingOrder(8);
  }
}

void TCP_FTUE::ResetDataOnRound() {
  // Stopped first, so that no waiting step can replay a message or show a callout after the
  // cleanup below.
  stopAllRoutines();
  show(highlight72RaiseImgeObj, false);
  show(ftueImageBg, false);
  show(panel_FTUECalloutsMSG, false);
  hideTap();
  show(tapToAnywhereTextObj, false);
  panelShown = backgroundShown = hintShown = false;
  HideOrShowSkipBtn(false);
  if (auto* c = handrankImageCanvas.get()) {
    if (auto* touch = c->object().getComponent<ui::TouchReceiver>()) touch->setEnabled(true);
  }
  calloutText.clear();
  if (auto* t = text_FTUECalloutsMSG.get()) t->setText("");
  lowerAll();
  for (auto* b : {&button_See, &button_SideShow, &button_SideShowAccept}) {
    if (auto* btn = b->get()) {
      btn->onClick().removeListener(seeListener_);
      btn->onClick().removeListener(acceptListener_);
      btn->onClick().removeListener(showListener_);
    }
  }
  // Also empties the list of shown callouts, without which a later run would skip every callout
  // already seen.
  clearState();
}

}  // namespace TeenPatti
