#pragma once
// Chess's game connection: the one Socket.IO connection to the game server. It decides when to
// connect (the device reports a network and the tutorial is over), opens the connection to the
// address of the shell's configuration, listens on every event of `CustomEvents` and hands each
// message text to the event receiver, signs up on every connect with a guard, sends every
// request, keeps the connection state, runs the reconnect watchdog, and closes the connection for
// the background and opens a new one on return.
//
// Rules:
// - Attempts: `StartConnection` at once and every 2 s of game time until an attempt opens a
//   connection. An attempt without network opens the no-internet popup; while the tutorial is due
//   it shows the tutorial instead of connecting. Every attempt restarts the watchdog.
// - URL: `socketDetails.hostURL`, then ":" and `portNumber` when that text is a non-zero 32-bit
//   integer, then "/socket.io/", in host mode and developer mode alike. WebSocket; the client's
//   own reconnection on (unlimited, 1000 ms growing to 5000 ms, randomization 0.5); connect
//   timeout 20000 ms; the handshake auth object {"token": accessToken} is read from the
//   configuration at every handshake.
// - An attempt while the state is `Open` does nothing; in any other state (`Running` included)
//   it replaces the connection. Only the server's "HEART_BEAT" event sets `Running`.
// - Every request asks for an acknowledgement. Only the heartbeat is volatile (dropped when the
//   transport cannot take it); game requests are ordinary emits. Requests other than "HB" are
//   logged; the log layer hides the token wherever it appears.
// - Every sign-up is guarded: it clears `isSignupReceived`, and when no "SIGN_UP" or
//   "SHOW_POPUP" message comes within `singUpRetryTime` of game time, the table is reset, the
//   connection closed and a new attempt made at once.
// - The watchdog (the kit's reconnect watchdog) waits `firstCheckConnectionDelay` of game time,
//   then looks every second and opens a new connection from `Disconnect` or `Error`, unless the
//   no-internet popup is open (then a network that is back makes its OK button usable). From the
//   sixth client error in a row it looks every 5 s instead, until a connect.
// - The background (ignored while the tutorial is due) trims the picture caches, resets the table
//   and closes the connection; the return opens a new one, whose sign-up brings the snapshot.

#include <functional>
#include <string>
#include <string_view>

#include "chess_scene_settings.h"
#include "chess_socket_error.h"
#include "chess_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/connection_state.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/gamenet/reconnect_watchdog.h"

namespace Quick_Classic {

using SocketState = tolvi::gamenet::ConnectionState;

class SocketConnection
    : public tolvi::core::SingleComponent<SocketConnection, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  using AckHandler = std::function<void(const std::string& ackText)>;

  // The watchdog's rhythm after the sixth error in a row.
  static constexpr double kSlowAttemptSeconds = 5;
  static constexpr int kErrorsBeforeSlowAttempts = 6;

  SocketConnection();

  static SocketConnection* instance() { return current(); }

  static tolvi::gamenet::ConnectionSettings OverridedSocketOptions();
  static tolvi::gamenet::RequestRules RequestRules();

  tolvi::gamenet::GameConnection manager{OverridedSocketOptions(), tolvi::gamenet::Framing::perName(eventNames()),
                                         RequestRules()};
  SocketState socketState = SocketState::None;
  bool isFirstBackground = false;
  bool isSignupReceived = false;
  tolvi::gamenet::ReconnectWatchdog checkSocketRoutine{tolvi::core::Engine::current()};
  int& socketErrorCounter = checkSocketRoutine.errors;
  int firstCheckConnectionDelay = 3;  // seconds, game time
  float singUpRetryTime = 1.5f;       // seconds, game time
  bool IsFtueFinished = true;
  bool isGameRunOnSDK = true;
  DeveloperSignUp developerSignUp;

  ChessTable* table = &ChessTable::none();

  void StartConnection();
  // `socketURL` is the base address; the path is added here.
  void SocketConnectionStart(std::string socketURL);
  void SocketResponse(std::string_view jsonData);
  void ConnectionSignUp();
  void SignUpExpectAcknowledgement(const std::string& expectAcknowledgement);
  void CheckSignupAckReceivedOrNot();
  // False when nothing was sent (no connection, or the client refused the packet).
  bool SendToSocket(std::string_view eventName, std::string_view json, AckHandler callback);
  // The same with an acknowledgement that is only logged.
  bool SendToSocket(std::string_view eventName, std::string_view json);
  void ForcefullyCloseSocket();
  void ResetAllGameDataCloseSocket();
  void OnlyResetGame();
  void ReconnectOnSlowInternet();
  void CheckSocketConnectedAllTime();

 protected:
  void onWake() override;
  void onStart() override;
  void onPause(bool paused) override;
  void onDestroy() override;

 private:
  static std::vector<std::string> eventNames();
  void SocketConnected();
  void SocketDisconnect();
  void SocketError(const ChessSocketError& customError);
  void SocketHeartBeat();
  void OnEvent(const tolvi::socketio::Event& event);
  void WatchdogTick();
};

}  // namespace Quick_Classic
