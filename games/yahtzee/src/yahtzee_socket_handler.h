#pragma once
// The game connection: the module's one Socket.IO connection over long polling, on one object
// kept across scene loads. The network poll runs at once and every `checkInterval` seconds; the
// connection opens when the scene starts with a network, and also from the poll when none exists
// yet and a network is reported (a game started offline connects once the network is back).
//
// Rules:
// - URL: host mode `socketDetails.hostURL`, ":" and the port when it is a non-zero integer;
//   developer mode `socketUrl_Dev` or `socketUrl_Stage`. "/socket.io/" unless the URL names it.
//   A port text that is not a decimal integer opens nothing: it is logged and an error popup
//   whose button ends the run with the host quit is shown.
// - Polling only, the client's own reconnection (unlimited, 1000 to 5000 ms, 0.5), connect
//   timeout 20000 ms, handshake auth {"token"} read at every handshake in both modes. A new
//   connection closes the previous one first.
// - Connect: Connect, SIGNUP, the input blocker lowered 3 s of real time later. Disconnect: the
//   blocker up, Disconnect; the client reconnects and the next connect signs up again. Error:
//   logged only. Every message: Running.
// - Every request is one "req" event without acknowledgement; a send without a connection logs
//   "Exception SendData Methods -> " and is lost. The sign-up's logged copy leaves the token out.

#include <string>
#include <string_view>

#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/json/enum_names.h"

namespace Yahtzee {

class Yahtzee_Socket_EventRecevier;
class Yahtzee_Socket_EventManager;

class Yahtzee_Socket_Handler
    : public tolvi::core::SingleComponent<Yahtzee_Socket_Handler, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  enum class SocketState { None = 0, Close = 1, Connect = 2, Open = 3, Running = 4, Error = 5, Disconnect = 6 };
  enum class BUILDURL { DEV = 0, STAGE = 1 };
  static constexpr int kConnectTimeoutMs = 20000;
  static constexpr double kBlockerDelay = 3;

  Yahtzee_Socket_Handler();
  static Yahtzee_Socket_Handler* instance() { return current(); }

  bool isGameRunOnSDK = true;
  tolvi::gamenet::GameConnection socketManager;
  SocketState socketState = SocketState::None;
  std::string socketUrl_Dev, socketUrl_Stage;
  BUILDURL buildUrl = BUILDURL::DEV;
  Yahtzee_Socket_EventRecevier* socketReceiver = nullptr;
  Yahtzee_Socket_EventManager* eventManager = nullptr;
  double checkInterval = 1;
  bool isInternetConnected = false;

  // The URL the next connection opens, or nothing (logged) for a port that is no decimal integer.
  std::optional<std::string> socketUrl() const;
  void CreateSocket();
  void CloseSocket();
  void SendDataWithAcknowledgement(std::string_view jsonText, std::string_view eventName, std::string_view shown = {});
  std::string GetSoketId() const;
  void CheckInternetConnection();
  void ShowLowConnectionPopup();
  bool connectionOpen() const { return socketManager.manager() && !socketManager.manager()->isClosed(); }
  bool mayKeepAlive() const { return socketState == SocketState::Connect || socketState == SocketState::Running; }
  // The "res" text as it arrives (tests and the benchmark feed it here).
  void OnResponse(std::string_view text);

 protected:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void OnConnect();
  void OnDisconnect(const std::string& reason);
  void OnError(const std::string& message);
  bool networkReported() const;
  tolvi::core::RoutineHandle blocker_;
  bool created_ = false;
  bool noInternetShown_ = false;
};

inline constexpr tolvi::json::EnumName<Yahtzee_Socket_Handler::SocketState> kSocketStateNames[] = {
    {"None", Yahtzee_Socket_Handler::SocketState::None},       {"Close", Yahtzee_Socket_Handler::SocketState::Close},
    {"Connect", Yahtzee_Socket_Handler::SocketState::Connect}, {"Open", Yahtzee_Socket_Handler::SocketState::Open},
    {"Running", Yahtzee_Socket_Handler::SocketState::Running}, {"Error", Yahtzee_Socket_Handler::SocketState::Error},
    {"Disconnect", Yahtzee_Socket_Handler::SocketState::Disconnect}};
constexpr std::span<const tolvi::json::EnumName<Yahtzee_Socket_Handler::SocketState>> enumNames(
    Yahtzee_Socket_Handler::SocketState) {
  return kSocketStateNames;
}
inline constexpr tolvi::json::EnumName<Yahtzee_Socket_Handler::BUILDURL> kBuildUrlNames[] = {
    {"DEV", Yahtzee_Socket_Handler::BUILDURL::DEV}, {"STAGE", Yahtzee_Socket_Handler::BUILDURL::STAGE}};
constexpr std::span<const tolvi::json::EnumName<Yahtzee_Socket_Handler::BUILDURL>> enumNames(
    Yahtzee_Socket_Handler::BUILDURL) {
  return kBuildUrlNames;
}

}  // namespace Yahtzee
