/*
 * Drives the buy-in panel, the rebuy panel and their alerts. The server's rows fill `amounts`, the
 * slider handlers use it to turn a position into money, and the confirm buttons send the result
 * and wait for the acknowledgement. Both panels are filled together by `SetBuyInPanelData`, which
 * has to run before a slider amount means anything, and both handlers write `currentSliderAmount`,
 * so the last one to run decides it. A rebuy takes two requests: the first fetches the info and
 * opens the small panel, the second sends `addMoney`.
 */
#include "tcp_buy_in.h"

#include "tcp_generic_strings.h"
#include "tcp_on_player_left.h"
#include "tcp_player_info_list.h"
#include "tcp_sit_in_or_out.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_manager.h"
#include "tcp_socket_event_receiver.h"
#include "tcp_stack_manager.h"
#include "tcp_table.h"
#include "tcp_utils.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kPrefix = "TCP_BuyIn || ";
constexpr const char* kRebuyReason = "Rebuy Click From Button";
const core::Color kWhite{1, 1, 1, 1};

// The buy-in panel writes the sign against the amount, the rebuy panel with a space between.
std::string bigAmount(double amount) { return TCP_GenericStrings::InOrUsMoneySign + core::formatGrouped(amount, 2); }
std::string smallAmount(double amount) { return TCP_GenericStrings::InOrUsMoneySign + " " + core::formatGrouped(amount, 2); }

void setText(const core::Ref<ui::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->setText(value);
}
void setColor(const core::Ref<ui::Text>& text, core::Color c) {
  if (auto* t = text.get()) t->setColor(c);
}
void interactable(const core::Ref<ui::Button>& button, bool on) {
  if (auto* b = button.get()) b->setInteractable(on);
}
// A missing slider reads as 0, the position at which both panels start.
double valueOf(const core::Ref<ui::Slider>& slider) { return slider ? slider->value() : 0.0; }
void fadeIn(const core::Ref<TCP_PopUpAnim>& popup) {
  if (auto* p = popup.get()) p->FadeInAnim();
}
void fadeOut(const core::Ref<TCP_PopUpAnim>& popup) {
  if (auto* p = popup.get()) p->FadeOutAnim();
}

// With no connection the request is dropped and `callback` is not run.
void send(const std::string& body, Enum_CustomEvents event, TCP_SocketConnection::OnCallBack callback) {
  if (auto* connection = TCP_SocketConnection::instance()) connection->SendDataToSocket(body, std::move(callback), event);
}

}  // namespace

void TCP_BuyIn::onStart() {
  TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); });
  if (auto* s = slider_L.get()) s->onValueChanged().addListener([this](float) { OnBigBuyInSliderValueChange(); });
  if (auto* s = slider_S.get()) s->onValueChanged().addListener([this](float v) { SliderValueChangeByUIAndScript(v); });
}

