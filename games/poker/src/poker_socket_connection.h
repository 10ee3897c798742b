#pragma once
// Poker's game connection: the one Socket.IO connection to the game server.
//
// Rules:
// - URL: the configuration's host, then ":" and the port when it parses to a non-zero integer
//   (developer mode: `ALLServerURL[serverType]`), kept without path in `S3URL`; "/socket.io/" is
//   added unless the URL already holds "socket.io". WebSocket, the client's own reconnection on
//   (unlimited, 1000 to 5000 ms, randomization 0.5), connect timeout `SocketTimeout` seconds
//   (20000 ms when 0 or less). The handshake auth is read at every handshake: {"token"} in host
//   mode; in developer mode {"token": the developer token, "userId": the last sign-up's id}, and
//   none at all without a developer token.
// - A new connection closes the previous one first: none of its callbacks run afterwards.
// - Every request is one event with one JSON text, acknowledged and volatile; every request but
//   the heartbeat is logged (the log layer hides the token).
// - Connect: the watchdog at once and every 2 s (game time), the sign-up guard after
//   `NetworkPingTime` + 2 s (game time), state Open, `UID_Continue` signs up. One SIGNUP per
//   connect: the connect after a drop does not send a second one.
// - The sign-up acknowledgement: success (no "success", or true) resets the table and dispatches
//   SIGNUP and the table object; any refusal (any code, no "data", no JSON) shows the sign-up
//   error popup with the server's message or a fixed one, and logs the code.
// - Only a heartbeat reply sets Running. Background: forced close, the flags, the host's
//   foreground service started; return: that service stopped and a new connection.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "poker_custom_events.h"
#include "poker_request_queue.h"
#include "poker_table.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/device/foreground_service.h"
#include "tolvi/gamenet/connection_state.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/gamenet/reconnect_watchdog.h"
#include "tolvi/gamenet/signal_monitor.h"
#include "tolvi/socketio/args.h"

namespace Merge_Poker {

using SocketState = tolvi::gamenet::ConnectionState;

enum class ServerType { Live = 0, Dev = 1, Local = 2, Tolvi_Server = 3, LimitMode = 4 };

class Poker_SocketConnection
    : public tolvi::core::SingleComponent<Poker_SocketConnection, tolvi::core::InstancePolicy::LastWins> {
 public:
  using AckHandler = std::function<void(const std::string& ack)>;

  Poker_SocketConnection();

  static Poker_SocketConnection* instance() { return current(); }

  static tolvi::gamenet::ConnectionSettings SocketOptions(int socketTimeoutSeconds);
  static std::vector<std::string> eventNames();

  bool isGameRunOnSdk = true;
  std::unique_ptr<tolvi::gamenet::GameConnection> socket;
  ServerType serverType = ServerType::Live;
  std::vector<std::string> ALLServerURL;
  std::string developerToken;  // developer mode: the handshake's token; empty: no auth object
  std::string S3URL;
  SocketState socketState = SocketState::None;
  tolvi::core::RoutineHandle CloseAndReConnectCoroutine;
  static inline bool isPongReceived = false;
  float PING_INTERVAL = 1;
  tolvi::gamenet::SignalMonitor heartbeat{tolvi::core::Engine::current()};
  int& pingMissCounter = heartbeat.misses;
  int PING_MISSING_COUNTER = 5;
  RequestQueue _requestQueue;
  std::map<std::string, std::function<void()>, std::less<>> _onFailure;
  int requestRetryCount = 3;
  int requestRetryDelay = 2;
  bool isSignUpRetry = true;
  tolvi::gamenet::ReconnectWatchdog watchdog{tolvi::core::Engine::current()};
  // The host's service of the last trip to the background.
  std::unique_ptr<tolvi::device::ForegroundService> foregroundService;
  int signUpsSent = 0;

  PokerTable* table = &PokerTable::none();

  void SocketConnectionStart(std::string socketURL);
  void ConnectionSignUp();
  void SendData(const std::string& jsonData, AckHandler onComplete, Poker_CustomEvents eventName);
  void ForcefullyCloseSocket();
  void Connect();
  void CloseAndReConnectCheck();
  void CheckForSignUpAck();
  void Retry(const std::string& eventName, std::function<void()> onFailure);
  void SignUpAcknowledgement(const std::string& text);
  void HeartBeatAcknowledgement(const std::string& ackData);
  void SocketHeartBeat();
  void OnApplicationPause(bool paused);
  // The URL of the scene's start: the host mode's host and port, or the developer list's entry.
  std::string BuildUrl() const;

 protected:
  void onWake() override;
  void onStart() override;
  void onPause(bool paused) override;
  void onDestroy() override;

 private:
  void SocketConnected();
  void SocketDisconnect();
  void SocketError(const tolvi::socketio::ConnectError& error);
  void OnEvent(const tolvi::socketio::Event& event);
  void ReconnectStep();
  void HeartbeatLost();
  void SignUpRefused(const std::string& code, const std::string& message);
  tolvi::core::Routine RetryAfterDelay();
};

}  // namespace Merge_Poker
