/*
 * Runs the switch-table dialogue from the button through the confirmation to the server's
 * acknowledgement. Yes sends the request, and the acknowledgement closes the popup and, if it
 * reports no failure, signs up again. The round reset, reached through the shared hub, returns the
 * controls to their idle state.
 */
#include "tcp_switch_table.h"

#include "tcp_game_play_ui.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_manager.h"
#include "tcp_socket_event_receiver.h"
#include "tcp_stack_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

void TCP_SwitchTable::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_SwitchTable::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_SwitchTable::SwitchTableInteractableBtn(bool value) {
  // The field is updated even when no button is attached, so it holds the last requested state;
  // the two setters below work the same way.
  interactable = value;
  if (auto* b = button_TableChange.get()) b->setInteractable(value);
}

void TCP_SwitchTable::SwitchTableBtnVisibleOrNot(bool value) {
  visible = value;
  if (auto* b = button_TableChange.get()) b->object().setActive(value);
}

void TCP_SwitchTable::SwitchTableYesBtnInteractable(bool value) {
  yesInteractable = value;
  if (auto* b = button_TableSwitchYes.get()) b->setInteractable(value);
}

void TCP_SwitchTable::ResetDataOnRound() {
  if (auto* popup = switchTableMessagePopUp.get()) popup->FadeOutAnim();
  // Yes is made ready for the next opening, while the table-change button stays off until
  // SwitchTableInteractableBtn(true) is called.
  SwitchTableYesBtnInteractable(true);
  SwitchTableInteractableBtn(false);
}

void TCP_SwitchTable::OnClick_SwitchTablePanelBtn() {
  if (auto* popup = switchTableMessagePopUp.get()) popup->FadeInAnim();
  SwitchTableYesBtnInteractable(true);
}

void TCP_SwitchTable::OnClick_SwitchTableYesBtn() {
  // Turned off before sending so that a second tap cannot send a second request. The
  // acknowledgement turns it on again, as do No, reopening the panel and a reset.
  SwitchTableYesBtnInteractable(false);
  auto* connection = TCP_SocketConnection::instance();
  if (!connection) return;
  connection->SendDataToSocket(TCP_SocketEventManager::Empty(), [this](const std::string& ack) { Ack_SwitchTable(ack); },
                               Enum_CustomEvents::SWITCH_TABLE);
}

void TCP_SwitchTable::OnClick_SwitchTableNoBtn() {
  if (auto* popup = switchTableMessagePopUp.get()) popup->FadeOutAnim();
  SwitchTableYesBtnInteractable(true);
}

void TCP_SwitchTable::Ack_SwitchTable(const std::string& ack) {
  // Runs for success and failure alike, so the popup closes and Yes works again whatever the
  // answer says.
  OnClick_SwitchTableNoBtn();
  tolvi::core::logInfo("TCP_SwitchTable || Ack_SwitchTable || " + ack.substr(0, 400));
  // A reported failure stops here, before the loading layer appears, and the player stays at the
  // current table.
  if (TCP_SocketEventReceiver::CheckFailureEvent(ack)) return;
  if (auto* hud = TCP_GamePlayUI::instance()) hud->Animation_Loading(true);
  if (auto* connection = TCP_SocketConnection::instance()) connection->CallSignUp();
}

void TCP_SwitchTable::CallConnectAfterSwitchTableResponse() {
  if (auto* connection = TCP_SocketConnection::instance()) connection->Connect();
}

}  // namespace TeenPatti
