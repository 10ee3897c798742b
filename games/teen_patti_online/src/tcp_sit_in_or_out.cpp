/*
 * Runs sitting out and sitting in for the table's players. The own player's clicks only send
 * requests; seats change when SitOut or SitIn receives a message and passes it to
 * SetPlayerInSitOutMode or SetPlayerInSitInMode. Those update the seat for any player and add the
 * button work for the own one. The acknowledgements mainly handle failure by giving back the
 * controls that the click took away. Flags such as sitOutInteractable hold the button state even
 * when no button is assigned.
 */
#include "tcp_sit_in_or_out.h"

#include "tcp_buy_in.h"
#include "tcp_game_play_ui.h"
#include "tcp_hand_strength_meter.h"
#include "tcp_mono_extension.h"
#include "tcp_on_player_left.h"
#include "tcp_player_info_list.h"
#include "tcp_switch_table.h"
#include "tcp_utils.h"
#include "tcp_winner_info_model.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_manager.h"
#include "tcp_socket_event_receiver.h"
#include "tcp_stack_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

namespace {
void interactable(const tolvi::core::Ref<tolvi::ui::Button>& button, bool on) {
  if (auto* b = button.get()) b->setInteractable(on);
}
void shown(const tolvi::core::Ref<tolvi::ui::Button>& button, bool on) {
  if (auto* b = button.get()) b->object().setActive(on);
}
}  // namespace

void TCP_SitInOrOut::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_SitInOrOut::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_SitInOrOut::ActiveOrDeSitOutButton(bool value) {
  tolvi::core::logInfo(std::string("TCP_SitInOrOut || ActiveOrDeSitOutButton || ") + (value ? "True" : "False"));
  // Disabling the button also fades the popup out, so an open confirmation does not stay up once
  // sitting out is no longer offered.
  if (!value) {
    if (auto* popup = script_SitOutPopupAnim.get()) popup->FadeOutAnim();
  }
  sitOutInteractable = value;
  interactable(button_SitOut, value);
}

void TCP_SitInOrOut::InteractableReBuyButton(bool value) {
  reBuyInteractable = value;
  interactable(reBuyBtnObj, value);
}

void TCP_SitInOrOut::InteractableAnotherReBuyButton(bool value) {
  anotherReBuyInteractable = value;
  interactable(reBuyBtnObjAnother, value);
}

void TCP_SitInOrOut::ActiveOrHideReBuyButton(bool value) {
  reBuyShown = value;
  shown(reBuyBtnObj, value);
}

// Hiding takes effect at once, showing after 0.3 s. Flag and button change together in the
// callback, so anotherReBuyShown keeps its old value during the wait.
void TCP_SitInOrOut::ActiveOrHideAnotherReBuyButton(bool value) {
  if (!value) {
    anotherReBuyShown = false;
    shown(reBuyBtnObjAnother, false);
    return;
  }
  TCP_MonoExtension::TimerWait(*this, 0.3f, [this] {
    anotherReBuyShown = true;
    shown(reBuyBtnObjAnother, true);
  });
}

// The button is shown and hidden by scale, so its object stays active throughout.
void TCP_SitInOrOut::ActiveOrDeSitInButton(bool on) {
  sitHereShown = on;
  if (auto* o = sitHereBtnObj.get()) o->transform().setLocalScale(on ? tolvi::core::Vec3{1, 1, 1} : tolvi::core::Vec3{0, 0, 0});
}

void TCP_SitInOrOut::SetSitOutPanelMsg(const std::string& msg) {
  if (auto* popup = script_SitOutPopupAnim.get()) popup->SetPopUpMessage(msg, "SetSitOutPanelMsg");
}

void TCP_SitInOrOut::ResetDataOnRound() {
  sitinReasonMsg.clear();
  // This state decides the popup's wording: until it changes, OnClick_OpenSitOutPanel shows the
  // configuration message instead of the packed-card one.
  enum_GameState = Enum_GameState::GAMEOVER;
  InteractableReBuyButton(true);
  if (auto* popup = script_SitOutPopupAnim.get()) popup->FadeOutAnim();
}

void TCP_SitInOrOut::setYes(bool on) {
  yesInteractable = on;
  interactable(button_SitOutYes, on);
}

void TCP_SitInOrOut::OnClick_OpenSitOutPanel() {
  if (auto* hud = TCP_GamePlayUI::instance()) hud->TableInfoClose();
  // A confirmed sit-out leaves the yes button disabled, so each opening has to enable it again.
  setYes(true);
  auto* popup = script_SitOutPopupAnim.get();
  if (!popup) return;
  popup->SetPopUpMessage(enum_GameState == Enum_GameState::GAMEOVER ? configurationMessagesOnSitout : cardPackedMessageOnSitout,
                         "OnClick_OpenSitOutPanel");
  popup->FadeInAnim();
}

