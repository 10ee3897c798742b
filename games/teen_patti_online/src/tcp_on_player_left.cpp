/*
 * Drives leaving the table, from the confirmation popup to the end of the application. The yes
 * button leads through SendExitEventToServer to Ack_LeaveButton, while the no-internet panel and a
 * missing connection skip the request; these paths meet in OnExit, which the `exited` flag lets
 * run once. A LEAVED message is parsed here and passed on to the table. The interactable flags are
 * kept beside the buttons, so the state can be read without a widget.
 */
#include "tcp_on_player_left.h"

#include "tcp_game_play_ui.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_manager.h"
#include "tcp_socket_event_receiver.h"
#include "tcp_stack_manager.h"
#include "tcp_table.h"
#include "tcp_utils.h"
#include "tolvi/core/log.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

namespace {
constexpr const char* kPrefix = "TCP_OnPlayerLeft || ";
}

// The callback captures `this`, so onDestroy has to leave the event before the component goes
// away.
void TCP_OnPlayerLeft::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_OnPlayerLeft::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_OnPlayerLeft::setYes(bool on) {
  yesInteractable = on;
  if (auto* b = button_ExitPanelYes.get()) b->setInteractable(on);
}

// Disabling also closes a confirmation that is already open; otherwise its yes could still be
// pressed.
void TCP_OnPlayerLeft::ActiveOrHideExitBTN(bool value, bool) {
  if (!value) {
    if (auto* popup = popup_ExitPopupAnim.get()) popup->FadeOutAnim();
  }
  exitInteractable = value;
  if (auto* b = button_Exit.get()) b->setInteractable(value);
}

void TCP_OnPlayerLeft::SetExitPanelMsg(const std::string& msg) {
  if (auto* popup = popup_ExitPopupAnim.get()) popup->SetPopUpMessage(msg, "SetExitPanelMsg");
}

// Yes is enabled on each opening because OnClick_LeavedButton disabled it; after a refused leave
// the player can try again this way.
void TCP_OnPlayerLeft::OnClick_ExitButton() {
  SetExitPanelMsg(m_ExitMessage);
  if (auto* hud = TCP_GamePlayUI::instance()) hud->TableInfoClose();
  if (auto* popup = popup_ExitPopupAnim.get()) popup->FadeInAnim();
  setYes(true);
}

// Yes goes off before the request is sent, so a second press can't send another one while the
// answer is pending.
void TCP_OnPlayerLeft::OnClick_LeavedButton() {
  setYes(false);
  if (auto* popup = popup_ExitPopupAnim.get()) popup->FadeOutAnim();
  const bool resultOpen = table && table->isResultScreenOpened();
  tolvi::core::logInfo(std::string(kPrefix) + "isResultScreenOpened || " + (resultOpen ? "True" : "False"));
  SendExitEventToServer();
}

void TCP_OnPlayerLeft::SendExitEventToServer() {
  auto* connection = TCP_SocketConnection::instance();
  if (!connection || !connection->link.connected()) {
    tolvi::core::logInfo(std::string(kPrefix) + "no connection up: the table quits without a leave request");
    OnExit();
    return;
  }
  connection->SendDataToSocket(TCP_SocketEventManager::Empty(), [this](const std::string& ack) { Ack_LeaveButton(ack); },
                               Enum_CustomEvents::LEAVE_LOBBY);
}

// On a failure `exited` is still false and the socket untouched, so a later attempt runs the whole
// path again.
void TCP_OnPlayerLeft::Ack_LeaveButton(const std::string& ack) {
  tolvi::core::logInfo(std::string(kPrefix) + "Ack_LeaveButton || " + ack);
  if (TCP_SocketEventReceiver::CheckFailureEvent(ack)) return;
  if (table) table->SetResultScreen(false);
  OnExit();
}

void TCP_OnPlayerLeft::OnClick_NoButton() {
  if (auto* popup = popup_ExitPopupAnim.get()) popup->FadeOutAnim();
}

void TCP_OnPlayerLeft::OnClick_ExitButtonFromNoInternetPanel() {
  if (auto* hud = TCP_GamePlayUI::instance()) hud->TableInfoClose();
  if (auto* popup = popup_ExitPopupFromNoInternetAnim.get()) popup->FadeInAnim();
}

void TCP_OnPlayerLeft::OnClick_NoInternetExitYesButton() {
  if (auto* popup = popup_ExitPopupFromNoInternetAnim.get()) popup->FadeOutAnim();
  OnExit();
}

void TCP_OnPlayerLeft::OnClick_NoInternetExitNoButton() {
  if (auto* popup = popup_ExitPopupFromNoInternetAnim.get()) popup->FadeOutAnim();
}

// A text that can't be parsed is dropped whole: the last model stays and the table isn't told. The
// table gets the raw text, not the parsed model.
void TCP_OnPlayerLeft::OnPlayerLeft(std::string_view text) {
  tolvi::core::logInfo("Leave 1");
  auto model = TCP_Utils::ConvertStringToModelClass<TCP_OnPlayerLeft_Model>(text, "TCP_OnPlayerLeft");
  if (!model) return;
  onPlayerLeft = *model;
  if (table) table->OnPlayerLeft(text);
}

void TCP_OnPlayerLeft::OnExit() {
  // The flag is set before the disconnect, so a call that comes back here during it returns at
  // once.
  if (exited) return;
  exited = true;
  tolvi::core::logInfo("Battle Ended");
  if (auto* connection = TCP_SocketConnection::instance(); connection && connection->hasManager()) {
    connection->DisconnectBySelf("exit");
  }
  if (auto* host = tolvi::host::HostBridge::current()) host->quitApplication();
}

// Serves the back key, which doesn't pass through the button widget, so the flag is tested here
// before the popup opens.
void TCP_OnPlayerLeft::CheckExitButtonStatus() {
  tolvi::core::logInfo(std::string(kPrefix) + "exit button interactable || " + (exitInteractable ? "True" : "False"));
  if (exitInteractable) OnClick_ExitButton();
}

void TCP_OnPlayerLeft::ResetDataOnRound() {
  if (auto* popup = popup_ExitPopupAnim.get()) popup->FadeOutAnim();
}

}  // namespace TeenPatti
