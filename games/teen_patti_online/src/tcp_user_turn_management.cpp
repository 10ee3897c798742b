/*
 * Opens and closes the own player's action buttons as turns change. A turn message goes from
 * ReceiveDataFromServerEnd to TurnInfo, which closes the panel left from the turn before, starts
 * the ring of the named seat and, for the own seat only, passes the allowed actions to
 * GetCurrentPlayerTurnData. Button changes go through ActiveOrHideActionButton, which keeps shown
 * in step with them. isMineTurn is set when the buttons open and cleared by the reset and on
 * destroy.
 */
#include "tcp_user_turn_management.h"

#include "tcp_action_poker_btn.h"
#include "tcp_audio_manager.h"
#include "tcp_ftue.h"
#include "tcp_player_info_list.h"
#include "tcp_raise_manager.h"
#include "tcp_side_show.h"
#include "tcp_stack_manager.h"
#include "tcp_utils.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

void TCP_UserTurnManagement::onStart() {
  TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); });
  // Hands the animation component a way to hide the buttons, so it needs no knowledge of this
  // class.
  if (auto* a = buttonAnimations.get()) a->hideAllActionButtons = [this] { HideAllActionBTN(); };
}

void TCP_UserTurnManagement::onDestroy() {
  isMineTurn = false;
  TCP_StackManager::action_OnReset().leave(this);
}

void TCP_UserTurnManagement::ActiveOrHideActionButton(int index, bool value) {
  if (index < 0 || index >= static_cast<int>(actionButton.size())) return;
  // The wanted state is recorded before the button is looked up, so shown is right even for a slot
  // with no button attached.
  shown[index] = value;
  if (auto* b = actionButton[index].get()) b->object().setActive(value);
}

void TCP_UserTurnManagement::HideAllActionBTN() {
  for (int i = 0; i < static_cast<int>(actionButton.size()); ++i) ActiveOrHideActionButton(i, false);
  if (auto* stack = TCP_StackManager::instance()) {
    if (auto* fold = stack->button_FOLD.get()) fold->object().setActive(false);
  }
}

void TCP_UserTurnManagement::ActionButtonsAnimationPanel(bool value) {
  auto* a = buttonAnimations.get();
  if (!a) {
    // Without an animation component, hiding has to be done directly. Showing needs nothing more,
    // because the callers activate the buttons before they ask for the panel.
    if (!value) HideAllActionBTN();
    return;
  }
  if (value) a->AnimateActionButtonsUp();
  else a->AnimateActionButtonsDown();
}

void TCP_UserTurnManagement::CloseActionPanel() {
  if (auto* raise = TCP_RaiseManager::instance()) raise->HideSliderRaisePanel();
  ActionButtonsAnimationPanel(false);
  if (auto* stack = TCP_StackManager::instance()) stack->ActiveFoldButton(false);
}

void TCP_UserTurnManagement::GetCurrentPlayerTurnData(const TCP_UserTurnChanged_Model& model) {
  // This clears what the last turn left, including slot 4, which the lines below do not set. It
  // also switches FOLD off, so FOLD must be activated after it.
  HideAllActionBTN();
  if (auto* stack = TCP_StackManager::instance()) stack->ActiveFoldButton(true);
  const AllowedActions actions = model.allowedActions.value_or(AllowedActions{});
  const bool raise = actions.allowedActionRaise && actions.allowedActionRaise->allowed;
  ActiveOrHideActionButton(0, raise);
  ActiveOrHideActionButton(1, actions.allowedActionMatch && actions.allowedActionMatch->allowed);
  ActiveOrHideActionButton(2, actions.allowedActionAllin);
  ActiveOrHideActionButton(3, actions.allowedActionSideShow);
  sideShowLabel = actions.sideShowButtonMessage;
  if (auto* t = text_SideShow.get()) t->setText(sideShowLabel);
  if (auto* buttons = TCP_ActionPokerBTN::instance()) buttons->SetMatchAmount(actions.allowedActionMatch.value_or(AllowedActionMatch{}));
  // A true raise means that allowedActionRaise holds a value, which the dereference below relies
  // on.
  if (raise) {
    if (auto* panel = TCP_RaiseManager::instance()) {
      if (auto* slider = panel->GetSliderValue()) slider->Temp_SetSliderAmountOnEnable(*actions.allowedActionRaise, actions.allInRequired);
    }
  }
  isMineTurn = true;
  ActionButtonsAnimationPanel(true);
}

// Swaps RAISE (slot 0) for the raise confirm (slot 4) and leaves the other slots as the turn set
// them.
void TCP_UserTurnManagement::OnRaiseSliderOpen() {
  ActiveOrHideActionButton(0, false);
  ActiveOrHideActionButton(4, true);
  ActionButtonsAnimationPanel(true);
  if (auto* ftue = TCP_FTUE::instance()) ftue->ShowFTUEMsgPanel(12, true, true);
}

// Both slots go off. Within this class, RAISE comes back only when GetCurrentPlayerTurnData runs
// for a turn that allows it.
void TCP_UserTurnManagement::OnRaiseSliderClosed() {
  ActiveOrHideActionButton(0, false);
  ActiveOrHideActionButton(4, false);
}

void TCP_UserTurnManagement::OnOwnTimeOut() {
  if (auto* raise = TCP_RaiseManager::instance()) raise->OnClick_RaiseToShowSlider(false);
  ActionButtonsAnimationPanel(false);
}

void TCP_UserTurnChanged::ReceiveDataFromServerEnd(std::string_view text) {
  auto model = TCP_Utils::ConvertStringToModelClass<TCP_UserTurnChanged_Model>(text, "TCP_UserTurnChanged");
  if (!model) return;
  // The last message that read is kept; one that fails changes neither this copy nor the panel.
  userTurnChanged = *model;
  TurnInfo(userTurnChanged);
}

void TCP_UserTurnChanged::TurnInfo(const TCP_UserTurnChanged_Model& model) {
  auto* turns = TCP_UserTurnManagement::instance();
  if (turns) turns->CloseActionPanel();
  if (auto* side = TCP_SideShow::instance()) side->HideSideShowRejectedRequestMSG();
  auto* seats = TCP_PlayerInfoList::instance();
  TCP_PlayerProfileData* seat = seats ? seats->GetPlayerData(model.playerId) : nullptr;
  // A player without a seat here still closes the old panel, but starts no ring. Past this line
  // seats is not null either, since seat was found through it.
  if (!seat) return;
  if (auto* ring = seat->playerTurnRing.get()) ring->StartTimer(model.time, model.totalTime);
  if (!seats->IsOwnPlayerID(model.playerId)) return;
  if (auto* audio = TCP_AudioManager::instance()) audio->Sound_UserTurnChanged();
  // An own turn without allowed actions gets its ring and sound, while the panel stays closed.
  if (model.allowedActions && turns) turns->GetCurrentPlayerTurnData(model);
}

}  // namespace TeenPatti
