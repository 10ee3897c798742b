#pragma once
// The Ludo game connection: the one Socket.IO connection (the recipe in ludo_connection_recipe.h),
// the connection state, the sign-up or rejoin on the server's CONNECTION_SUCCESS, the trips to the
// background and the loading text.
//
// Rules:
// - URL: developer mode `ALLServerURL[serverType]`; host mode `hostURL`, then ":" and `portNumber`
//   when that parses to a non-zero integer. A port text that does not parse, or a `serverType`
//   without an entry, fails the start: logged, and a popup whose button is the host quit.
// - Host mode with `IsFTUE` and a mode other than "CLASSIC": the tutorial, no connection.
// - Auth {"token"} read at every handshake in host mode; none in developer mode.
// - Every named message with an argument sets `Running` before its dispatch; the connect event
//   changes no state; error → `Error`; disconnect → `Disconnect` and `isDisconnected`.
// - Connect always closes the previous manager first (none of its callbacks run afterwards).
//   A connection still connecting (until its connect event, error or the 10-s timeout) is never
//   replaced by the watchdog.
// - The first CONNECTION_SUCCESS schedules SIGNUP `signupRetryStartInterval` later (not while the
//   sign-up popup shows); after a drop: RECONNECTION when a table id is held, SIGNUP when none,
//   nothing but hiding the reconnection panels while the tutorial panel (or, for SIGNUP, the
//   sign-up popup) shows. Then the heartbeat restarts.
// - Requests are volatile: made while the link cannot send, they are lost.

#include <string>
#include <string_view>
#include <vector>

#include "ludo_types.h"
#include "tolvi/core/object.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace LudoClassic {

class SocketConnection : public tolvi::core::SingleComponent<SocketConnection, tolvi::core::InstancePolicy::LastWins> {
 public:
  SocketConnection();

  static SocketConnection* instance() { return current(); }

  std::string socketUrl;
  ServerType serverType = ServerType::Live;
  std::vector<std::string> ALLServerURL;
  SocketState socketState = SocketState::None;
  bool isDisconnected = false;
  double signupRetryStartInterval = 2;
  bool isSignUpRepeatRunning = false;
  bool isAcknowledgementRecd = false;
  std::string startErrorMessage = "Something went wrong. Please try again.";
  tolvi::gamenet::GameConnection socketManager;

  tolvi::core::Object* noInternetPopUp = nullptr;
  tolvi::core::Object* FTUENoInterNetPopUp = nullptr;
  tolvi::core::Object* loadingText = nullptr;
  tolvi::ui::Text* typeText = nullptr;

  void CreateSocket();
  void SendDataToSocket(const std::string& jsonDataToString, tolvi::gamenet::GameConnection::AckHandler onComplete,
                        std::string_view eventName);
  void OnSocketConnected();
  void ResendSignUp();
  void CancelResendSignUp();
  bool IsInternetConnectedCheck() const;
  void FoceFullySocketDisconnet();
  void InterNetCheck();
  void ConnectingMsg();
  void OnClickConnect();
  void OpenLoadingScreenText() { ConnectingMsg(); }

  // The link is being opened: no connect event, error or time-out yet.
  bool connecting() const { return connecting_; }
  // One named event as the client delivers it (tests and benchmarks feed it straight).
  void OnMessage(const tolvi::socketio::Event& event);

 protected:
  void onWake() override;
  void onStart() override;
  void onDisable() override;
  void onDestroy() override;
  void onPause(bool paused) override;

 private:
  void SocketConnectionStart(const std::string& url);
  void OnConnect();
  void OnError(const tolvi::socketio::ConnectError& error);
  void OnDisconnect(const std::string& reason);
  std::string StartUrl() const;
  void StartFailed(const std::string& why);

  tolvi::gamenet::Envelope envelope_;
  tolvi::tween::TweenHandle loadingTween_;
  bool connecting_ = false;
};

}  // namespace LudoClassic
