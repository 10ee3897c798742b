#pragma once
// The table's game connection: its one Socket.IO connection, the request queue and the sign-up.
//
// Rules:
// - URL: host mode takes `socketDetails.hostURL`, then ":" and `portNumber` when that text is a
//   non-zero decimal integer; a port text that is no integer at all is logged and shows the error
//   popup, and no connection opens. Developer mode takes `serverURL[urlIndexOfDropdown]`.
//   "/socket.io/" is appended unless the URL contains "socket.io".
// - WebSocket, the client's own reconnection off, connect timeout 20000 ms, handshake auth {} (the
//   token travels in the sign-up body only). A new connection first closes the previous manager:
//   none of its callbacks or acknowledgements run afterwards.
// - Listeners: "res" (logged, acknowledged with "CHECK FOR EMITACK IS WORKING OR NOT") and one per
//   member of `Enum_CustomEvents`, `None` included; each message is logged and handed unchanged
//   to the receiver. A message argument that is no text is logged and dropped.
// - Requests: one JSON text, no envelope, with an acknowledgement, volatile (dropped when the link
//   cannot send). The queue keeps the first request of each name with its try count. Every send but
//   HEART_BEAT is logged (the log layer hides the token).
// - Sign-up on every connect (unless the no-internet popup marked the link down: then only its
//   reconnect button is enabled), then the watchdog and the heartbeat restart. With `isSignUpRetry`
//   every sign-up send arms a guard of `NetworkPingTime` + 2 s (game time); a guard without an
//   answer, or a failed answer, is one retry step: a re-send `RequestRetryDelay` s later while the
//   try count is below `RequestRetryCount`, else "Request send limit exceeded" and the lost-link
//   handling of the signal monitor.
// - A good sign-up answer resets the table (isNewRound false), clears `isPlayerMinMax`, hides the
//   loading, asks for the buy-in (host mode: SELECT_AVAILABLE_CHIP with the answer's entryFee, only
//   after a fresh answer, neither a tutorial nor a reconnection; developer mode: the buy-in panel),
//   and hands the text to the receiver as SIGN_UP.
// - States: only Connected (connect), Error (connect error) and Disconnect (drop, own close).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tcp_custom_events.h"
#include "tcp_tolvi_game_config.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/json/enum_names.h"

namespace TeenPatti {

class TCP_Table;

enum class Enum_SocketState { None, Close, Connected, Running, Error, Disconnect };
inline constexpr tolvi::json::EnumName<Enum_SocketState> kSocketStateNames[] = {
    {"None", Enum_SocketState::None},   {"Close", Enum_SocketState::Close}, {"Connected", Enum_SocketState::Connected},
    {"Running", Enum_SocketState::Running}, {"Error", Enum_SocketState::Error}, {"Disconnect", Enum_SocketState::Disconnect}};
constexpr std::span<const tolvi::json::EnumName<Enum_SocketState>> enumNames(Enum_SocketState) { return kSocketStateNames; }

class TCP_SocketConnection
    : public tolvi::core::SingleComponent<TCP_SocketConnection, tolvi::core::InstancePolicy::LastWins> {
 public:
  using OnCallBack = std::function<void(const std::string& ack)>;

  struct Request {
    std::string EventName;
    int TryCount = 1;
    std::string Payload;
  };
  class RequestQueue {
   public:
    std::size_t count() const { return reqQueue.size(); }
    void add(Request request) { reqQueue.try_emplace(request.EventName, std::move(request)); }
    void remove(const std::string& name) { reqQueue.erase(name); }
    Request* find(const std::string& name);
    std::vector<std::string> names() const;
    std::map<std::string, Request> reqQueue;
  };

  static TCP_SocketConnection* instance() { return current(); }
  static tolvi::gamenet::ConnectionSettings SocketOptions();
  static std::vector<std::string> eventNames();

  TCP_SocketConnection();

  tolvi::gamenet::GameConnection link{SocketOptions(), tolvi::gamenet::Framing::perName(eventNames()),
                                      tolvi::gamenet::RequestRules{.others = {.ack = true, .volatileEmit = true}}};
  std::string socketURL;
  bool isGameRunningOnSDK = true;
  Enum_SocketState socketState = Enum_SocketState::None;
  std::vector<std::string> serverURL;
  int urlIndexOfDropdown = 0;
  bool canRunInBG = false;
  TCP_TolviGameConfig gameConfig;
  RequestQueue _requestQueue;
  std::map<std::string, std::function<void()>> _onFailure;
  // Whether the table closed the link itself (own close, background, exit, a server's order); a
  // link lost otherwise with the device online is a server timeout.
  bool closedBySelf = false;
  TCP_Table* table = nullptr;

  void Connect();
  void ConnectToSocket();
  void StartSocketConnection(std::string url);
  // False when nothing went out (no connection, or the client could not send).
  bool SendDataToSocket(const std::string& jsonData, OnCallBack callback, Enum_CustomEvents events);
  void CallSignUp();
  void Ack_SignUp(const std::string& acknowledementsdata);
  void CheckForSignUpAck();
  void ForcefullyCloseSocket();
  // The socket's own disconnect, as the table's choice (FORCE_EXIT, COMMON_ERROR, the exit).
  void DisconnectBySelf(std::string_view why);
  void CancelSignUpAck();
  bool hasManager() const { return link.manager() != nullptr; }
  static bool IsInternetConnectionAvailable();
  void Retry(const std::string& eventName, std::function<void()> onFailure);
  void ProcessRequest(const std::string& eventName) { _requestQueue.remove(eventName); }
  bool signUpGuardPending() const { return isPending(kSignUpGuard); }

  static constexpr const char* kSignUpGuard = "CheckForSignUpAck";

 protected:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void SocketConnected();
  void SocketDisconnected(const std::string& reason);
  void SocketError(const std::string& error);
  void OnMessage(const tolvi::socketio::Event& event);
  void armSignUpGuard();
  tolvi::core::Routine resendAfter(double seconds, std::string eventName);
  void sendSignUp();
  bool closing_ = false;
};

}  // namespace TeenPatti
