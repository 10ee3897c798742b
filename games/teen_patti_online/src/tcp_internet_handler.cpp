/*
 * One popup serves two causes, a lost connection and a server timeout, each putting its own text
 * into the same panel. Only the lost connection sets the two public flags. A press of the button
 * asks the probe first, and the reconnect itself runs in the probe's callback.
 */
#include "tcp_internet_handler.h"

#include "tcp_game_play_ui.h"
#include "tcp_rejoin_manager.h"
#include "tcp_socket_connection.h"
#include "tcp_stack_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

void TCP_InternetHandler::onWake() { isInternetPopupOpened = false; }
void TCP_InternetHandler::onEnable() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_InternetHandler::onDisable() { TCP_StackManager::action_OnReset().leave(this); }
void TCP_InternetHandler::onDestroy() { isInternetPopupOpened = false; }

void TCP_InternetHandler::showMessage(const std::string& text) {
  shownMessage = text;
  if (auto* popup = popupAnim_InternetPanel.get()) popup->SetPopUpMessage(text, "TCP_InternetHandler");
}

void TCP_InternetHandler::setButton(bool on) {
  reconnectInteractable = on;
  if (auto* b = btn_reconnect.get()) b->setInteractable(on);
}

void TCP_InternetHandler::Show_Nointernetpopup() {
  showMessage(noInternetPopupMSG);
  tolvi::core::logInfo("NO INTERNET");
  if (auto* hud = TCP_GamePlayUI::instance()) hud->Animation_Loading(true);
  isInternetDisconnected = true;
  isInternetPopupOpened = true;
  if (auto* popup = popupAnim_InternetPanel.get()) popup->FadeInAnim();
}

void TCP_InternetHandler::Hide_Nointernetpopup() {
  isInternetDisconnected = false;
  isInternetPopupOpened = false;
  serverTimeoutShown = false;
  if (auto* popup = popupAnim_InternetPanel.get()) popup->FadeOutAnim();
}

void TCP_InternetHandler::EnableInternetBTN() { setButton(true); }

void TCP_InternetHandler::DisableInternetBTN() {
  // The timeout form does not set this flag, so while only that form is up the button stays
  // enabled.
  if (isInternetPopupOpened) setButton(false);
}

void TCP_InternetHandler::Show_TolviServerTimeOut() {
  showMessage(tolviServerTimeoutPopupMSG);
  serverTimeoutShown = true;
  if (auto* hud = TCP_GamePlayUI::instance()) hud->Animation_Loading(true);
  if (auto* popup = popupAnim_InternetPanel.get()) popup->FadeInAnim();
  EnableInternetBTN();
}

void TCP_InternetHandler::OnClick_Reconnect() {
  tolvi::core::logInfo("Tolvi_OnClick_ReconnectBtn");
  probe_.IsInternetAvailable([this](bool reachable) {
    // The popup and the button stay as they are, so the player can press again.
    if (!reachable) return;
    // Sets the button directly because DisableInternetBTN would do nothing for the timeout form.
    setButton(false);
    Hide_Nointernetpopup();
    // Set before Connect so that the flag is already in place when the connection starts.
    if (auto* rejoin = TCP_RejoinManager::instance()) rejoin->isPlayerMinMax = true;
    if (auto* connection = TCP_SocketConnection::instance()) connection->Connect();
  });
}

}  // namespace TeenPatti
