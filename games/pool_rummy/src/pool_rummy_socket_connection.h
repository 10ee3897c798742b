#pragma once
// Pool Rummy's game connection: the one Socket.IO connection to the game server. It builds the
// server address once at scene start, opens a connection at every attempt, listens on every event
// of `PoolRummyCustomEvents` and hands each message to the event receiver, signs up on the
// connect event with a guard, sends every request, runs the reconnect watchdog, and closes the
// connection for the background.
//
// Rules:
// - URL: `socketDetails.hostURL`, then ":" and `portNumber` when that text is a non-zero 32-bit
//   integer; no path (the client's default "/socket.io/"). A port that is no decimal integer is
//   logged and shows the socket-error popup; nothing connects. WebSocket; the client's own
//   reconnection on (unlimited, 1000 ms growing to 5000 ms, randomization 0.5); connect timeout
//   20000 ms; auth {"token": accessToken, "userId": the lobby id}, read at every handshake.
// - `CheckConnection` is the entry of every attempt and the watchdog's tick (every 4 s of game
//   time from 1 s after each connect, and from each return from the background): without network
//   the no-internet panel; with the tutorial due the tutorial; otherwise from None, Error or
//   Disconnect the busy "PLEASE WAIT..." and the rebuild through the reset hub (the game
//   manager's reset opens the new connection). In Connect and Running nothing happens.
// - `IsSocketconnected` every 4 s while an attempt is pending: it disconnects and tries again;
//   past the third attempt the popup "Your internet connection is poor.\n exit and try again !".
// - A connect in Connect or Running sends no second sign-up. Every guarded sign-up is checked
//   `signUpRetryTime` later: no handled "SIGN_UP" or "SHOW_POP" disconnects and tries again,
//   the third gives up with "There is some issue \n from server side \n try after some time!".
//   So do six error events without a connect in between; below six an error retries after 1 s.
// - Only SIGN_UP and SWITCH_TABLE ask for an acknowledgement. Every request but the heartbeat is
//   logged (the log layer hides the token), every message but a heartbeat reply too.
// - The background always closes the connection; the return rebuilds it unless the loading
//   screen is up.

#include <functional>
#include <string>
#include <string_view>

#include "pool_rummy_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/gamenet/reconnect_watchdog.h"
#include "tolvi/json/enum_names.h"

namespace PoolRummy {

enum class SocketState { None = 0, Connect = 1, Running = 2, Error = 3, Disconnect = 4, Connecting = 5 };

using SocketStateName = tolvi::json::EnumName<SocketState>;
inline constexpr std::array<SocketStateName, 6> kSocketStateNames = {{{"None", SocketState::None},
                                                                       {"Connect", SocketState::Connect},
                                                                       {"Running", SocketState::Running},
                                                                       {"Error", SocketState::Error},
                                                                       {"Disconnect", SocketState::Disconnect},
                                                                       {"Connecting", SocketState::Connecting}}};
constexpr std::span<const SocketStateName> enumNames(SocketState) { return kSocketStateNames; }

class PoolRummy_SocketConnection
    : public tolvi::core::SingleComponent<PoolRummy_SocketConnection, tolvi::core::InstancePolicy::LastWins> {
 public:
  using AckHandler = std::function<void(const std::string& ackText)>;

  static constexpr const char* kSocketErrorText = "There is some issue \n from server side \n try after some time!";
  static constexpr const char* kPoorInternetText = "Your internet connection is poor.\n exit and try again !";

  PoolRummy_SocketConnection();

  static PoolRummy_SocketConnection* instance() { return current(); }
  static tolvi::gamenet::ConnectionSettings ConnectionOptions();
  static tolvi::gamenet::RequestRules RequestRules();

  tolvi::gamenet::GameConnection Manager{ConnectionOptions(), tolvi::gamenet::Framing::perName(eventNames()),
                                         RequestRules()};
  SocketState socketState = SocketState::None;
  std::string hostURL;
  bool isFTUEStart = false;
  bool needToShowFTUE = false;
  bool gameRunOnSDK = true;
  float signUpRetryTime = 3;
  // The repeating `CheckConnection`.
  tolvi::gamenet::ReconnectWatchdog checkConnectionRepeat{tolvi::core::Engine::current()};
  int socketErrorCount = 0;
  int signUpSentCount = 0;
  bool isSignupRecived = false;

  PoolRummyTable* table = &PoolRummyTable::none();

  void CheckConnection();
  void SocketConnectionStart(const std::string& socketUrl);
  void SendDataToServer(std::string_view eventName, std::string_view jsonData);
  void SendAckEventData(std::string_view eventName, std::string_view json, AckHandler callback);
  void SendSignUpData();
  void TestSighUp(const std::string& json);
  void ConnectingMsg(bool isShowText);
  void ForceSocketClose();
  // The socket disconnected without a state change (the heartbeat's limit, the guard).
  void DisconnectSocket();
  void StopInvoke();
  void SocketDestroy();
  void CheckForSignupRecived();
  void IsSocketconnected();

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;
  void onStart() override;
  void onPause(bool paused) override;
  void onDestroy() override;

 private:
  static std::vector<std::string> eventNames();
  void OnConnectedToServer();
  void OnDisConnectedToServer(const std::string& reason);
  void OnScoketError(const std::string& message);
  void OnEvent(const tolvi::socketio::Event& event);
  void StartCheckConnection(double firstDelay);
  void GiveUp(const char* text);
  bool urlReady_ = false;
};

}  // namespace PoolRummy