void TCP_BuyIn::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_BuyIn::SetBuyInPanelData(const std::vector<BuyInInfo>& buyInInfo, double tolviDeposite, double availableAmount) {
  for (auto* text : {&min_L_Msg, &mid_L_Msg, &max_L_Msg, &min_L_Amt, &mid_L_Amt, &max_L_Amt, &min_S_Msg, &mid_S_Msg,
                     &max_S_Msg, &min_S_Amt, &mid_S_Amt, &max_S_Amt}) {
    // Blanked first, so that a row missing from `buyInInfo` does not leave the caption of an
    // earlier call.
    setText(*text, "");
  }
  currentSliderAmount = 0;
  if (auto* s = slider_L.get()) s->setValue(0);
  if (auto* s = slider_S.get()) s->setValue(0);
  setText(TOLVI_Deposite_Amt_L, bigAmount(tolviDeposite));
  setText(TOLVI_Deposite_Amt_S, smallAmount(tolviDeposite));
  setText(text_TableStack_Amount, smallAmount(availableAmount));
  // The slider handlers compare amounts with these two wallets, so they are set before the
  // recalculation below.
  tolvi_Wallet = tolviDeposite;
  teenPatti_Wallet = availableAmount;

  amounts.SetRows(buyInInfo);
  if (buyInInfo.empty()) core::logError(std::string(kPrefix) + "SetBuyInPanelData || no buy-in rows");
  const auto caption = [](bool has, const std::string& msg, double amount, const core::Ref<ui::Text>& lMsg,
                          const core::Ref<ui::Text>& lAmt, const core::Ref<ui::Text>& sMsg, const core::Ref<ui::Text>& sAmt) {
    if (!has) return;
    setText(lMsg, msg);
    setText(sMsg, msg);
    setText(lAmt, bigAmount(amount));
    setText(sAmt, smallAmount(amount));
  };
  caption(amounts.hasMin, amounts.minMsg, amounts.minValue, min_L_Msg, min_L_Amt, min_S_Msg, min_S_Amt);
  caption(amounts.hasMid, amounts.midMsg, amounts.midValue, mid_L_Msg, mid_L_Amt, mid_S_Msg, mid_S_Amt);
  caption(amounts.hasMax, amounts.maxMsg, amounts.maxValue, max_L_Msg, max_L_Amt, max_S_Msg, max_S_Amt);
  // One amount leaves nothing to choose: the sliders stay at it.
  for (auto* slider : {slider_L.get(), slider_S.get()}) {
    if (slider) slider->setInteractable(!amounts.fixedAmount());
  }

  // An event raised by the `setValue` calls above would have used the old rows and wallets, so
  // both panels are worked out again here, after `SetRows`.
  OnBigBuyInSliderValueChange();
  // Runs second and so leaves its own amount in `currentSliderAmount`; both sliders were put to 0,
  // so the two panels begin with the same amount.
  SliderValueChangeByUIAndScript(valueOf(slider_S));
  // The step captions and the step buttons below read `amounts`, so this comes before them.
  amounts.CheckIncreamentDecreamentByLogic(increaseOrDecreaseSnapSliderAmount);
  const std::string step = TCP_GenericStrings::InOrUsMoneySign + " " + std::to_string(amounts.snapBtnAmount);
  setText(text_IncreaseSnapBtnAmount, step);
  setText(text_DecreaseSnapBtnAmount, step);
  refreshStepButtons();
}

void TCP_BuyIn::refreshStepButtons() {
  // The same test guards `OnClick_IncreaseAmountByButtonValue`, so the buttons are on only while
  // there is a step to move by.
  const bool on = amounts.stepInSlider().has_value();
  interactable(button_Increase, on);
  interactable(button_Decrease, on);
}

void TCP_BuyIn::OnBigBuyInSliderValueChange() {
  const double amount = amounts.GetSliderCorespodingValue(valueOf(slider_L));
  currentSliderAmount = amount;
  setText(slider_L_PopUp_Amount, bigAmount(amount));
  // Going over the wallet changes only the colours here. An amount equal to it is still within:
  // with 500 in the wallet, 500 shows green text and 501 white text on red.
  const bool over = amount > tolvi_Wallet;
  if (auto* i = slider_L_PopUp_Image.get()) i->setColor(over ? redColor : kWhite);
  setColor(slider_L_PopUp_Amount, over ? kWhite : greenColor);
  setColor(slider_L_PopUp_AmountTxt, over ? kWhite : greenColor);
}

// The slider stands for the total, and `addMoney` is worked out from that total and the chips in
// `teenPatti_Wallet`. The confirm button and the warning colours are tested against `addMoney`,
// not against the total.
void TCP_BuyIn::SliderValueChangeByUIAndScript(double value) {
  const double amount = amounts.GetSliderCorespodingValue(value);
  currentSliderAmount = getSliderValue = amount;
  addMoney = rebuyAddMoney(amount, teenPatti_Wallet);
  setText(text_AddMoney_Amount, smallAmount(addMoney));
  setText(text_RebuyAmount, smallAmount(addMoney));
  setText(text_TotalAmount_Amount, smallAmount(amount));
  // Only this copy is rounded to cents; `addMoney`, which the rebuy sends, stays as computed.
  checkAddMoneyValue = roundToCents(addMoney);
  interactable(button_SmallBuyIn, rebuyConfirmable(addMoney));
  const bool over = addMoney > tolvi_Wallet;
  setColor(text_AddMoney_Amount, over ? color_RebuyAmountRed : color_RebuyAmountDefault);
  setColor(TOLVI_Deposite_Amt_S, over ? color_TOLVIWalletAmountRed : kWhite);
}

