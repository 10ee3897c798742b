/*
 * Connects the probe watchdog to the socket, the internet popup and the heartbeat. The constructor
 * installs callbacks that the watchdog uses to query state and act on a probe result, and
 * SocketInitiated supplies the timing and target and starts it. The callbacks look up their
 * components on every call, so these may come and go while the watchdog runs.
 */
#include "tcp_socket_handler.h"

#include "my_internet_rechability.h"
#include "tcp_internet_handler.h"
#include "tcp_signal_manager.h"
#include "tcp_socket_connection.h"
#include "tolvi/core/log.h"
#include "tolvi/gamenet/connection_state.h"

namespace TeenPatti {

TCP_SocketHandler::TCP_SocketHandler() {
  watchdog.connectionOpen = [] {
    auto* c = TCP_SocketConnection::instance();
    return c && tolvi::gamenet::oneOf(c->socketState, {Enum_SocketState::Connected, Enum_SocketState::Running});
  };
  watchdog.closeConnection = [] {
    if (auto* c = TCP_SocketConnection::instance()) c->ForcefullyCloseSocket();
  };
  watchdog.popupShowing = [] {
    auto* p = TCP_InternetHandler::instance();
    // With no popup component the answer is "showing", so the watchdog does not try to open one.
    return !p || p->isInternetPopupOpened;
  };
  watchdog.showPopup = [] {
    tolvi::core::logInfo("OPEN NO INTERNET POPUP");
    if (auto* p = TCP_InternetHandler::instance()) {
      p->Show_Nointernetpopup();
      p->DisableInternetBTN();
    }
    if (auto* signal = TCP_SignalManager::instance()) signal->cancelPing_New();
  };
  watchdog.onAnswer = [](bool reachable) {
    if (!reachable) {
      tolvi::core::logInfo("INTERNET OFF / Wifi OFF");
      return;
    }
    auto* c = TCP_SocketConnection::instance();
    auto* p = TCP_InternetHandler::instance();
    // Stays quiet when the table closed the link itself or a popup is already up;
    // serverTimeoutShown keeps later probes from opening the timeout form again.
    if (!c || !p || c->closedBySelf || p->isInternetPopupOpened || p->serverTimeoutShown) return;
    // Only a link in Error or Disconnect counts as lost; any other state, such as Connected, shows
    // nothing.
    if (tolvi::gamenet::oneOf(c->socketState, {Enum_SocketState::Error, Enum_SocketState::Disconnect})) {
      tolvi::core::logError("TCP_SocketHandler || the link is down with the device online: the server timed out");
      p->Show_TolviServerTimeOut();
    }
  };
}

void TCP_SocketHandler::SocketInitiated() {
  // One value serves as first delay and period: with 5, the probes fall due at 5, 10 and 15
  // seconds. The settings are filled in before start().
  const double period = gameConfig.SocketErrorTimeout;
  watchdog.settings.clock = tolvi::core::ClockKind::Game;
  watchdog.settings.firstDelay = period;
  watchdog.settings.period = period;
  watchdog.settings.probe = {MyInternetRechability::url(), MyInternetRechability::kTimeoutSeconds,
                             MyInternetRechability::kLastOkStatus};
  watchdog.start();
}

}  // namespace TeenPatti
