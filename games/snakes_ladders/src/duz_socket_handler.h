#pragma once
// The game connection of Snakes and Ladders: the one Socket.IO connection, on the kit's
// single-channel framing (every request on "req", every message on "res"). It builds the server
// address, the options and the handshake auth object, keeps the connection state, and decides on
// each connect event whether the sign-up goes out.
//
// Rules:
// - URL: host mode `socketDetails.hostURL`, then ":" and `portNumber` when that text is a
//   non-zero 32-bit integer; developer mode the scene's `socketURL`. "/socket.io/" is appended
//   unless the URL already holds "socket.io", so a rebuilt connection does not append it twice.
// - WebSocket; the client reconnects by itself (2147483647 attempts, 1000 ms growing to 5000 ms,
//   randomization 0.5); connect timeout 10000 ms. Host mode: the auth object {"token"} is read from
//   the configuration at every handshake; developer mode: none.
// - Requests: {"en", "data"} as compact JSON text on "req", without acknowledgement. Every request
//   but HEART_BEAT is logged (the log layer hides the token).
// - A sign-up made while the socket is not connected (the tutorial's end, the player-count pick
//   before the first connect) is kept and goes out with the next connect, once; a sign-up the
//   connect event sends itself replaces it. Other requests made while disconnected are dropped.
// - `CreateSocket` always closes the previous manager first: its socket is disconnected (the
//   disconnect handler runs then), and none of its handlers run afterwards. `ConnectSocket`
//   while the manager is connected, connecting or waiting to reconnect does nothing.
// - Messages: a null argument is ignored; the text loses its outer double quotes and goes to the
//   event receiver.

#include <optional>
#include <string>
#include <string_view>

#include "duz_types.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/game_connection.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_SocketHandler
    : public tolvi::core::SingleComponent<DUZ_MARLO_TOLVI_SocketHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  DUZ_MARLO_TOLVI_SocketHandler();

  static DUZ_MARLO_TOLVI_SocketHandler* instance() { return current(); }

  SocketState socketState = SocketState::None;
  std::string socketURL;  // developer mode: set in the scene
  bool isFirstInteraction = false;
  tolvi::gamenet::GameConnection socketManager;

  // The recipe of the module's connection (also the kit's recipe test row).
  static tolvi::gamenet::ConnectionSettings connectionSettings();
  static tolvi::gamenet::EnvelopeSettings envelopeSettings();

  void HttpManagerSettings();
  void CreateSocket();
  void RegisterEvents();
  // The whole request envelope as JSON text, with its name.
  void SendEventData(std::string_view envelope, std::string_view eventName);
  void CloseSocketForceFully();
  void ConnectSocket();
  void CloseAndRemoveSocket();

  // The "res" listener.
  void OnResponse(const tolvi::socketio::Event& event);
  // One message text as it came over "res" (tests and benchmarks feed it straight).
  void ReceiveText(std::string_view text);

  bool pendingSignUp() const { return pendingSignUp_.has_value(); }

 protected:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void OnSocketConnect();
  void OnSocketDisconnect(const std::string& reason);
  void OnSocketError(const tolvi::socketio::ConnectError& error);
  void SignUpDecision();
  std::string ServerUrl() const;

  tolvi::gamenet::Envelope envelope_;
  std::optional<std::string> pendingSignUp_;
};

}  // namespace DUZ_MARLO_TOLVI
