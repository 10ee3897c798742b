#pragma once
// The game connection: the one Socket.IO connection to the Tambola server. It chooses the URL
// (host mode: the configuration's address; developer mode: `allsocketURL[serverType]`), watches
// the device's network every 2 s and reopens the connection when it is down, signs the player up
// on every connect event, sends every request, and closes the connection in the background.
// Every message goes unchanged to the event receiver.
//
// Rules:
// - Host mode URL: `socketDetails.hostURL`, then ":" and `portNumber` when that is a non-zero
//   integer. A port text that is no decimal integer from 0 to 65535 is logged and shows the
//   error popup, whose button ends the run; nothing connects then. An empty port text is no
//   port. Developer mode: the list entry; a missing one is handled the same way.
// - The watchdog (the kit's reconnect watchdog, game time) ticks at once and every 2 s. With a
//   network it hides the no-internet popup and, in NONE, DISCONNECT or ERROR, shows "Loading...",
//   appends "/socket.io/" to `socketURL` unless it holds "socket.io", and opens a new connection.
//   Without one it shows the no-internet popup and disconnects the socket.
// - A new connection closes the previous manager completely first, also while that one is
//   reconnecting by itself: none of its callbacks runs afterwards (the kit's GameConnection).
// - WebSocket, the client's own reconnection on (unlimited, 1000 to 5000 ms, 0.5), connect
//   timeout 10000 ms. Handshake auth {"token": accessToken} in host mode, read at every
//   handshake; none in developer mode.
// - Connect event: CONNECTED, loading hidden, heartbeat restarted, one "SIGN_UP". Error event:
//   ERROR. Disconnect event: DISCONNECT, and the heartbeat ends at its next step.
// - Background: nothing while the game state is FTUE; otherwise the watchdog stops and the
//   socket is closed; the return starts over with `SocketInitiate`.
// - A request while the socket is down is lost (logged). Every request but "HB" is logged; the
//   token never (the log layer redacts it).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/gamenet/reconnect_watchdog.h"
#include "tolvi/json/enum_names.h"

namespace Tambola {

enum class ServerType { Local = 0, Dev = 1, Stagging = 2, Live = 3 };
inline constexpr tolvi::json::EnumName<ServerType> kServerTypeNames[] = {
    {"Local", ServerType::Local}, {"Dev", ServerType::Dev}, {"Stagging", ServerType::Stagging}, {"Live", ServerType::Live}};
constexpr std::span<const tolvi::json::EnumName<ServerType>> enumNames(ServerType) { return kServerTypeNames; }

enum class SocketConnectionState { NONE = 0, RUNNING = 1, CONNECTED = 2, DISCONNECT = 3, CONNECTING = 4, ERROR = 5 };
inline constexpr tolvi::json::EnumName<SocketConnectionState> kSocketConnectionStateNames[] = {
    {"NONE", SocketConnectionState::NONE},         {"RUNNING", SocketConnectionState::RUNNING},
    {"CONNECTED", SocketConnectionState::CONNECTED}, {"DISCONNECT", SocketConnectionState::DISCONNECT},
    {"CONNECTING", SocketConnectionState::CONNECTING}, {"ERROR", SocketConnectionState::ERROR}};
constexpr std::span<const tolvi::json::EnumName<SocketConnectionState>> enumNames(SocketConnectionState) {
  return kSocketConnectionStateNames;
}

class Socket_Connection : public tolvi::core::SingleComponent<Socket_Connection, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr const char* kLoading = "Loading...";
  static constexpr double kWatchdogPeriod = 2;
  static constexpr int kConnectTimeoutMs = 10000;

  Socket_Connection();

  static Socket_Connection* instance() { return current(); }

  std::string socketURL;
  bool isGameRunOnSDK = true;
  ServerType serverType = ServerType::Local;
  SocketConnectionState socketState = SocketConnectionState::NONE;
  std::vector<std::string> allsocketURL;
  tolvi::gamenet::GameConnection link;
  tolvi::gamenet::ReconnectWatchdog watchdog{tolvi::core::Engine::current()};
  // Connect events so far (each new connection and each reconnect of the client counts one).
  int connectCount = 0;
  // The address of the configuration cannot be used; nothing connects.
  bool addressRefused = false;

  void SocketInitiate();
  void SocketConnectionStart(const std::string& url);
  // False when the request was lost (no connection, or the socket is down).
  bool SendDataToSocket(std::string_view eventName, std::string_view data);
  void SendSignUp();
  void ForcefullyCloseSocket();
  bool networkAvailable() const;

 protected:
  void onWake() override;
  void onStart() override;
  void onPause(bool paused) override;

 private:
  // The first URL of a run; none (the popup shown) when the address cannot be used.
  std::optional<std::string> chooseUrl();
  void reconnect();
  void SocketConnected();
  void SocketError(const std::string& message);
  void SocketDisconnected(const std::string& reason);
  void setState(SocketConnectionState state);
};

}  // namespace Tambola
