#pragma once
// Solitaire's game connection: the one Socket.IO connection to the game server. It decides when
// a connection may be opened (the device reports a network and no tutorial is due), opens it to
// the address of the shell's configuration, listens under every name of `SolitaireEvents` and
// hands each text to the event receiver, signs up on every connect and guards the first sign-up,
// sends every request, keeps the connection state, runs the reconnect watchdog, and closes the
// connection for the background and opens a new one on return.
//
// Rules:
// - Attempts: `StartConnection` at once and every 2 s of game time until an attempt opens a
//   connection. Without network the no-internet popup opens; while the tutorial is due the
//   tutorial screen shows instead (and a network that is back makes the popup's OK usable).
//   Every attempt restarts the watchdog.
// - URL: `socketDetails.hostURL`, then ":" and the port text when it parses to a non-zero 32-bit
//   integer, then "/socket.io/" unless the text holds "socket.io"; developer mode the same. A port
//   text that is no decimal integer is a configuration fault: logged once, an error popup whose
//   button ends the run with the host quit, and no connection (the attempts stop).
// - WebSocket only; the client's own reconnection on (unlimited, 1000 ms growing to 5000 ms,
//   randomization 0.5); connect timeout 20000 ms; the handshake auth object {"token"} read at
//   every handshake: the configuration's `accessToken` in host mode, the developer token
//   (TOLVI_SOLITAIRE_TEST_TOKEN) in developer mode, no auth object when that is unset.
// - A new connection closes and discards the previous one first, whatever its state (connecting,
//   reconnecting by itself, open): none of its callbacks runs afterwards.
// - States: Open when a connection is made, Connect on its connect event, Running on any message;
//   the disconnect and error events set Disconnect and Error and disconnect the socket, which
//   ends the client's own reconnection: the watchdog then opens a new connection.
// - Every connect sends SIGNUP. The sign-up guard (`singUpRetryTime` of game time after a
//   sign-up) acts only until the first SIGNUP or ALERT_POPUP answer of the scene, then
//   `ReconnectionOnSlowInternet` (the socket closed, the module reset, a new attempt).
// - Requests ask for no acknowledgement and are never queued; a request without a connection is
//   dropped. Every request but HEART_BEATS is logged (the log layer hides the token).
// - The background (ignored while the tutorial is due) closes the socket and resets the module;
//   the return opens a new connection, whose sign-up brings the table back.

#include <string>
#include <string_view>

#include "solitaire_scene_settings.h"
#include "solitaire_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/connection_state.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/gamenet/reconnect_watchdog.h"
#include "tolvi/json/enum_names.h"

namespace Solitaire {

class SolitaireSocketConnection
    : public tolvi::core::SingleComponent<SolitaireSocketConnection,
                                          tolvi::core::InstancePolicy::FirstWinsRemoveComponent> {
 public:
  enum class SocketState { None = 0, Open = 1, Connect = 2, Running = 3, Error = 4, Disconnect = 5, Connecting = 6 };

  SolitaireSocketConnection();

  static SolitaireSocketConnection* instance() { return current(); }

  static tolvi::gamenet::ConnectionSettings SetSocketOption();

  tolvi::gamenet::GameConnection socketManager;
  bool isGameRunOnSDK = true;
  int firstCheckConnectionDelay = 3;  // seconds, game time
  float singUpRetryTime = 1.5f;       // seconds, game time
  SocketState socketState = SocketState::None;
  bool isFirstBackground = false;
  bool isFTUEEnd = true;
  bool isSignupReceived = false;
  tolvi::gamenet::ReconnectWatchdog checkSocketRoutine{tolvi::core::Engine::current()};

  SolitaireTable* table = &SolitaireTable::none();

  void StartConnection();
  // The tutorial has ended: the flag is set for the rest of the run and an attempt made at once.
  void EndTutorial();
  void SocketConnectionStart(std::string socketURL);
  void ConnectionSignUp();
  void CheckSignupAckReceivedOrNot();
  // False when nothing was sent (no connection).
  bool DataSentToSocket(std::string_view json, std::string_view eventName);
  void ForceFullyDissConnectSocket();
  void ReconnectionOnSlowInternet();
  void ResetAllGameDataCloseSocket();
  void OnlyResetGame();
  void CheckSocketConnectedAllTime();
  void GetSocketResponse(std::string_view packet);
  // The handshake object of the moment (none in developer mode without a token).
  std::optional<nlohmann::json> handshake() const;

 protected:
  void onWake() override;
  void onStart() override;
  void onPause(bool paused) override;
  void onDestroy() override;

 private:
  static std::vector<std::string> RegisterCustomEvents();
  void SocketConnected();
  void SocketDisConnected();
  void SocketError(const std::string& er);
  void OnEvent(const tolvi::socketio::Event& event);
  void WatchdogTick();
  // The URL of the configuration, or none (logged, the popup shown) when its port is no number.
  std::optional<std::string> serverUrl();

  bool portFaultShown_ = false;
};

constexpr tolvi::json::EnumName<SolitaireSocketConnection::SocketState> kSocketStateNames[] = {
    {"None", SolitaireSocketConnection::SocketState::None},
    {"Open", SolitaireSocketConnection::SocketState::Open},
    {"Connect", SolitaireSocketConnection::SocketState::Connect},
    {"Running", SolitaireSocketConnection::SocketState::Running},
    {"Error", SolitaireSocketConnection::SocketState::Error},
    {"Disconnect", SolitaireSocketConnection::SocketState::Disconnect},
    {"Connecting", SolitaireSocketConnection::SocketState::Connecting},
};
constexpr std::span<const tolvi::json::EnumName<SolitaireSocketConnection::SocketState>> enumNames(
    SolitaireSocketConnection::SocketState) {
  return kSocketStateNames;
}

using SocketState = SolitaireSocketConnection::SocketState;

}  // namespace Solitaire
