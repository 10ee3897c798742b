/*
 * Opens and closes the raise panel and passes its clicks on to the turn management and the action
 * buttons. The `panelShown` flag, not the panel's scale, answers IsSliderOpen, so it holds even
 * without a panel in the scene.
 */
#include "tcp_raise_manager.h"

#include "tcp_action_poker_btn.h"
#include "tcp_ftue.h"
#include "tcp_stack_manager.h"
#include "tcp_user_turn_management.h"
#include "tolvi/core/object.h"

namespace TeenPatti {

void TCP_RaiseManager::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_RaiseManager::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_RaiseManager::ShowSliderRaisePanel() {
  panelShown = true;
  if (auto* p = sliderRaisePanel.get()) p->transform().setLocalScale({1.3f, 1.3f, 1});
}

void TCP_RaiseManager::HideSliderRaisePanel() {
  panelShown = false;
  if (auto* p = sliderRaisePanel.get()) p->transform().setLocalScale({0, 0, 0});
}

// Closing works at any time, but opening during the tutorial needs its tap counter to be exactly
// 11; otherwise the click changes nothing.
void TCP_RaiseManager::OnClick_RaiseToShowSlider(bool value) {
  if (!value) {
    HideSliderRaisePanel();
    return;
  }
  if (TCP_FTUE::isFTUE() && TCP_FTUE::ftueTapButtonCounter() != 11) return;
  ShowSliderRaisePanel();
  if (auto* turns = TCP_UserTurnManagement::instance()) turns->OnRaiseSliderOpen();
}

void TCP_RaiseManager::OnClick_SelectedRaiseAmount() {
  // Only forwards the confirm; the panel is not closed here.
  if (auto* buttons = TCP_ActionPokerBTN::instance()) buttons->OnClick_RaiseButton();
}

void TCP_RaiseManager::FTUEHideSliderAndOpenConfirmBTN() {
  HideSliderRaisePanel();
  if (auto* turns = TCP_UserTurnManagement::instance()) turns->ActiveOrHideActionButton(4, true);
}

void TCP_RaiseManager::ResetDataOnRound() {
  HideSliderRaisePanel();
  text_CurrentRaiseAmountSlider.clear();
}

}  // namespace TeenPatti