void TCP_BuyIn::OnClick_IncreaseAmountByButtonValue(bool canDecreaseAmount) {
  if (!amounts.stepInSlider()) {
    core::logInfo(std::string(kPrefix) + "no step to move by");
    return;
  }
  const double moved = amounts.stepped(valueOf(slider_S), !canDecreaseAmount);
  if (auto* s = slider_S.get()) s->setValue(static_cast<float>(moved));
  // Reads the value back from the slider, which got `moved` narrowed to a float; without a slider,
  // `moved` itself is used. The direct call updates the amounts whether or not the slider raised
  // its event.
  SliderValueChangeByUIAndScript(slider_S ? valueOf(slider_S) : moved);
}

void TCP_BuyIn::ShowBuyInPanel(const std::string& funcName) {
  core::logInfo("Function => " + funcName);
  // A click turns the button off and a successful acknowledgement does not turn it on here, so
  // each showing does.
  BuyInButtonInteractable(true);
  fadeIn(popup_BuyInPanel);
}

void TCP_BuyIn::ShowSmallBuyInPanel() {
  fadeIn(popup_SmallBuyInPanel);
  // `OnClick_SmallBuyExitBtn` leaves this button off, so it is turned on again with the panel.
  SmallBuyInExitBtnInteractable(true);
}

// The rebuy alert is not among these; `ResetDataOnRound` fades it out itself.
void TCP_BuyIn::HideBuyPanels() {
  fadeOut(popup_SmallBuyInPanel);
  fadeOut(popup_BuyInPanel);
  fadeOut(popup_LowBalanceAlertExitPopup);
}

void TCP_BuyIn::BuyInButtonInteractable(bool value) { interactable(button_BuyIn, value); }
void TCP_BuyIn::SmallBuyInExitBtnInteractable(bool value) { interactable(button_SmallBuyExitBtn, value); }
void TCP_BuyIn::FadeOutBuyInPanel() { fadeOut(popup_BuyInPanel); }

void TCP_BuyIn::ShowLowBalanceAlertExitPopup() {
  interactable(button_LowBalanceAlertExitYes, true);
  fadeIn(popup_LowBalanceAlertExitPopup);
}

void TCP_BuyIn::OnClick_BuyInButton() {
  core::logInfo(std::string(kPrefix) + "OnClick_BuyInButton || " + amountText(currentSliderAmount));
  // Turned off before sending, so that a second click cannot order the chips twice.
  BuyInButtonInteractable(false);
  send(TCP_SocketEventManager::SelectSliderChips(currentSliderAmount), Enum_CustomEvents::SELECT_AVAILABLE_CHIP,
       [this](const std::string& ack) { Ack_SelectSlider(ack); });
}

void TCP_BuyIn::Ack_SelectSlider(const std::string& ack) {
  core::logInfo(std::string(kPrefix) + "Ack_SelectSlider || " + ack);
  // With no table set, `none()` takes its place, so the calls below need no null check.
  TCP_Table& t = table ? *table : TCP_Table::none();
  // On failure the panel stays open and its button comes back, so the player can try again.
  if (TCP_SocketEventReceiver::CheckFailureEvent(ack)) {
    t.SetBuyInInteractable(true);
    return;
  }
  t.FadeOutBuyInPanel();
  // The acknowledgement is passed on under the event's own name, so the receiver takes it like a
  // message from the server.
  if (auto* receiver = TCP_SocketEventReceiver::instance()) receiver->ReceiveDataFromServerEnd("SELECT_AVAILABLE_CHIP", ack);
}

// ---- the rebuy info ----

void TCP_BuyIn::sendRebuyInfo(void (TCP_BuyIn::*handler)(const std::string&)) {
  // The three ways into a rebuy send this same empty request; they differ in `handler`, which runs
  // on the acknowledgement and decides what else to close or turn back on.
  send(TCP_SocketEventManager::Empty(), Enum_CustomEvents::GET_REBUY_INFO, [this, handler](const std::string& ack) { (this->*handler)(ack); });
}

