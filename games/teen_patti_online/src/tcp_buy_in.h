#pragma once
// The buy-in panel (the first seat at the table) and the rebuy panel (topping up the table chips),
// their sliders, bubbles and confirms, the rebuy alert, the rebuy-info requests behind the two
// rebuy buttons, and the low-balance exit popup.
//
// Rules:
// - The panels' amounts come from `SetBuyInPanelData` (the rows, the wallet, the table chips) and
//   stay until the next one; the arithmetic is `TCP_BuyInAmounts`. A single row is a fixed amount:
//   both sliders are off and the amount is that row's.
// - The buy-in confirm sends SELECT_AVAILABLE_CHIP with the slider's amount; `Ack_SelectSlider`
//   makes the confirm usable again on a failure, else fades the panel and hands the answer to the
//   receiver as SELECT_AVAILABLE_CHIP. Its views are reached through the table interface, which
//   routes them back here (so the network side's tests see them).
// - The rebuy confirm is usable only while the amount added rounds above 0.00; REBUY's answer
//   closes the panel, sets the rebuy button by `reBuyAllowed`, the seat's chips, and sits in.
// - The plus and minus buttons step by the first step row above the end amount; with no step (no
//   row yet, or no range) both are off.
// - The rebuy info (GET_REBUY_INFO) from either rebuy button or the alert's OK opens the rebuy
//   panel on success and hands the answer to the receiver as SIGN_UP (which refills the panels);
//   the first rebuy button during a hand opens the alert instead and sends nothing.
// - The low-balance exit popup opens when a LOW_BALANCE_ALERT says `isLowBalanceAlertExitTime`;
//   its yes sends the leave request.
// - Reset: both confirms usable, the alert closed, every panel hidden.

#include <string>
#include <vector>

#include "tcp_buy_in_amounts.h"
#include "tcp_pop_up_anim.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_Table;

class TCP_BuyIn : public tolvi::core::SingleComponent<TCP_BuyIn, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_BuyIn* instance() { return current(); }
  template <class T>
  using Ref = tolvi::core::Ref<T>;
  using Text = tolvi::ui::Text;

  TCP_Table* table = nullptr;

  Ref<TCP_PopUpAnim> popup_BuyInPanel;
  Ref<tolvi::ui::Button> button_BuyIn;
  Ref<tolvi::ui::Slider> slider_L;
  Ref<Text> min_L_Msg, mid_L_Msg, max_L_Msg, min_L_Amt, mid_L_Amt, max_L_Amt;
  Ref<Text> TOLVI_Deposite_Amt_L;
  Ref<Text> slider_L_PopUp_Amount, slider_L_PopUp_AmountTxt;
  Ref<tolvi::ui::Image> slider_L_PopUp_Image;

  Ref<TCP_PopUpAnim> popup_SmallBuyInPanel;
  Ref<tolvi::ui::Button> button_SmallBuyIn, button_SmallBuyExitBtn;
  Ref<tolvi::ui::Slider> slider_S;
  Ref<Text> min_S_Msg, mid_S_Msg, max_S_Msg, min_S_Amt, mid_S_Amt, max_S_Amt;
  Ref<Text> TOLVI_Deposite_Amt_S, text_TableStack_Amount;
  Ref<Text> text_AddMoney_Amount, text_RebuyAmount, text_TotalAmount_Amount;
  std::vector<IncreaseOrDecreaseSnapSliderAmount> increaseOrDecreaseSnapSliderAmount;
  Ref<Text> text_IncreaseSnapBtnAmount, text_DecreaseSnapBtnAmount;
  Ref<tolvi::ui::Button> button_Increase, button_Decrease;

  Ref<TCP_PopUpAnim> popup_rebuyAlertPanel;
  Ref<tolvi::ui::Button> rebuyAlertOkButton;
  Ref<TCP_PopUpAnim> popup_LowBalanceAlertExitPopup;
  Ref<tolvi::ui::Button> button_LowBalanceAlertExitYes;

  tolvi::core::Color greenColor{0.1f, 0.7f, 0.25f, 1}, redColor{0.85f, 0.15f, 0.15f, 1};
  tolvi::core::Color color_RebuyAmountDefault{1, 1, 1, 1}, color_RebuyAmountRed{0.9f, 0.2f, 0.2f, 1};
  tolvi::core::Color color_TOLVIWalletAmountRed{0.9f, 0.2f, 0.2f, 1};

  TCP_BuyInAmounts amounts;
  double currentSliderAmount = 0;
  double tolvi_Wallet = 0, teenPatti_Wallet = 0;
  double addMoney = 0, getSliderValue = 0, checkAddMoneyValue = 0;

  // Called by the network side and the table.
  void SetBuyInPanelData(const std::vector<BuyInInfo>& buyInInfo, double tolviDeposite, double availableAmount);
  void ShowBuyInPanel(const std::string& funcName);
  void ShowSmallBuyInPanel();
  void HideBuyPanels();
  void SetReBuyUiButtonFromServer(std::string_view text);
  void SetPlayerAmountAfterSmallBuyChips(std::string_view text);
  void SetReBuyData(const std::string& playerId, double playerChips);
  void SmallBuyInExitBtnInteractable(bool value);
  void BuyInButtonInteractable(bool value);
  void FadeOutBuyInPanel();
  void ShowLowBalanceAlertExitPopup();
  void Ack_SelectSlider(const std::string& ack);

  // The scene's controls.
  void OnClick_BuyInButton();
  void OnClick_IncreaseAmountByButtonValue(bool canDecreaseAmount);
  void OnClick_SmallBuyInButton();
  void OnClick_SmallBuyExitBtn();
  void OnClick_ReBuyButton();
  void OnClick_AnotherReBuyButton();
  void OnClick_ReBuyAlertOkButton();
  void OnClick_ReBuyAlertExitButton();
  void OnCilck_LowBalanceAlertExitYesBtn();
  void OnCilck_LowBalanceAlertExitNoBtn();
  void OnBigBuyInSliderValueChange();
  void SliderValueChangeByUIAndScript(double value);

  // Acknowledgement handlers.
  void Ack_ReBuy(const std::string& ack);
  void Ack_ReBuyAlertOkButton(const std::string& ack);
  void Ack_AnohterReBuy(const std::string& ack);
  void Ack_SmallBuySelectSlider(const std::string& ack);

  void ResetDataOnRound();

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  bool rebuyInfoSucceeded(const std::string& ack);
  void sendRebuyInfo(void (TCP_BuyIn::*handler)(const std::string&));
  void refreshStepButtons();
  void sitInAfterRebuy();
};

}  // namespace TeenPatti
