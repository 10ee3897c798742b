#pragma once
// Call Break's game connection: the one Socket.IO connection to the game server. It builds the
// URL from the host configuration, opens the connection, listens for every event of the
// protocol, signs the player up when the connection opens and guards the sign-up, sends every
// request, keeps the connection state, runs the reconnect watchdog, and closes the connection when
// the app goes to the background and opens a new one on return.
//
// Rules:
// - The connection is the game kit's (platform/gamenet) with Call Break's settings
//   (callbreak_connection_recipe.h): URL `socketDetails.hostURL`, then ":" and `portNumber` when
//   that text is a non-zero 32-bit integer, then "/socket.io/". WebSocket only; the client
//   reconnects by itself (unlimited attempts, 1000 ms growing to 5000 ms, randomization 0.5);
//   connect timeout 20000 ms. The handshake auth object {"token": accessToken} is read from the
//   configuration at every handshake.
// - Every request is a volatile emit with one JSON text argument and asks for an
//   acknowledgement: while the transport is not connected it is dropped, never kept.
// - A new connection always closes the previous manager first: its socket is disconnected (the
//   disconnect handler runs then, before the new manager exists), the manager is closed and
//   dropped, and none of its handlers or acknowledgements run afterwards.
// - A sign-up answer with success false shows the "Retry" popup and stops every turn timer,
//   whatever its error code; the code is logged.
// - The sign-up guard and the watchdog count game time; the watchdog (the kit's reconnect
//   watchdog, tolvi/gamenet/reconnect_watchdog.h) waits `firstCheckConnectionDelay`, then checks
//   every second and opens a new connection while the state is `Disconnect` or `Error`. The sixth
//   error event in a row stops it and shows the "SocketError" popup, and every later one shows
//   the popup again; the heartbeat monitor stops with it (its counts cleared), so nothing
//   reconnects by itself behind the popup.
// - The access token is never logged (the log layer redacts it wherever it appears).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "callbreak_custom_error.h"
#include "callbreak_custom_events.h"
#include "callbreak_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/connection_state.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/gamenet/reconnect_watchdog.h"
#include "tolvi/shell/sdk_config.h"
#include "tolvi/socketio/manager.h"

namespace CallBreak_Socketmanager {

// The common list of connection states.
using SocketState = tolvi::gamenet::ConnectionState;
inline std::string_view socketStateName(SocketState state) { return tolvi::gamenet::stateName(state); }

class CallBreak_SocketConnection
    : public tolvi::core::SingleComponent<CallBreak_SocketConnection, tolvi::core::InstancePolicy::SetIfEmpty> {
  // The kit's connection: owns the manager (declared first: `manager` refers into it).
  tolvi::gamenet::GameConnection link_;

 public:
  using AckHandler = std::function<void(const std::string& ackText)>;

  CallBreak_SocketConnection();

  static CallBreak_SocketConnection* intance() { return current(); }

  // The current manager; replaced only by `SocketConnectionStart`.
  const std::unique_ptr<tolvi::socketio::Manager>& manager = link_.manager();
  SocketState socketState = SocketState::None;
  bool isFirstBackground = false;
  bool isSignupRecived = false;
  // The running watchdog; its error count is `socketErrorCounter`.
  tolvi::gamenet::ReconnectWatchdog checkSocketCorotine{tolvi::core::Engine::current()};
  int& socketErrorCounter = checkSocketCorotine.errors;
  // Connects so far (each new connection and each reconnect of the client counts one); tells
  // whether something that came over a connection came over the current one.
  int connectCount = 0;
  int firstCheckConnectionDelay = 3;  // seconds, game time
  float singUpRetryTime = 1.5f;       // seconds, game time

  MarloGamesCallBreak::CallBreak_Table* table = &MarloGamesCallBreak::CallBreak_Table::none();

  // Where every message text goes: the scene's event receiver, which the network attaches (until
  // then a message is dropped).
  class Receiver {
   public:
    virtual ~Receiver() = default;
    virtual void ReceiveDataFromServerEnd(std::string_view) {}
  };
  Receiver* receiver = &noReceiver;

  // The URL rule above, without the "/socket.io/" path.
  static std::string connectionUrl(const TolviSDK::SocketDetails& socket);

  void StartConnection();
  void SocketConnectionStart(std::string socketURL);
  // `jsonData` is a request of CallBreak_SocketEventManager; `onComplete` gets the
  // acknowledgement's first argument as text.
  void SendData(std::string_view jsonData, AckHandler onComplete, CallBreak_CustomEvents eventName);
  void ConnectionSignUp();
  void CheckSignupAckRecivedOrNot();
  void ReconnectOnSlowInternet();
  void ForcefullyCloseSocket();
  void ResetAllGameDataCloseSocket();
  void OnlyResetGame();
  void CheckSocketConnectedAlltime();
  void SignUpAcknowledgement(const std::string& ackData);
  void HelpAcknowledgement(const std::string& ackData);
  void HeartBeatAcknowledgement(const std::string& ackData);
  // The listener of every protocol event name: the first argument's "data" is the message, which
  // goes to the event receiver; an event without it is ignored.
  void OnProtocolEvent(const tolvi::socketio::Event& event);

 protected:
  void onWake() override;
  void onStart() override;
  void onPause(bool paused) override;
  void onDestroy() override;

 private:
  void SocketConnected();
  void SocketError(const CallBreakCustomError& error);
  void SocketDisconnect();
  void onHeartBeatEvent();
  // The sixth connect error in a row: the watchdog has stopped.
  void SocketErrorLimit();

  // Reads the message out of a protocol event's argument.
  tolvi::gamenet::Envelope envelope_;
  static inline Receiver noReceiver;
};

}  // namespace CallBreak_Socketmanager

namespace MarloGamesCallBreak {
using CallBreak_Socketmanager::socketStateName;
}  // namespace MarloGamesCallBreak
