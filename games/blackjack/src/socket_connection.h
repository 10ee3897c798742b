#pragma once
// Blackjack's game connection: the one Socket.IO connection to the game server. When the scene
// starts it decides whether the tutorial runs first, works out the server address and polls every
// 2 s (game time) for the network and whether the connection must be (re)opened; it signs the
// player up on every fresh connect, sends every request, and closes the connection when the app
// goes to the background and reopens it when the app returns. It holds no table state.
//
// Rules:
// - The connection is the game kit's (platform/gamenet) with Blackjack's settings
//   (connection_recipe.h). Host mode: `socketDetails.hostURL`, then ":" and `portNumber` when that
//   text is a non-zero 32-bit integer; a port text that is no decimal integer is logged and shown
//   as an error popup whose button ends the run, and nothing connects. Developer mode: entry
//   `serverType` of `allsocketURL` (an index outside the list is the same error). "/socket.io/"
//   is appended once, when the URL does not hold "socket.io", and kept.
// - The handshake auth object {"token": accessToken} is read from the configuration at every
//   handshake, in developer mode too.
// - The poll (the kit's reconnect watchdog, at once and then every 2 s of game time) hides the
//   `Internet` panel while there is a network and opens a new connection behind `Loading` from
//   `NONE`, `DISCONNECT` or `ERROR` while the tutorial flag is clear. Without a network it shows
//   `Internet`, the no-internet indicator and closes the socket.
// - A new connection always closes the previous one first, also one still connecting or
//   reconnecting by itself: none of its callbacks run afterwards.
// - Every close of the socket that this side asks for runs the disconnect handling (state
//   `DISCONNECT`, heartbeat halted, sign-up flag cleared), also for a socket that was not
//   connected yet, so the next connect signs up again.
// - A connect signs up only while `isSignupRecevied` is false: after the reset hub, the `Loading`
//   panel hidden and the heartbeat started.
// - Every request is a plain emit of one JSON text without an acknowledgement; without a
//   connection nothing is sent. Requests are logged, HEART_BEAT never, SIGNUP by its name only.
// - Developer mode with the tutorial flag set runs no tutorial, so the flag is cleared there.

#include <string>
#include <vector>

#include "tolvi/core/hub.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/connection_state.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/gamenet/reconnect_watchdog.h"
#include "tolvi/json/enum_names.h"

namespace Blackjack {

struct SignupResponseData;

enum class ServerType { Local = 0, Dev = 1, Stagging = 2, Live = 3 };

enum class SocketConnectionState { NONE = 0, RUNNING = 1, CONNECTING = 2, CONNECTED = 3, DISCONNECT = 4, ERROR = 5 };

inline constexpr tolvi::json::EnumName<SocketConnectionState> kSocketConnectionStateNames[] = {
    {"NONE", SocketConnectionState::NONE},         {"RUNNING", SocketConnectionState::RUNNING},
    {"CONNECTING", SocketConnectionState::CONNECTING}, {"CONNECTED", SocketConnectionState::CONNECTED},
    {"DISCONNECT", SocketConnectionState::DISCONNECT}, {"ERROR", SocketConnectionState::ERROR}};
constexpr std::span<const tolvi::json::EnumName<SocketConnectionState>> enumNames(SocketConnectionState) {
  return kSocketConnectionStateNames;
}

class SocketConnection
    : public tolvi::core::SingleComponent<SocketConnection, tolvi::core::InstancePolicy::LastWins> {
  // The kit's connection: owns the manager.
  tolvi::gamenet::GameConnection link_;

 public:
  static constexpr double kPollPeriod = 2;  // seconds of game time

  SocketConnection();

  static SocketConnection* instance() { return current(); }

  // The send entry point of the whole game: (event name, JSON text).
  static inline tolvi::core::Hub<const std::string&, const std::string&> SendDataToServer;
  static inline bool isSignupRecevied = false;
  static inline bool isFTUShowed = false;

  // Set in the scene.
  bool isGameRunOnSDK = true;
  ServerType serverType = ServerType::Local;
  std::vector<std::string> allsocketURL;

  std::string socketURL;
  SocketConnectionState socketState = SocketConnectionState::NONE;
  // The poll `Internetavailability`.
  tolvi::gamenet::ReconnectWatchdog poll{tolvi::core::Engine::current()};
  const std::unique_ptr<tolvi::socketio::Manager>& socketManager = link_.manager();

  void SocketInitiate();
  void Internetavailability();
  void SocketConnectionStart(const std::string& URL);
  void SendDataToSocket(const std::string& eventName, const std::string& data);
  void ForcefullyCloseSocket();
  // The sign-up answer (the event receiver hands it over).
  void SignupReceived(const SignupResponseData& data);
  // Every exit of the game.
  void ExitGame();

  bool connected() const { return link_.connected(); }
  // The listener of the 28 events: one Socket.IO event unwrapped and handed to the receiver.
  void OnProtocolEvent(const tolvi::socketio::Event& event);

 protected:
  void onWake() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onPause(bool paused) override;
  void onDestroy() override;

 private:
  void SocketConnected();
  void SocketError(const std::string& error);
  void SocketDisconnected();
  void OnNoNetwork();
  void OnNetwork();
  // The URL of the mode, or none (logged and shown) when it cannot be worked out.
  std::optional<std::string> ServerUrl();
  void ShowAddressError(const std::string& problem);
  void CloseSocket();

  tolvi::gamenet::Envelope envelope_;
};

}  // namespace Blackjack
