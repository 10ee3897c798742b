#pragma once
// The game connection: the module's one Socket.IO connection, single channel ("req" out, "res"
// in), WebSocket only, the client's own reconnection on (unlimited, 1000 to 5000 ms, 0.5),
// connect timeout 20000 ms, handshake auth {"token"} read at every handshake in both modes.
//
// Rules:
// - The poll "CheckInternetConnection" runs at once and every `pollInterval` s (game time): no
//   network -> the lost-link step; NONE, DISCONNECT or ERROR with a network -> CONNECTING, the
//   screens' reset and a new connection (the previous one closed first, its disconnect delivered
//   before its handlers go). Focus lost and the background stop it; their return restarts it.
// - Address: host mode `hostURL` [":" port when it is a non-zero integer]; developer mode
//   `allSocketURL[serverType]`. "/socket.io/" is appended to `socketURL` once unless it names it.
// - Connect (only with a socket id and an open socket): the miss count cleared, the heartbeat
//   restarted, CONNECTED, SIGNUP. Disconnect: DISCONNECT, heartbeat stopped. Error: ERROR.
//   Every "res": RUNNING, then `AllAction::SocketResponseGetter`.
// - Requests go out only in RUNNING or CONNECTED; any other is dropped with a log line naming it.
// - Heartbeat: every 2 s the flag cleared and HEART_BEATS sent, one check 1 s later; three
//   missed checks in a row -> the lost-link step.
// - Developer mode without a token in the shell sends `developerToken`.

#include <span>
#include <string>
#include <vector>

#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/gamenet/miss_counter.h"
#include "tolvi/json/enum_names.h"

namespace Slicewave {

enum class ServerType { Local = 0, Dev = 1, Stagging = 2, Live = 3 };
enum class SocketConnectionState { NONE = 0, CONNECTING = 1, RUNNING = 2, CONNECTED = 3, DISCONNECT = 4, ERROR = 5 };

inline constexpr tolvi::json::EnumName<ServerType> kServerTypeNames[] = {
    {"Local", ServerType::Local}, {"Dev", ServerType::Dev}, {"Stagging", ServerType::Stagging}, {"Live", ServerType::Live}};
constexpr std::span<const tolvi::json::EnumName<ServerType>> enumNames(ServerType) { return kServerTypeNames; }

inline constexpr tolvi::json::EnumName<SocketConnectionState> kSocketConnectionStateNames[] = {
    {"NONE", SocketConnectionState::NONE},           {"CONNECTING", SocketConnectionState::CONNECTING},
    {"RUNNING", SocketConnectionState::RUNNING},     {"CONNECTED", SocketConnectionState::CONNECTED},
    {"DISCONNECT", SocketConnectionState::DISCONNECT}, {"ERROR", SocketConnectionState::ERROR}};
constexpr std::span<const tolvi::json::EnumName<SocketConnectionState>> enumNames(SocketConnectionState) {
  return kSocketConnectionStateNames;
}

class SocketMaster : public tolvi::core::SingleComponent<SocketMaster, tolvi::core::InstancePolicy::LastWins> {
 public:
  SocketMaster();
  static SocketMaster* Instance() { return current(); }

  std::string socketURL;
  tolvi::gamenet::GameConnection socketManager;
  bool isGameRunOnSDK = true;
  std::vector<std::string> allSocketURL;
  ServerType serverType = ServerType::Local;
  SocketConnectionState socketState = SocketConnectionState::NONE;
  tolvi::gamenet::MissCounter heartbeat;
  bool& isHeartBeatReceived = heartbeat.replied;
  int& missCount = heartbeat.misses;
  double pollInterval = 1;
  std::string developerToken;

  void SendDataToSocket(const std::string& text);
  void OnHeartBeatCallback() { heartbeat.replyReceived(); }
  void ResetSceneData();
  void NoInternetConnection();
  static void FreezeAllFruit();
  void ConnectToSocket();
  void StartPoll();
  void StopPoll();
  void CheckInternetConnection();
  bool connectionOpen() const;
  // The "res" text as it arrives (tests and the benchmark feed it here).
  void OnResponse(const std::string& text);
  // The connect event's step (an event without a socket id, or on a closed socket, does nothing).
  void OnSocketConnected();

 protected:
  void onWake() override;
  void onEnable() override;
  void onStart() override;
  void onDisable() override;
  void onFocus(bool focused) override;
  void onPause(bool paused) override;

 private:
  void OnSocketDisconnected(const std::string& reason);
  void OnSocketError(const std::string& message);
  void CloseConnection();
  void LoseTableView();
  std::string address() const;
  std::string stateName() const;
  bool networkReported() const;
};

}  // namespace Slicewave
