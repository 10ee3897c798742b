/*
 * Sends the player's table actions and applies the action messages that come back. The presses
 * share one send, which records the event and ties it to its acknowledgement. That acknowledgement
 * is acted on only for SEE_CARD; balances, pot and folded cards change when ShowActionButtonMSG
 * receives a player's action, own or another's. The recorded event is shared state: a later press
 * or the round reset overwrites it, and a see-card answer arriving after that is ignored.
 */
#include "tcp_action_poker_btn.h"

#include "coin_manager.h"
#include "tcp_audio_manager.h"
#include "tcp_cards_dealing.h"
#include "tcp_chip_throw_anim.h"
#include "tcp_ftue.h"
#include "tcp_game_play_ui.h"
#include "tcp_on_player_left.h"
#include "tcp_player_info_list.h"
#include "tcp_raise_manager.h"
#include "tcp_raise_text_anim_handler.h"
#include "tcp_side_show.h"
#include "tcp_sit_in_or_out.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_manager.h"
#include "tcp_socket_event_receiver.h"
#include "tcp_stack_manager.h"
#include "tcp_switch_table.h"
#include "tcp_user_turn_management.h"
#include "tcp_utils.h"
#include "tolvi/core/log.h"

namespace TeenPatti {

namespace core = tolvi::core;
using E = Enum_CustomEvents;

void TCP_ActionPokerBTN::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_ActionPokerBTN::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_ActionPokerBTN::ResetDataOnRound() {
  // With the event cleared, a SEE_CARD answer still on its way from the finished round fails the
  // test in Ack_ActionButton.
  enum_ActionButtonPerformedString = E::None;
  text_NeedToCallMatch.clear();
}

void TCP_ActionPokerBTN::send(E event, const std::string& body) {
  // Recorded before the send because the acknowledgement is compared with it. The lambda carries
  // its own copy of the event, so an answer still knows its request after another press.
  enum_ActionButtonPerformedString = event;
  if (auto* connection = TCP_SocketConnection::instance()) {
    connection->SendDataToSocket(body, [this, event](const std::string& ack) { Ack_ActionButton(ack, event); }, event);
  }
}

namespace {
void closePanel() {
  if (auto* turns = TCP_UserTurnManagement::instance()) turns->CloseActionPanel();
}
void seeButton(bool shown) {
  if (auto* stack = TCP_StackManager::instance()) stack->ActiveSeeButton(shown);
}
}  // namespace

void TCP_ActionPokerBTN::OnClick_MatchButton() {
  if (TCP_FTUE::isFTUE()) return;
  closePanel();
  send(E::MATCH, TCP_SocketEventManager::ActionButtonRequest());
  if (auto* audio = TCP_AudioManager::instance()) audio->Sound_OnClickMatch();
}

void TCP_ActionPokerBTN::OnClick_RaiseButton() {
  if (TCP_FTUE::isFTUE()) {
    if (auto* ftue = TCP_FTUE::instance()) ftue->OnClick_TapAnyWhereButton();
    return;
  }
  // The panel closes before the slider is read, so closing it must leave currentBetAmount
  // unchanged or the wrong raise goes out.
  closePanel();
  double amount = 0;
  if (auto* panel = TCP_RaiseManager::instance()) {
    if (auto* slider = panel->GetSliderValue()) amount = slider->currentBetAmount;
  }
  send(E::RAISE, TCP_SocketEventManager::ActionButtonRequest_RAISE(amount));
}

void TCP_ActionPokerBTN::OnClick_AllInButton() {
  closePanel();
  send(E::ALLIN, TCP_SocketEventManager::Empty());
}

void TCP_ActionPokerBTN::OnClick_FoldButton() {
  if (TCP_FTUE::isFTUE()) return;
  closePanel();
  seeButton(false);
  send(E::FOLD, TCP_SocketEventManager::ActionButtonRequest());
  if (auto* audio = TCP_AudioManager::instance()) audio->Sound_OnClickPack();
}

void TCP_ActionPokerBTN::OnClick_SeeCardsButton() {
  if (TCP_FTUE::isFTUE()) return;
  // Hidden at once so that the request is not sent twice; Ack_ActionButton shows the button again
  // when the answer is a failure.
  seeButton(false);
  send(E::SEE_CARD, TCP_SocketEventManager::ActionButtonRequest());
}

void TCP_ActionPokerBTN::SetMatchAmount(const AllowedActionMatch& match) { text_NeedToCallMatch = moneyText(match.amount); }

void TCP_ActionPokerBTN::Ack_ActionButton(const std::string& ack, E sent) {
  core::logInfo("TCP_ActionPokerBTN || Ack_ActionButton || " + std::string(eventName(sent)) + " || " + ack.substr(0, 200));
  // Two tests are needed: the first drops the answers of other actions, the second a SEE_CARD
  // answer overtaken by a newer one. After see and then fold the recorded event is FOLD, so a late
  // refusal does not bring the see button back.
  if (sent != E::SEE_CARD || enum_ActionButtonPerformedString != E::SEE_CARD) return;
  if (TCP_SocketEventReceiver::CheckFailureEvent(ack)) {
    seeButton(true);
    return;
  }
  auto answer = TCP_Utils::ConvertStringToModelClass<TCP_SeeCardAck>(ack, "TCP_ActionPokerBTN || SEE_CARD ack");
  if (!answer || !answer->data) return;
  if (auto* cards = TCP_CardsDealing::instance()) cards->GetOneCardOrMore(*answer->data);
}

// Applies one player's action to the table. A message whose player has no seat is dropped before
// anything changes; for the own player the controls are closed first, then the steps common to all
// seats follow.
void TCP_ActionPokerBTN::ShowActionButtonMSG(std::string_view json, Enum_ActionText action) {
  auto data = TCP_Utils::ConvertStringToModelClass<PlayerActionListData>(json, "TCP_ActionPokerBTN || ShowActionButtonMSG");
  if (!data) return;
  auto* seats = TCP_PlayerInfoList::instance();
  TCP_PlayerProfileData* seat = seats ? seats->GetPlayerData(data->playerId) : nullptr;
  if (!seat) return;
  const bool own = seats->IsOwnPlayerID(data->playerId);
  auto* sit = TCP_SitInOrOut::instance();
  auto* leave = TCP_OnPlayerLeft::instance();
  if (own) {
    // These flags catch an all-in reached through another action, such as a raise of the whole
    // stack, which the test for ALLIN further down does not see.
    if (data->allIn || data->raiseAllIn) {
      if (sit) sit->ActiveOrDeSitOutButton(false);
      if (leave) leave->ActiveOrHideExitBTN(false, false);
      if (auto* sw = TCP_SwitchTable::instance()) sw->SwitchTableInteractableBtn(false);
    }
    if (auto* turns = TCP_UserTurnManagement::instance()) turns->ActionButtonsAnimationPanel(false);
    if (auto* raise = TCP_RaiseManager::instance()) raise->HideSliderRaisePanel();
    if (action == Enum_ActionText::ALLIN) {
      if (sit) sit->ActiveOrDeSitOutButton(false);
      if (leave) leave->ActiveOrHideExitBTN(false, false);
    }
  }
  auto* hud = TCP_GamePlayUI::instance();
  if (action == Enum_ActionText::PACK) {
    // A fold throws no chips, so the pot, balance and last bet are set directly in this branch.
    // The other actions pass the same numbers to the throw, whose callback sets the balance and
    // last bet.
    seats->PackPlayerCard(*seat, data->issideshow, true);
    if (own) {
      if (auto* side = TCP_SideShow::instance()) side->SideShowOver();
    }
    if (hud) hud->SetStackAmount(data->mainPotBalance);
    seats->SetPlayerAvailableChips(data->playerBalance, *seat);
    seats->SetPlayerLastBetAmount(data->lastCallAmount, *seat);
  } else {
    seats->SetPlayerAvailableChips(data->playerBalance, *seat);
    // The decorations: a raise's amount rises over the seat, an all-in bursts coins to the pot.
    if (action == Enum_ActionText::RAISE) {
      if (auto* rising = TCP_RaiseTextAnimHandler::instance()) rising->PlayRaiseTextAnim(static_cast<int>(data->lastCallAmount), &seat->object());
    } else if (action == Enum_ActionText::ALLIN) {
      if (auto* coins = CoinManager::instance()) coins->PlayAllInAnimation(&seat->object());
    }
    auto* chips = TCP_ChipThrow_Anim::instance();
    if (chips) {
      // The callback may run after this function has returned and the seat has gone. It therefore
      // holds a Ref and copies of the two numbers, and looks up the seat and the list again before
      // using them.
      core::Ref<TCP_PlayerProfileData> ref(seat);
      const double balance = data->playerBalance, bet = data->lastCallAmount;
      // The chip label already shows the new balance: the throw counts nothing there.
      chips->ThrowChips(*seat, bet, hud ? hud->stackAmount : 0, data->mainPotBalance, balance, [ref, balance, bet] {
        auto* s = ref.get();
        auto* list = TCP_PlayerInfoList::instance();
        if (!s || !list) return;
        list->SetPlayerAvailableChips(balance, *s);
        list->SetPlayerLastBetAmount(bet, *s);
        if (auto* ftue = TCP_FTUE::instance()) ftue->ShowFTUEMsgPanel(6, true, true);
      });
    }
  }
  if (auto* msg = seat->playerActionPerformMSG.get()) msg->ShowPlayerActionOnMSG(action, "");
}

void TCP_ActionPokerBTN::SeeCardResponse(std::string_view json) {
  auto data = TCP_Utils::ConvertStringToModelClass<TCP_OneCards>(json, "TCP_ActionPokerBTN || SeeCardResponse");
  if (!data) return;
  // Two kinds of message arrive here. One with cards goes to the dealing component; one without
  // only ends the seat's blind state and shows "Seen", so the player's cards stay undisclosed.
  if (!data->cards.empty()) {
    if (auto* cards = TCP_CardsDealing::instance()) cards->GetOneCardOrMore(*data);
    return;
  }
  auto* seats = TCP_PlayerInfoList::instance();
  if (TCP_PlayerProfileData* seat = seats ? seats->GetPlayerData(data->playerId) : nullptr) {
    seat->isBlind = false;
    if (auto* msg = seat->playerActionPerformMSG.get()) msg->ShowPlayerActionOnMSG(Enum_ActionText::PLAYERSTATUS, "Seen");
  }
}

void TCP_ActionPokerBTN::UpdateCurrentActionButton(std::string_view json) {
  auto model = TCP_Utils::ConvertStringToModelClass<TCP_UserTurnChanged_Model>(json, "TCP_ActionPokerBTN || UpdateCurrentActionButton");
  if (!model) return;
  if (auto* turns = TCP_UserTurnManagement::instance()) {
    // Closing comes first: done after the new turn's data is applied, it could shut a panel that
    // turn had just opened.
    turns->CloseActionPanel();
    turns->GetCurrentPlayerTurnData(*model);
  }
}

}  // namespace TeenPatti
