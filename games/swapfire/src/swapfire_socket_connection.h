#pragma once
// The game connection: the module's one Socket.IO connection. It chooses the server URL when the
// scene starts, opens the connection (host mode at once, developer mode when the sign-up screen
// asks), listens on every event name, signs up on every connect and guards the sign-up, sends
// the requests, runs the reconnect watchdog and closes in the background.
//
// Rules:
// - Wake: the screen never sleeps, no running in the background, 60 fps.
// - URL: host mode `socketDetails.hostURL`, then ":" and the port when it is a non-zero integer;
//   developer mode `ALLServerURL[serverType]`. "/socket.io/" is appended at every attempt.
// - `StartConnection`: with a network the reset hub fires, a pending attempt is cancelled and
//   `SocketConnectionStart` runs; without one the no-internet path. Both restart the watchdog.
// - `SocketConnectionStart` is refused in Open and without a URL; otherwise the connecting
//   screen, the previous connection dropped, a new one (WebSocket, own reconnection on, 20000 ms,
//   auth {"token"} in host mode only, read at every handshake) and the heartbeat started.
// - Connect: popup closed, error count 0, Open, sign-up. Error: Error, forced close (Disconnect).
//   Disconnect: the socket disconnected; the watchdog opens the next connection.
// - Watchdog (game time): first after `firstCheckConnectionDelay`, then every 1 s, reconnecting
//   from Disconnect or Error. From the sixth error since the last connect it goes on every 5 s.
// - Sign-up guard: `singUpRetryTime` after a sign-up, unanswered, the sign-up goes again; after
//   the second unanswered send the connection is closed and opened afresh. The flag is set by
//   the SIGNUP and MOVE acknowledgements and by a SHOW_POPUP message.
// - Every request is volatile; SIGNUP, MOVE and HEART_BEAT ask an acknowledgement, whose text is
//   dispatched like a message. All but HEART_BEAT are logged; the sign-up without its token.
// - Background: closed and reset unless the winner screen shows.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "swapfire_custom_events.h"
#include "swapfire_message_records.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/connection_state.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/gamenet/reconnect_watchdog.h"

namespace Swapfire {

using SocketState = tolvi::gamenet::ConnectionState;

enum class ServerType { LocalBrelin = 0, Dev = 1, Staging = 2 };

class Swapfire_SocketConnection
    : public tolvi::core::SingleComponent<Swapfire_SocketConnection, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  using AckHandler = std::function<void(const std::string& answer)>;

  static constexpr int kConnectTimeoutMs = 20000;
  static constexpr int kErrorsBeforeSlowAttempts = 6;
  static constexpr double kSlowAttemptSeconds = 5;

  Swapfire_SocketConnection();

  static Swapfire_SocketConnection* intance() { return current(); }

  tolvi::gamenet::GameConnection socketManager;
  tolvi::gamenet::ReconnectWatchdog checkSocketCorotine{tolvi::core::Engine::current()};

  bool gameRunOnSDK = true;
  ServerType serverType = ServerType::LocalBrelin;
  std::vector<std::string> ALLServerURL;
  std::string hostURL;
  SocketState socketState = SocketState::None;
  static inline bool isSignupRecived = false;
  int signUpRequestCount = 0;
  double singUpRetryTime = 1.5;
  int& socketErrorCounter = checkSocketCorotine.errors;
  int firstCheckConnectionDelay = 3;
  tolvi::core::Ref<tolvi::core::Object> connectingCanvas;
  tolvi::core::Ref<tolvi::core::Object> noInternetPopup;

  void StartConnection();
  void SocketConnectionStart(const std::string& socketURL);
  void SendSignUpRequest();
  void CheckSignupAckRecivedOrNot();
  bool SendDataWithAck(std::string_view jsonData, AckHandler onComplete, Swapfire_CustomEvents eventName);
  bool SendDataWithOutAck(std::string_view jsonData, Swapfire_CustomEvents eventName);
  void ForcefullyCloseSocket();
  void OnlyResetGame();
  void ResetAllGameDataCloseSocket();
  void CheckSocketConnectedAlltime();
  void StopRoutines();
  void ReconnectOnSlowInternet();
  void ShowConnecting(bool shown);
  bool networkAvailable() const;

  // The client's event handlers (public for the tests that feed them).
  void SocketConnected();
  void SocketError(const CustomError& error);
  void SocketDisconnect();
  void SocketHeartBeat();

 protected:
  void onWake() override;
  void onStart() override;
  void onPause(bool paused) override;
  void onDestroy() override;

 private:
  bool send(std::string_view jsonData, Swapfire_CustomEvents eventName, AckHandler onComplete, bool ack);
  void onEvent(const tolvi::socketio::Event& event);
};

}  // namespace Swapfire