// Both buttons go off before the request is sent, so a second click cannot send another SITOUT
// while the answer is pending. Disabling the sit-out button also closes the popup.
void TCP_SitInOrOut::OnClick_SitOutYesButton() {
  setYes(false);
  ActiveOrDeSitOutButton(false);
  auto* connection = TCP_SocketConnection::instance();
  if (!connection) return;
  connection->SendDataToSocket(TCP_SocketEventManager::Empty(), [this](const std::string& ack) { Ack_SitOut(ack); },
                               Enum_CustomEvents::SITOUT);
}

void TCP_SitInOrOut::OnClick_SitOutNoButton() {
  if (auto* popup = script_SitOutPopupAnim.get()) popup->FadeOutAnim();
}

// A failure gives the sit-out button back; the yes button waits for the next opening. Success
// changes no seat here, because that work belongs to the SITOUT message, and only the hand
// strength meter is reset.
void TCP_SitInOrOut::Ack_SitOut(const std::string& ack) {
  tolvi::core::logInfo("TCP_SitInOrOut || Ack_SitOut || " + ack.substr(0, 400));
  if (TCP_SocketEventReceiver::CheckFailureEvent(ack)) {
    ActiveOrDeSitOutButton(true);
    return;
  }
  if (auto* meter = TCP_HandStrengthMeter::instance()) meter->ResetDataOnRound();
}

// Opens the panel under the same condition as the button itself, using the flag rather than the
// view.
void TCP_SitInOrOut::CheckSitoutButtonStatus() {
  tolvi::core::logInfo(std::string("TCP_SitInOrOut || sit-out button interactable || ") + (sitOutInteractable ? "True" : "False"));
  if (sitOutInteractable) OnClick_OpenSitOutPanel();
}

// Text that does not parse is dropped. The removeTimer flag has two effects: it puts up the
// waiting message, and it is passed on as canUserFold, which packs the seat's cards.
void TCP_SitInOrOut::SitOut(std::string_view text) {
  auto m = TCP_Utils::ConvertStringToModelClass<TCP_SitInOrOut_Model>(text, "TCP_SitInOrOut || SITOUT");
  if (!m) return;
  if (m->afterWinner) {
    if (auto* winners = TCP_WinnerInfo_Model::instance()) winners->ResetAfterWinner();
  }
  if (m->removeTimer) {
    if (auto* hud = TCP_GamePlayUI::instance()) hud->SetWaitingForOthers(m->message);
  }
  SetPlayerInSitOutMode(m->playerId, m->reBuyAllowed, m->removeTimer);
}

void TCP_SitInOrOut::SitIn(std::string_view text) {
  auto m = TCP_Utils::ConvertStringToModelClass<TCP_SitInOrOut_Model>(text, "TCP_SitInOrOut || SITIN");
  if (m) SetPlayerInSitInMode(m->playerId, m->availableChips);
}

// Takes a seat out of play: cards packed if asked, then removed from the deal, flags switched and
// round data cleared. An unknown or empty id changes nothing and is only logged.
void TCP_SitInOrOut::SetPlayerInSitOutMode(const std::string& playerId, bool reBuyAllowed, bool canUserFold) {
  auto* seats = TCP_PlayerInfoList::instance();
  // An empty id would match a free seat.
  TCP_PlayerProfileData* seat = seats && !playerId.empty() ? seats->GetPlayerData(playerId) : nullptr;
  if (!seat) {
    tolvi::core::logError("NO MATCH In SITOUT || " + playerId.substr(0, 80));
    return;
  }
  if (canUserFold) seats->PackPlayerCard(*seat, false, false);
  seats->removeFromDeal(*seat);
  seat->isBlind = false;
  seat->SetPlayerSitOut(true, reBuyAllowed);
  // This method receives no chip amount, so the seat's current count is handed back.
  seat->SetPlayerSitIn(false, seat->playerChips);
  if (seats->IsOwnPlayerID(playerId)) OwnPlayerSitout(reBuyAllowed);
  else seat->SetProfileUI(1, 0, 1, 0, 0);
  seats->ClearPlayerDataOnNewRound(*seat);
  // The status is set after the round data is cleared, so the seat ends as "Watching" whatever the
  // clearing did to it.
  seats->PlayerStatus(*seat, "Watching");
}

