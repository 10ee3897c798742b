/*
 * Keeps one seat's panel in step with the game: fills and clears its labels, badge and overlays,
 * and runs the turn countdown. The full and the remaining-time start both end in StartTimers,
 * which replaces the running pair of routines. One routine moves the ring and its dot and locks
 * the own cards near the end, the other writes the seconds. Neither hides the ring when it
 * finishes, so the caller has to stop the timer. While enabled, the panel also clears itself on
 * the table's reset event.
 */
#include "callbreak_users.h"

#include <algorithm>
#include <cmath>

#include "callbreak_bid_select_handle.h"
#include "callbreak_event_manager.h"
#include "callbreak_gs.h"
#include "callbreak_player_controller.h"
#include "callbreak_show.h"
#include "callbreak_ui_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/rich_text.h"

namespace core = tolvi::core;
using MarloGamesCallBreak::CallBreak_GS;
using MarloGamesCallBreak::CallBreak_UIManager;
using MarloGamesCallBreak::setScaled;

namespace {

constexpr float kRingStep = 0.1f;     // seconds between two ring steps
constexpr float kLockSeconds = 0.5f;  // the own cards lock this long before the turn ends
// Bounds the server's time before it is cast, since converting a float beyond the range of int is
// undefined.
constexpr float kLongestTurnSeconds = 86400;

void setText(const core::Ref<tolvi::ui::Text>& text, const std::string& value, bool escape = false) {
  if (text) text->setText(value, escape);
}

}  // namespace

void CallBreak_Users::onEnable() { CallBreak_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); }); }

// The hub's callback captures this panel, so it must be removed under the same key it joined with.
void CallBreak_Users::onDisable() { CallBreak_EventManager::ResetAll.leave(this); }

void CallBreak_Users::SetDarkOverlay(bool on) {
  if (darkImageForBetterView) darkImageForBetterView->object().setActive(on);
}

void CallBreak_Users::SetGoldBorder(bool shown) { setScaled(goldBorder, shown); }

void CallBreak_Users::SetDealerIcon(bool shown) { setScaled(DealerIcon, shown); }

// Only hides the parts: unlike StopTurnTimer, it leaves both timer routines running.
void CallBreak_Users::HideTimerAndOverlay() {
  setScaled(TimerBG, false);
  SetDarkOverlay(false);
}

void CallBreak_Users::MakeActive() {
  SetDarkOverlay(false);
  setScaled(Inactive, false);
  if (ProfileGlow) ProfileGlow->setAlpha(1);
}

void CallBreak_Users::MakeInActive(const std::string& msg) {
  setScaled(Inactive, true);
  SetDarkOverlay(true);
  // The message text is the first child of the away mark; without a child only the message is
  // skipped, and the panel is still dimmed.
  if (Inactive && Inactive->childCount() > 0) {
    if (auto* text = Inactive->child(0)->getComponent<tolvi::ui::Text>()) text->setText(msg, true);
  }
  if (ProfileGlow) ProfileGlow->setAlpha(0.5f);
}

void CallBreak_Users::PlayerLeft() {
  if (PlayerProfile) PlayerProfile->UnLoadIMG();
}

// Matches SeatIndex, which a reset sets to -1, so asking for seat -1 finds a cleared panel instead
// of none.
CallBreak_Users* CallBreak_Users::ShowingSeat(int seat) {
  CallBreak_Users* found = nullptr;
  if (auto* controller = CallBreak_PlayerController::Inst()) {
    for (CallBreak_Users* panel : controller->Panels()) {
      if (panel->SeatIndex == seat) found = panel;
    }
  }
  return found;
}

// Acts on all the controller's panels, not just this one, and compares playerSitedWithIndex where
// ShowingSeat compares SeatIndex. Only the status changes; names and scores stay until the panel
// is cleared.
void CallBreak_Users::MakeSeatEmpty(int seat) {
  auto* controller = CallBreak_PlayerController::Inst();
  if (controller == nullptr) return;
  for (CallBreak_Users* panel : controller->Panels()) {
    if (panel->playerSitedWithIndex == seat) panel->SeatStatus = CallBreak_SeatStatus::Empty;
  }
}

void CallBreak_Users::MakeEmptyUserdata() {
  SetDealerIcon(false);
  setText(UserName, "");
  setText(BidAndHandValue, "0/0");
  setText(MyScore, "0");
  PlayerLeft();
}

// Clears the shown data first, then the identity and bid state behind it. The panel itself is
// hidden by scale, so it stays enabled and keeps its place in the reset hub.
void CallBreak_Users::ResetAllAfterNewGame() {
  MakeEmptyUserdata();
  PlayerID.clear();
  playerSitedWithIndex = -1;
  MyHandCollect = 0;
  SeatIndex = -1;
  MyBidValue = 0;
  HideBidBadge();
  SeatStatus = CallBreak_SeatStatus::Empty;
  isSitIndexProvided = false;
  MyBidSelected = false;
  setScaled(Inactive, false);
  setScaled(&object(), false);
}

void CallBreak_Users::ShowBidBadge(int bid) {
  setScaled(BidBG, true);
  if (BidBG && BidBG->childCount() > 0) {
    if (auto* text = BidBG->child(0)->getComponent<tolvi::ui::Text>()) {
      // Holds a colour tag that has to work as markup, so the escape flag used for the away
      // message is left out.
      text->setText("<color=#FEEDA8>Bid</color>\n" + std::to_string(bid));
    }
  }
}

