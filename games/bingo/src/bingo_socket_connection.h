#pragma once
// The game connection: the module's one Socket.IO connection. It builds the server URL when the
// scene starts, waits for a network (the watchdog, every 2 s from the start), opens the
// connection, listens on every event name of the wire, signs up on every connect and guards the
// sign-up, closes in the background and starts over on the return, and reopens when the
// heartbeat says the link is too slow. Every message goes to the event receiver.
//
// Rules:
// - URL: host mode `socketDetails.hostURL`, ":" and the port when it is a non-zero integer;
//   developer mode the first `allSocketURl` entry followed by "socket.io/" (no separator) unless
//   it names that path already. A URL without "socket.io" gets "/socket.io/" when a connection
//   opens.
// - The component starts in DISCONNECT, the only state from which the watchdog opens a
//   connection; the watchdog stops itself to open one, and restarts on the no-internet path.
// - WebSocket, the client's own reconnection on (unlimited, 1000 to 5000 ms, 0.5), connect
//   timeout 10000 ms; handshake auth {"token"} read at every handshake, host mode only.
// - Connect: CONNECTED, the no-internet popup closed, one sign-up with its 4-s guard, the
//   heartbeat started. Error: ERROR only. Disconnect: the heartbeat stopped, DISCONNECT. After
//   every message: RUNNING.
// - The guard re-sends the sign-up every 4 s until the answer or a server popup. From the sixth
//   expiry since the last answer it closes the connection and runs one watchdog step instead; the
//   new connection's connect event signs up again. A connection still opening (no connect, error
//   or disconnect since it was opened) is left to open, and no sign-up goes out on a closed
//   socket. One guard is pending at a time.
// - `ReconnectOnSlowInternet` reopens when CONNECTED or a network is reported; otherwise it
//   restarts the 2-s watchdog, which reopens once the network is back.
// - Background: the connection is closed; the return resets the table, then one watchdog step.
// - Requests are logged with the time; the sign-up without its "acessToken" value, and the log
//   layer redacts the token everywhere.

#include <string>
#include <string_view>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/gamenet/reconnect_watchdog.h"
#include "tolvi/json/enum_names.h"

namespace Bingo {

class Bingo_InternetHandler;

enum class SocketConnectionState { NONE, RUNNING, CONNECTED, DISCONNECT, ERROR, REQUEST, RESPONSE };
inline constexpr tolvi::json::EnumName<SocketConnectionState> kSocketConnectionStateNames[] = {
    {"NONE", SocketConnectionState::NONE},         {"RUNNING", SocketConnectionState::RUNNING},
    {"CONNECTED", SocketConnectionState::CONNECTED}, {"DISCONNECT", SocketConnectionState::DISCONNECT},
    {"ERROR", SocketConnectionState::ERROR},       {"REQUEST", SocketConnectionState::REQUEST},
    {"RESPONSE", SocketConnectionState::RESPONSE}};
constexpr std::span<const tolvi::json::EnumName<SocketConnectionState>> enumNames(SocketConnectionState) {
  return kSocketConnectionStateNames;
}

enum class ServerType { Dev, Local, Live, Stagging };
inline constexpr tolvi::json::EnumName<ServerType> kServerTypeNames[] = {
    {"Dev", ServerType::Dev}, {"Local", ServerType::Local}, {"Live", ServerType::Live}, {"Stagging", ServerType::Stagging}};
constexpr std::span<const tolvi::json::EnumName<ServerType>> enumNames(ServerType) { return kServerTypeNames; }

class SocketConnection : public tolvi::core::SingleComponent<SocketConnection, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr double kWatchdogPeriod = 2;
  static constexpr double kSignUpGuard = 4;
  static constexpr int kGuardExpiriesToReopen = 6;
  static constexpr int kConnectTimeoutMs = 10000;

  SocketConnection();

  static SocketConnection* Instance() { return current(); }

  tolvi::gamenet::GameConnection socketManager;
  tolvi::gamenet::ReconnectWatchdog watchdog{tolvi::core::Engine::current()};
  Bingo_InternetHandler* bingo_InternetHandler = nullptr;
  std::string socketUrl;
  std::vector<std::string> allSocketURl;
  ServerType serverType = ServerType::Dev;
  SocketConnectionState socketState = SocketConnectionState::DISCONNECT;
  bool isFirstPlay = false;
  bool isGameRunOnSDK = true;
  int signUpRetryCounter = 0;
  bool isSignRequested = false;

  // False when nothing was sent (no connection, or the socket is down); `shown` replaces the text
  // in the log when given.
  bool SendDataToSocket(std::string_view eventname, std::string_view jsonString, std::string_view shown = {});
  void SignUpCheck();
  void CancelSignUp();
  void CheakSignUp();
  void ForceFullyCloseSocket();
  void ReconnectOnSlowInternet();
  void InternetAvilaibility();
  void SocketConnectionStart(const std::string& socketURL);
  void SocketResponse(std::string_view jsonString);
  // Starts (or restarts) the watchdog: a step at once, then one every 2 s.
  void StartWatchdog();
  bool networkAvailable() const;

 protected:
  void onWake() override;
  void onStart() override;
  void onPause(bool paused) override;

 private:
  void SocketConnected();
  void SocketError(const std::string& error);
  void SocketDisConnect(const std::string& reason);
  void reopen();

  // A connection was opened and has had neither its connect nor an error or disconnect yet.
  bool opening_ = false;
};

}  // namespace Bingo
