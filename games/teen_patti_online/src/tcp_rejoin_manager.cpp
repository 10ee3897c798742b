/*
 * Drops the table's connection when the app goes to the background and opens it again on return.
 * The way out sets isPlayerMinMax, and mayReturn demands that flag before a return may connect, so
 * the two halves are tied together by it. The return is asynchronous: a reachability probe runs
 * between the two checks of mayReturn.
 */
#include "tcp_rejoin_manager.h"

#include "tcp_game_play_ui.h"
#include "tcp_internet_handler.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/gamenet/connection_state.h"
#include "tolvi/ui/input.h"
#include "tolvi/ui/ui_system.h"

namespace TeenPatti {

namespace {
constexpr const char* kPrefix = "TCP_RejoinManager || ";
}

// A missing connection means no, while a missing popup object counts as a closed popup. The three
// states listed are the ones in which a new Connect may start; in other states the socket is left
// alone.
bool TCP_RejoinManager::mayReturn() const {
  auto* connection = TCP_SocketConnection::instance();
  auto* popup = TCP_InternetHandler::instance();
  return isPlayerMinMax && connection &&
         tolvi::gamenet::oneOf(connection->socketState,
                               {Enum_SocketState::None, Enum_SocketState::Error, Enum_SocketState::Disconnect}) &&
         !(popup && popup->isInternetPopupOpened);
}

void TCP_RejoinManager::OnApplicationPause(bool paused) {
  tolvi::core::logInfo(std::string(kPrefix) + "paused || " + (paused ? "True" : "False"));
  auto* connection = TCP_SocketConnection::instance();
  if (!connection) return;
  if (paused) {
    // The message has to go out before ForcefullyCloseSocket below, since afterwards there is no
    // connection to carry it.
    connection->SendDataToSocket(TCP_SocketEventManager::Empty(), [this](const std::string& ack) { MinMax(ack); },
                                 Enum_CustomEvents::APP_MINORMAX);
    isPlayerMinMax = true;
    connection->CancelSignUpAck();
    connection->ForcefullyCloseSocket();
    if (auto* hud = TCP_GamePlayUI::instance()) hud->Animation_Loading(true);
    return;
  }
  if (!mayReturn()) return;
  probe_.IsInternetAvailable([this](bool reachable) {
    if (!reachable) {
      tolvi::core::logInfo(std::string(kPrefix) + "back, but the ping URL does not answer: no reconnect");
      return;
    }
    // The probe answers later, and by then another path may have connected or the popup may have
    // opened, so the conditions are tested afresh.
    if (!mayReturn()) return;
    if (auto* hud = TCP_GamePlayUI::instance()) hud->Animation_Loading(true);
    if (auto* c = TCP_SocketConnection::instance()) c->Connect();
  });
}

void TCP_RejoinManager::RejoinKey() {
  auto* connection = TCP_SocketConnection::instance();
  if (!connection) return;
  connection->ForcefullyCloseSocket();
  if (auto* hud = TCP_GamePlayUI::instance()) hud->Animation_Loading(true);
  isPlayerMinMax = true;
  tolvi::core::logInfo("Tolvi_Rejoin_**CONNECT**");
  connection->Connect();
}

void TCP_RejoinManager::onUpdate(const tolvi::core::FrameTime&) {
  if (!developerMode) return;
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (ui && ui->input().keyDownThisFrame(tolvi::ui::Key::R)) RejoinKey();
}

}  // namespace TeenPatti