// The part shared by the three acknowledgement handlers. On failure it changes nothing and returns
// false, which leaves the rest to the caller; on success it opens the rebuy panel first and then
// hands the answer to the receiver as `SIGN_UP`.
bool TCP_BuyIn::rebuyInfoSucceeded(const std::string& ack) {
  if (TCP_SocketEventReceiver::CheckFailureEvent(ack)) return false;
  ShowSmallBuyInPanel();
  if (auto* receiver = TCP_SocketEventReceiver::instance()) receiver->ReceiveDataFromServerEnd("SIGN_UP", ack, true);
  return true;
}

void TCP_BuyIn::OnClick_ReBuyButton() {
  auto* sit = TCP_SitInOrOut::instance();
  // Off from the first click, so neither the alert nor the request can be started twice.
  if (sit) sit->InteractableReBuyButton(false);
  const auto* seats = TCP_PlayerInfoList::instance();
  const TCP_PlayerProfileData* own = seats ? seats->own() : nullptr;
  // A seat with neither flag set is in the hand, and its request waits for the alert's OK. Without
  // a seat list or an own seat the request goes out at once.
  if (own && !own->isSitIn && !own->isSitOut) {
    core::logInfo(std::string(kPrefix) + "OnClick_ReBuyButton || in the hand: the alert");
    // `OnClick_ReBuyAlertOkButton` leaves this button off, so each showing turns it on.
    interactable(rebuyAlertOkButton, true);
    fadeIn(popup_rebuyAlertPanel);
    return;
  }
  sendRebuyInfo(&TCP_BuyIn::Ack_ReBuy);
}

void TCP_BuyIn::OnClick_ReBuyAlertOkButton() {
  interactable(rebuyAlertOkButton, false);
  sendRebuyInfo(&TCP_BuyIn::Ack_ReBuyAlertOkButton);
}

void TCP_BuyIn::OnClick_AnotherReBuyButton() {
  if (auto* sit = TCP_SitInOrOut::instance()) sit->InteractableAnotherReBuyButton(false);
  sendRebuyInfo(&TCP_BuyIn::Ack_AnohterReBuy);
}

void TCP_BuyIn::OnClick_ReBuyAlertExitButton() {
  // Declining the alert gives back the button that `OnClick_ReBuyButton` turned off.
  if (auto* sit = TCP_SitInOrOut::instance()) sit->InteractableReBuyButton(true);
  fadeOut(popup_rebuyAlertPanel);
}

void TCP_BuyIn::Ack_ReBuy(const std::string& ack) {
  core::logInfo(std::string(kPrefix) + "Ack_ReBuy || " + ack.substr(0, 400));
  fadeOut(popup_rebuyAlertPanel);
  rebuyInfoSucceeded(ack);
}

void TCP_BuyIn::Ack_ReBuyAlertOkButton(const std::string& ack) {
  core::logInfo(std::string(kPrefix) + "Ack_ReBuyAlertOkButton || " + ack.substr(0, 400));
  fadeOut(popup_rebuyAlertPanel);
  // Only a failure gives the rebuy button back here; after a success the rebuy panel is open and
  // the button stays off.
  if (!rebuyInfoSucceeded(ack)) {
    if (auto* sit = TCP_SitInOrOut::instance()) sit->InteractableReBuyButton(true);
  }
}

void TCP_BuyIn::Ack_AnohterReBuy(const std::string& ack) {
  core::logInfo(std::string(kPrefix) + "Ack_AnohterReBuy || " + ack.substr(0, 400));
  if (!rebuyInfoSucceeded(ack)) {
    if (auto* sit = TCP_SitInOrOut::instance()) sit->InteractableAnotherReBuyButton(true);
  }
}

// ---- the rebuy ----

void TCP_BuyIn::OnClick_SmallBuyInButton() {
  core::logInfo(std::string(kPrefix) + "OnClick_SmallBuyInButton || " + amountText(addMoney));
  interactable(button_SmallBuyIn, false);
  // Sends `addMoney`, not the total that the slider stands for.
  send(TCP_SocketEventManager::SelectSliderChips(addMoney), Enum_CustomEvents::REBUY,
       [this](const std::string& ack) { Ack_SmallBuySelectSlider(ack); });
}