void CallBreak_Users::HideBidBadge() { setScaled(BidBG, false); }

void CallBreak_Users::ShowHandsAndBid() {
  setText(BidAndHandValue, std::to_string(MyHandCollect) + "/" + std::to_string(MyBidValue));
}

std::string CallBreak_Users::ShownName() const { return UserName ? UserName->displayedText() : std::string(); }

float CallBreak_Users::RingFill() const { return TimerBG ? TimerBG->fillAmount() : 0; }

// Without the game state the length is 0: the ring routine then logs an error and leaves the ring
// full, and the count shows a single 0.
void CallBreak_Users::StartTurnTimer(int seatIndex) {
  core::logInfo(" Start Turn Timer    ");
  auto* gs = CallBreak_GS::Inst();
  const int total = gs != nullptr ? gs->userTurnTimer : 0;
  StartTimers(1, static_cast<float>(total), total, seatIndex);
}

void CallBreak_Users::StartRemainingTurnTimer(float RemainingTime, int seatIndex) {
  auto* gs = CallBreak_GS::Inst();
  const float total = gs != nullptr ? static_cast<float>(gs->userTurnTimer) : 0;
  // The server's figure is clamped to a day before it becomes whole seconds.
  const float left = std::clamp(RemainingTime, 0.0f, kLongestTurnSeconds);
  // With 6 s left of a 15 s turn the ring starts at 0.4, already in its red half.
  const float fill = total > 0 ? left / total : 0;
  // The cast drops the fraction, so 7.9 s left starts the count at 7.
  StartTimers(fill, total, static_cast<int>(left), seatIndex);
}

// Old routines are stopped before their handles are overwritten; otherwise two countdowns would
// write to the same ring and label.
void CallBreak_Users::StartTimers(float fill, float total, int seconds, int seatIndex) {
  stopRoutine(timerCo);
  timerCo = startRoutine(RingRoutine(fill, total, seatIndex));
  SetDarkOverlay(true);
  stopRoutine(timerCountTextCo);
  timerCountTextCo = startRoutine(SecondsRoutine(seconds));
}

void CallBreak_Users::StopTurnTimer() {
  setScaled(TimerBG, false);
  SetDarkOverlay(false);
  stopRoutine(timerCo);
  stopRoutine(timerCountTextCo);
}

core::Routine CallBreak_Users::RingRoutine(float fill, float total, int seatIndex) {
  auto* ui = CallBreak_UIManager::Inst();
  if (greenDot && ui != nullptr) greenDot->setSprite(ui->greenDot);
  if (TimerBG) {
    if (ui != nullptr) TimerBG->setSprite(ui->timerImage);
    setScaled(TimerBG, true);
    TimerBG->setFillAmount(fill);
  }
  SetGoldBorder(false);
  if (turnTimer) turnTimer->setColor(turnTimer_TextColor);
  // The length is a divisor below, both for the lock level and for each step.
  if (total <= 0) {
    core::logError("CallBreak_Users || the turn has no length; the ring stays full");
    co_return;
  }
  // Turns half a second into a share of the ring: for a 10 s turn the level is 0.05.
  const float lockLevel = kLockSeconds / total;
  bool red = false;
  double last = engine().gameTime();
  for (;;) {
    if (fill <= 0) co_return;
    auto* gs = CallBreak_GS::Inst();
    // The seat is the one the caller passed for this turn, not the panel's own SeatIndex. The lock
    // is repeated at each step while the fill is in range.
    if (gs != nullptr && seatIndex == gs->userinfo.Player_Seat && fill <= lockLevel) gs->DisableAllMyCardTrigger();
    // The flag makes the switch happen once per turn; a rejoin that starts below half turns red on
    // the first pass, before any wait.
    if (fill < 0.5f && !red) {
      red = true;
      if (greenDot && ui != nullptr) greenDot->setSprite(ui->redDot);
      if (TimerBG && ui != nullptr) TimerBG->setSprite(ui->redTimerImage);
      if (turnTimer) turnTimer->setColor(turnEndTimer_TextColor);
    }
    co_await core::wait::seconds(kRingStep);
    const double now = engine().gameTime();
    // On a 10 s turn a step of 0.1 s takes 0.01 off the fill, and a late one of 0.3 s takes 0.03.
    fill -= static_cast<float>(now - last) / total;
    last = now;
    if (TimerBG) TimerBG->setFillAmount(fill);
    // The last step can overshoot below 0, so the angle is held at 0; a fill of 0.25 gives 90
    // degrees.
    if (green_Dot_Holder) green_Dot_Holder->transform().setLocalEulerAngles({0, 0, std::max(fill, 0.0f) * 360});
  }
}

core::Routine CallBreak_Users::SecondsRoutine(int count) {
  // Zero is shown too: a count of 3 writes 3, 2, 1 and 0.
  while (count >= 0) {
    core::logInfo(" Timer  " + std::to_string(count));
    auto* bids = CallBreak_BidSelectHandle::Inst();
    auto* ui = CallBreak_UIManager::Inst();
    // Checked anew each second, so the prompt follows a bid turn that opens or closes during the
    // count.
    if (bids != nullptr && bids->itsMyBidTurn && ui != nullptr && ui->bidSelectionText) {
      ui->bidSelectionText->setText("Select your bid in <color=#00FF07>" + std::to_string(count) + " </color>seconds");
    }
    setText(turnTimer, std::to_string(count));
    count -= 1;
    co_await core::wait::seconds(1);
  }
}