// Switches the own player's controls to watching: sit-out off, sit-here offered, table switching
// on. The second rebuy button is shown in either case; reBuyAllowed only decides whether it can be
// pressed.
void TCP_SitInOrOut::OwnPlayerSitout(bool reBuyAllowed) {
  if (auto* sw = TCP_SwitchTable::instance()) sw->SwitchTableInteractableBtn(true);
  ActiveOrHideAnotherReBuyButton(true);
  InteractableReBuyButton(reBuyAllowed);
  InteractableAnotherReBuyButton(reBuyAllowed);
  if (auto* leave = TCP_OnPlayerLeft::instance()) leave->ActiveOrHideExitBTN(true, false);
  ActiveOrDeSitOutButton(false);
  if (auto* seats = TCP_PlayerInfoList::instance()) {
    if (auto* own = seats->own()) {
      own->OnPlayerJoinedOrLeaveProfileUI(true);
      own->SetProfileUI(1, 0, 0, 0, 0);
    }
  }
  ShowSitHereUI();
  if (auto* popup = script_SitOutPopupAnim.get()) popup->FadeOutAnim();
}

// Counterpart of SetPlayerInSitOutMode: the sit-out flags are cleared before the sit-in is set
// with the message's chips. The seat is taken out of the deal here too, so a returning player is
// left "Waiting" and not in the current hand.
void TCP_SitInOrOut::SetPlayerInSitInMode(const std::string& playerId, double availableChips) {
  auto* seats = TCP_PlayerInfoList::instance();
  // An empty id would match a free seat.
  TCP_PlayerProfileData* seat = seats && !playerId.empty() ? seats->GetPlayerData(playerId) : nullptr;
  if (!seat) {
    tolvi::core::logError("NO MATCH In SITOUT || " + playerId.substr(0, 80));
    return;
  }
  seats->removeFromDeal(*seat);
  seat->isBlind = false;
  seat->SetPlayerSitOut(false, false);
  seat->SetPlayerSitIn(true, availableChips);
  if (seats->IsOwnPlayerID(playerId)) OwnPlayerSitIn(*seat, availableChips);
  else seat->SetProfileUI(1, 0, 0, 0, 0);
  seats->PlayerStatus(*seat, "Waiting");
}

// Reverses the watching controls of OwnPlayerSitout: the second rebuy button is hidden and
// disabled, sit-out is enabled and sit-here goes away. The first rebuy button keeps its state.
void TCP_SitInOrOut::OwnPlayerSitIn(TCP_PlayerProfileData& seat, double amount) {
  ActiveOrHideAnotherReBuyButton(false);
  InteractableAnotherReBuyButton(false);
  if (auto* sw = TCP_SwitchTable::instance()) sw->SwitchTableInteractableBtn(true);
  seat.OnPlayerJoinedOrLeaveProfileUI(true);
  if (auto* seats = TCP_PlayerInfoList::instance()) seats->SetPlayerAvailableChips(amount, seat);
  ActiveOrDeSitOutButton(true);
  if (auto* leave = TCP_OnPlayerLeft::instance()) leave->ActiveOrHideExitBTN(false, false);
  HideSitHereUI();
}

// Sit-here is hidden before the request goes out, so it cannot be pressed twice while the answer
// is pending. The stored reason text is sent along; ResetDataOnRound empties it.
void TCP_SitInOrOut::OnClick_SitInButton(bool value) {
  tolvi::core::logInfo(std::string("TCP_SitInOrOut || OnClick_SitInButton || ") + (value ? "True" : "False"));
  HideSitHereUI();
  auto* connection = TCP_SocketConnection::instance();
  if (!connection) return;
  connection->SendDataToSocket(TCP_SocketEventManager::SitIn(value, sitinReasonMsg), [this](const std::string& ack) { Ack_SitIn(ack); },
                               Enum_CustomEvents::SITIN);
}

void TCP_SitInOrOut::Ack_SitIn(const std::string& ack) {
  tolvi::core::logInfo("TCP_SitInOrOut || Ack_SitIn || " + ack.substr(0, 400));
  // Success needs nothing here, since the SITIN message changes the seat. A failure leaves the
  // player watching, so sit-here, both rebuy buttons and the buy-in exit become usable again.
  if (!TCP_SocketEventReceiver::CheckFailureEvent(ack)) return;
  if (auto* buyIn = TCP_BuyIn::instance()) buyIn->SmallBuyInExitBtnInteractable(true);
  ShowSitHereUI();
  InteractableReBuyButton(true);
  InteractableAnotherReBuyButton(true);
}

}  // namespace TeenPatti