void TCP_BuyIn::Ack_SmallBuySelectSlider(const std::string& ack) {
  core::logInfo(std::string(kPrefix) + "Ack_SmallBuySelectSlider || " + ack.substr(0, 400));
  const bool failed = TCP_SocketEventReceiver::CheckFailureEvent(ack);
  // The button comes back and the panel closes whatever the answer; `failed` only decides whether
  // the steps below run.
  interactable(button_SmallBuyIn, true);
  fadeOut(popup_SmallBuyInPanel);
  if (failed) return;
  auto answer = TCP_Utils::ConvertStringToModelClass<ReBuy>(ack, "TCP_BuyIn || Ack_SmallBuySelectSlider");
  // An answer that cannot be read or has no data skips the chip update, yet the player still sits
  // in, because the request itself succeeded.
  if (answer && answer->data) {
    if (auto* sit = TCP_SitInOrOut::instance()) sit->InteractableReBuyButton(answer->data->reBuyAllowed);
    SetReBuyData(answer->data->playerId, answer->data->availableChips);
  } else if (answer) {
    core::logError(std::string(kPrefix) + "Ack_SmallBuySelectSlider || the answer has no data");
  }
  sitInAfterRebuy();
}

void TCP_BuyIn::OnClick_SmallBuyExitBtn() {
  SmallBuyInExitBtnInteractable(false);
  // A rebuy click still waiting for its acknowledgement has this button off, so leaving the panel
  // turns it on for the next showing.
  interactable(button_SmallBuyIn, true);
  fadeOut(popup_SmallBuyInPanel);
  // Leaving without a rebuy sits the player in just as a finished one does.
  sitInAfterRebuy();
}

void TCP_BuyIn::sitInAfterRebuy() {
  auto* sit = TCP_SitInOrOut::instance();
  if (!sit) return;
  // Set before the click below, so that the reason is in place when the sit-in is handled.
  sit->SetSitinReasonMsg(kRebuyReason);
  sit->OnClick_SitInButton(true);
}

// ---- the server's messages ----

void TCP_BuyIn::SetPlayerAmountAfterSmallBuyChips(std::string_view text) {
  auto data = TCP_Utils::ConvertStringToModelClass<ReBuyData>(text, "TCP_BuyIn || REBUY");
  // This message carries the bare data, while the rebuy acknowledgement wraps it in `data`; both
  // end in `SetReBuyData`.
  if (data) SetReBuyData(data->playerId, data->availableChips);
}

void TCP_BuyIn::SetReBuyUiButtonFromServer(std::string_view text) {
  auto data = TCP_Utils::ConvertStringToModelClass<ReBuyUiButton>(text, "TCP_BuyIn || REBUY_UI_BUTTON");
  if (!data) return;
  if (auto* sit = TCP_SitInOrOut::instance()) sit->InteractableReBuyButton(data->rebuyRequired);
}

void TCP_BuyIn::SetReBuyData(const std::string& playerId, double playerChips) {
  auto* seats = TCP_PlayerInfoList::instance();
  // An empty id is not looked up and ends in the same error as an id without a seat.
  TCP_PlayerProfileData* seat = seats && !playerId.empty() ? seats->GetPlayerData(playerId) : nullptr;
  if (!seat) {
    core::logError(std::string(kPrefix) + "SetReBuyData || no seat for " + playerId.substr(0, 80));
    return;
  }
  seats->SetPlayerAvailableChips(playerChips, *seat);
}

// ---- the low-balance exit ----

void TCP_BuyIn::OnCilck_LowBalanceAlertExitYesBtn() {
  fadeOut(popup_LowBalanceAlertExitPopup);
  // Off after the first click, so a second one during the fade cannot send another exit;
  // `ShowLowBalanceAlertExitPopup` turns it on again.
  interactable(button_LowBalanceAlertExitYes, false);
  if (auto* leave = TCP_OnPlayerLeft::instance()) leave->SendExitEventToServer();
}

void TCP_BuyIn::OnCilck_LowBalanceAlertExitNoBtn() { fadeOut(popup_LowBalanceAlertExitPopup); }

void TCP_BuyIn::ResetDataOnRound() {
  // Both confirm buttons come back here, since a reset can arrive while a request still has one of
  // them off.
  BuyInButtonInteractable(true);
  interactable(button_SmallBuyIn, true);
  fadeOut(popup_rebuyAlertPanel);
  HideBuyPanels();
}

}  // namespace TeenPatti
