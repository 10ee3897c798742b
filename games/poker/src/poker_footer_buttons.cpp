/*
 * Holds the action bar's state and turns taps into requests. A turn's flags decide which buttons
 * show; an action tap locks the bar, sends its request and plays a sound. Opening the raise popup
 * works out its bounds, presets and ladder, after which the slider and the popup's buttons keep
 * position, amount and caption in step until the raise is sent or the popup closes. Amounts come
 * from the receiver's turn record or, on a rejoin, from its snapshot, so RaisePopupOpen must run
 * before the slider methods.
 */
#include "poker_footer_buttons.h"

#include <algorithm>
#include <cmath>

#include "poker_game_manager.h"
#include "poker_gs.h"
#include "poker_money.h"
#include "poker_socket_connection.h"
#include "poker_socket_event_manager.h"
#include "poker_socket_event_receiver.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Merge_Poker {

namespace core = tolvi::core;

namespace {

constexpr const char* kAllIn = "All IN";

bool rejoining() {
  const Poker_GS* gs = Poker_GS::instance();
  return gs != nullptr && gs->isRejoin;
}

bool potLimit() {
  const Poker_GameManager* gm = Poker_GameManager::instance();
  return gm != nullptr && gm->limitType == LimitType::potLimit;
}

// The reference is writable and points into the receiver, so what RaisePopupOpen stores here is
// seen by later readers. Without a receiver, callers share one static default record.
USER_TURN_STARTED& turn() {
  static USER_TURN_STARTED none;
  Poker_SocketEventReceiver* r = Poker_SocketEventReceiver::instance();
  return r != nullptr ? r->userTurnData : none;
}

const REJOIN& rejoin() {
  static const REJOIN none;
  const Poker_SocketEventReceiver* r = Poker_SocketEventReceiver::instance();
  return r != nullptr ? r->rejoinData : none;
}

// The chips of the rejoin snapshot's player to act.
float chipsOfTurnSeat() {
  for (const PlayarDetailRejoin& p : rejoin().playarDetail) {
    if (p.seatIndex == rejoin().currentTurn) return p.balance;
  }
  // No seat matches the turn: with 0 chips as the upper bound, RaisePopupOpen disables the presets
  // for any pot of 0 or more.
  return 0;
}

// Two decimals, ties to even (what the all-in test compares).
double twoDecimalsEven(double value) { return std::nearbyint(value * 100.0) / 100.0; }

// The preset's number as its caption shows it: two decimals when fractional.
double asShown(float value) {
  const std::string plain = core::formatGeneral(value);
  if (plain.find('.') == std::string::npos) return value;
  // std::round sends ties away from zero, unlike twoDecimalsEven: 0.125 becomes 12.5, then 13,
  // then 0.13 here, but 0.12 there under the default rounding mode.
  return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

}  // namespace

float Poker_FooterButtons::Pot() const {
  return rejoining() ? rejoin().mainPot : turn().collectedAmount;
}

float Poker_FooterButtons::LimitMaximum() const {
  return potLimit() ? turn().maxRaiseAmount : turn().balance;
}

// The acknowledgement restores which buttons show but not their interactable flags, so the bar
// stays locked after it. The callback captures this object, which must outlive a pending request.
void Poker_FooterButtons::send(const std::string& text, int eventName) {
  Poker_SocketConnection* connection = Poker_SocketConnection::instance();
  if (connection == nullptr) return;
  connection->SendData(
      text,
      [this](const std::string& ack) {
        core::logInfo("Poker_FooterButtons || OnAcknowledgements || " + ack);
        playButtonActive();
      },
      static_cast<Poker_CustomEvents>(eventName));
}

void Poker_FooterButtons::CallFunction() {
  AllButtonEnableDisable(false);
  send(Poker_SocketEventManager::CALL(BetAmount), static_cast<int>(Poker_CustomEvents::CALL));
  if (playSound) playSound(3);
}

void Poker_FooterButtons::CheckFunction() {
  AllButtonEnableDisable(false);
  send(Poker_SocketEventManager::CHECK(), static_cast<int>(Poker_CustomEvents::CHECK));
  if (playSound) playSound(4);
}

void Poker_FooterButtons::FoldFunction() {
  AllButtonEnableDisable(false);
  send(Poker_SocketEventManager::FOLD(), static_cast<int>(Poker_CustomEvents::FOLD));
  if (playSound) playSound(5);
  if (auto* gm = Poker_GameManager::instance()) gm->SwitchButtonOnOff(true, "FoldFunction");
}

void Poker_FooterButtons::RaiseOKFunction() {
  // RaisePopupShown is cleared below, so a second press sends nothing until the popup is opened
  // again.
  if (!RaisePopupShown) return;
  AllButtonEnableDisable(false);
  send(Poker_SocketEventManager::RAISE(RaiseAmount), static_cast<int>(Poker_CustomEvents::RAISE));
  RaisePopupShown = false;
  if (playSound) playSound(3);
}

void Poker_FooterButtons::ALLINFunction() {
  AllButtonEnableDisable(false);
  BetAmount = InititalChips;
  send(Poker_SocketEventManager::ALLIN(), static_cast<int>(Poker_CustomEvents::ALLIN));
  if (playSound) playSound(3);
}

void Poker_FooterButtons::showAmount(float amount) { RaiseAmountText = rupeesCaption(amount); }

std::string Poker_FooterButtons::allInOrMaximum() const {
  if (!potLimit()) return kAllIn;
  // Both sides are compared at two decimals, so a maximum of 99.999 against a balance of 100
  // counts as all-in, while 80 against 100 shows the rupee amount.
  const USER_TURN_STARTED& t = turn();
  if (twoDecimalsEven(t.maxRaiseAmount) >= twoDecimalsEven(t.balance)) return kAllIn;
  return kRupee + core::formatGeneral(t.maxRaiseAmount);
}

void Poker_FooterButtons::RaisePopupOpen() {
  RaiseButton.shown = false;
  RaiseOKButton.shown = true;
  sliderValue = RaiseInititalAmount;
  minusButton.interactable = false;
  plusButton.interactable = true;
  RaisePopupShown = true;
  const bool rejoin_ = rejoining();
  RaiseInititalAmount = rejoin_ ? rejoin().raiseStartWith : turn().raiseStartWith;
  sliderValueIndex = 1;
  RaiseAmount = sliderValue = RaiseInititalAmount;
  showAmount(RaiseInititalAmount);
  float maximum = LimitMaximum();
  if (rejoin_) maximum = potLimit() ? rejoin().maxRaiseAmount : chipsOfTurnSeat();
  // The presets: disabled at or beyond the bounds.
  const float pot = Pot();
  const float minValue = RaiseInititalAmount;
  // On a rejoin the presets are bounded by the seat's chips, even on a pot-limit table, where the
  // ladder ends at the snapshot's maximum; on an ordinary turn both use the same bound.
  const float maxValue = rejoin_ ? chipsOfTurnSeat() : maximum;
  // With a pot of 100, a minimum of 60 and a maximum of 90, the half (50) and the full pot (100)
  // are disabled and three quarters (75) stays open. A value equal to a bound is disabled too.
  const std::pair<FooterButton*, float> presets[] = {{&HalfBtn, 0.5f}, {&ThreeByFourBtn, 0.75f}, {&PotBtn, 1.0f}};
  for (const auto& [preset, share] : presets) {
    const float value = pot * share;
    const bool outside = value >= maxValue || value <= minValue;
    preset->interactable = !outside;
    preset->labelDimmed = outside;
  }
  RaiseAmountList = RaiseLadder(RaiseInititalAmount, maximum);
  // LimitMaximum reads only the turn record, so the snapshot's bound is copied there for the later
  // button presses and the all-in caption.
  if (rejoin_) {
    if (potLimit()) turn().maxRaiseAmount = rejoin().maxRaiseAmount;
    else turn().balance = chipsOfTurnSeat();
  }
  sliderMax = static_cast<int>(RaiseAmountList.size());
}

void Poker_FooterButtons::OnRaiseSelection(int position) {
  // isSliderScroll is false while RaiseSliderBtnEvent runs, so a slider change set off by a button
  // cannot overwrite that button's amount.
  if (!RaisePopupShown || !isSliderScroll) return;
  // std::clamp needs sliderMax to be at least 1, so the ladder must have an entry. Positions count
  // from 1 and entries from 0.
  sliderValueIndex = std::clamp(position, 1, sliderMax);
  const float entry = RaiseAmountList.at(static_cast<std::size_t>(sliderValueIndex - 1));
  showAmount(entry);
  if (sliderValueIndex == sliderMax) RaiseAmountText = allInOrMaximum();
  RaiseAmount = sliderValue = entry;
  // The caption doubles as the test: on a no-limit table the last position always reads as all-in,
  // which turns plus off.
  if (RaiseAmountText == kAllIn) {
    plusButton.interactable = false;
    minusButton.interactable = true;
  } else {
    plusButton.interactable = true;
    minusButton.interactable = RaiseAmount != RaiseInititalAmount;
  }
}

void Poker_FooterButtons::placeOnClosest(float amount) {
  sliderValueIndex = static_cast<int>(RaiseAmountList.closest(amount)) + 1;
}

void Poker_FooterButtons::RaiseSliderBtnEvent(const std::string& BtnName) {
  isSliderScroll = false;
  sliderValue = RaiseAmount;
  std::string name = BtnName;
  const float maximum = LimitMaximum();
  float number = 0;
  // A preset beyond the limits is renamed and handled as max or min: with a maximum of 150, the
  // full pot of 200 becomes "MaxBtn"; with a minimum of 30, half of a pot of 40 is 20 and becomes
  // "MinBtn". A value equal to a limit stays a preset.
  if (name == "HalfBtn" || name == "ThreeByFourBtn" || name == "PotBtn") {
    number = Pot() * (name == "HalfBtn" ? 0.5f : name == "ThreeByFourBtn" ? 0.75f : 1.0f);
    if (number > maximum) name = "MaxBtn";
    else if (number < RaiseInititalAmount) name = "MinBtn";
  }
  if (name == "HalfBtn" || name == "ThreeByFourBtn" || name == "PotBtn") {
    // The test uses the rounded number: 99.996 shows as 100, so it reads as all-in against a
    // balance of 100.
    RaiseAmountText = asShown(number) >= turn().balance ? std::string(kAllIn) : rupeesCaption(number);
    RaiseAmount = sliderValue = number;
    plusButton.interactable = true;
    minusButton.interactable = true;
    // The full pot goes to the top position on a pot-limit table; the other two go there only when
    // they read as all-in. Otherwise the knob takes the closest ladder position while the amount
    // stays exact.
    const bool top = name == "PotBtn" ? potLimit() : RaiseAmountText == kAllIn;
    if (top) sliderValueIndex = sliderMax;
    else placeOnClosest(number);
  } else if (name == "MaxBtn") {
    RaiseAmountText = allInOrMaximum();
    sliderValueIndex = sliderMax;
    RaiseAmount = sliderValue = maximum;
    plusButton.interactable = false;
    minusButton.interactable = true;
  } else if (name == "MinBtn") {
    showAmount(RaiseInititalAmount);
    RaiseAmount = sliderValue = RaiseInititalAmount;
    sliderValueIndex = 1;
    minusButton.interactable = false;
    plusButton.interactable = true;
  } else if (name == "PlusBtn") {
    // Position and amount advance separately, and the last position replaces the stepped amount
    // with the exact maximum: from position 4 of 5 at 49, with a maximum of 50.5, the step to 50
    // ends as 50.5.
    sliderValueIndex = std::min(sliderValueIndex + 1, sliderMax);
    RaiseAmount = sliderValue = sliderValue + 1.0f;
    showAmount(RaiseAmount);
    if (sliderValueIndex >= sliderMax) {
      RaiseAmount = sliderValue = maximum;
      plusButton.interactable = false;
      RaiseAmountText = allInOrMaximum();
    }
    minusButton.interactable = true;
  } else if (name == "MinusBtn") {
    if (sliderValue <= RaiseInititalAmount) {
      minusButton.interactable = false;
    } else {
      RaiseAmount = sliderValue = sliderValue - 1.0f;
      showAmount(RaiseAmount);
      sliderValueIndex = std::max(sliderValueIndex - 1, 1);
      plusButton.interactable = true;
    }
  }
  isSliderScroll = true;
}

void Poker_FooterButtons::playButtonActive() {
  const PlayButtonActive& b = turn().playButtonActive;
  CallButton.shown = b.call;
  RaiseButton.shown = b.raise;
  FoldButton.shown = b.fold;
  checkButton.shown = b.check;
  AllInButton.shown = b.allIn;
  RaiseOKButton.shown = false;
}

void Poker_FooterButtons::AllButtonEnableDisable(bool interactable) {
  for (FooterButton* b : {&RaiseOKButton, &RaiseButton, &CallButton, &checkButton, &FoldButton, &AllInButton}) {
    b->interactable = interactable;
  }
}

void Poker_FooterButtons::AllButtonShowHide(bool shown) {
  RaisePopupShown = false;
  for (FooterButton* b : {&RaiseOKButton, &RaiseButton, &CallButton, &checkButton, &FoldButton, &AllInButton}) {
    b->shown = shown;
  }
}

void Poker_FooterButtons::RaisePopupClose() {
  // Without this return, closing a popup that is not open would show the raise button even on a
  // turn where raising is not legal.
  if (!RaisePopupShown) return;
  RaiseButton.shown = true;
  RaiseOKButton.shown = false;
  RaisePopupShown = false;
  sliderValue = 0;
  minusButton.interactable = false;
  plusButton.interactable = true;
}

void Poker_FooterButtons::ResetAllAfterNewGame() { AllButtonShowHide(false); }

}  // namespace Merge_Poker
