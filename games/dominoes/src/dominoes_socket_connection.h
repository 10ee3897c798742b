#pragma once
// Dominoes's game connection: the one Socket.IO connection for the whole run (it survives scene
// reloads). It waits until the device reports a network, builds the address, listens on every
// `DominoesEvents` name, hands each message's JSON text to the event receiver, signs up on every
// connect, sends every request, and closes for the background and opens again on return.
//
// Rules:
// - Address: in host mode `socketDetails.hostURL`, then ":" and the port when its text is a
//   decimal integer other than 0; "/socket.io/" is appended once unless the address holds
//   "socket.io" already (the completed address is kept, so it is never appended twice).
// - WebSocket; the client's own reconnection on (unlimited, 1000 ms growing to 5000 ms, 0.5);
//   connect timeout `SocketTimeout` s, or 20 s when that is 0 or less. The handshake auth object
//   is {"token": accessToken} read at every handshake; in developer mode the three-digit text.
// - Inbound: every event's one argument is an object whose "data" is a text holding the message;
//   anything else is logged and dropped. Every message sets `Running`.
// - Every connect (the client's own reconnections too): the no-internet panel hidden, the
//   heartbeat started, SIGNUP sent with an acknowledgement and `fromBack` = `isApplicationPaused`
//   (then false). A sign-up not answered within `signUpAnswerSeconds` of real time closes the
//   connection and starts it again, so a lost answer never strands a screen.
// - Other requests go without acknowledgement; every request but HEART_BEAT is logged (the log
//   layer hides the access token).
// - `ForceSocketClose` (background, heartbeat limits, lost network): `isApplicationPaused` set,
//   the socket closed, heartbeat and poll stopped, popups closed; on "GameBoard" the scene
//   "Dominoes" is reloaded, shows "GameBoard" and, a frame later, the rejoin loading panel.
// - A new connection closes the previous manager whatever its state; nothing of it runs again.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dominoes_events.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/connection_state.h"
#include "tolvi/gamenet/game_connection.h"

namespace Dominoes {

using DominoesSocketState = tolvi::gamenet::ConnectionState;

class DominoesSocketConnection
    : public tolvi::core::SingleComponent<DominoesSocketConnection, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  using AckHandler = std::function<void(const std::string& answer)>;

  static DominoesSocketConnection* instance() { return current(); }

  bool isGameRunOnSDK = true;
  tolvi::core::RoutineHandle socket;
  std::string SocketUrl;
  DominoesSocketState socketState = DominoesSocketState::None;
  int socketTimeout = 20;
  bool isApplicationPaused = false;
  int SocketTimeout = 0;
  tolvi::core::RoutineHandle reconnectionCorotine;
  // Real seconds a sign-up waits for its answer before the connection is started again.
  double signUpAnswerSeconds = 5;
  // Reachability poll period, real seconds.
  double pollSeconds = 0.1;

  void StartSocketConnection();
  void SocketConnectionStart(const std::string& address);
  static tolvi::gamenet::ConnectionSettings SetSocketOption(int socketTimeoutSeconds);
  static tolvi::gamenet::RequestRules RequestRules();
  void SendEventData(const std::string& text, DominoesEvents event);
  void SendDataACK(const std::string& text, DominoesEvents event, AckHandler callback);
  // The sign-up of a connect or of play again, guarded by its answer time.
  void SendSignUp(bool fromBack);
  void signupResponse(const std::string& answer);
  void ForceSocketClose();
  void ShowNoInternetPopup();
  static bool IsInternetConnection();

  // The current connection, or null before the first start.
  tolvi::gamenet::GameConnection* manager() { return socketManager_.get(); }
  bool signUpPending() const { return static_cast<bool>(signUpGuard_); }

 protected:
  void onWake() override;
  void onStart() override;
  void onPause(bool paused) override;
  void onDestroy() override;

 private:
  tolvi::core::Routine CheckHTTPCall();
  tolvi::core::Routine ReconnectionCall();
  tolvi::core::Routine signUpAnswerWait();
  void RegisterCustomEvents();
  void OnSocketConnected();
  void OnSocketDisconnected(const std::string& reason);
  void OnError(const tolvi::socketio::ConnectError& error);
  void onEvent(const tolvi::socketio::Event& event);

  std::unique_ptr<tolvi::gamenet::GameConnection> socketManager_;
  tolvi::core::RoutineHandle signUpGuard_;
};

}  // namespace Dominoes
