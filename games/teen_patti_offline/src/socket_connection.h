#pragma once
// The game connection: while the scene runs it keeps one Socket.IO connection to the game server
// of the configuration, signs the player up and lets the heartbeat monitor watch the link. The
// table never depends on it, and no path reopens a connection once it is closed: each scene (each
// hand) connects afresh.
//
// Rules:
// - URL: the host, then ":" and the port when the port text is a non-zero 32-bit integer; no path.
//   A port text that is no decimal integer is logged and nothing connects.
// - WebSocket, the client's reconnection on (unlimited, 1000 to 5000 ms, 0.5), connect timeout
//   20000 ms, auth {"token", "userId": the lobby id} at every handshake; a listener on every
//   `SocketEvent` name.
// - Connect: the sign-up with an acknowledgement, guarded after `signUpRetryTime` (game time):
//   unanswered, the socket is closed (after the third send the monitor stops too). The
//   acknowledgement sets Running and is dispatched as a message.
// - Until the connect event the connect watchdog looks every 4 s: it closes the socket and, past
//   two attempts, stops the monitor and its own checks.
// - Error: Error, the socket closed, the check again 1 s later (at the sixth error everything
//   stops). Disconnect: the socket closed for good, Disconnect, the monitor stops.
// - Background: every count back to 0, Disconnect, the socket closed, the checks stopped; the
//   return only looks every 4 s and never reconnects. Destroyed: Disconnect, the socket closed.
// - The access token never reaches a log line (the log layer redacts it as well).

#include <string>
#include <string_view>

#include "socket_records.h"
#include "tolvi/core/object.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"

namespace OfflineTeenPatti {

class SocketEventReciever;

class SocketConnection : public tolvi::core::SingleComponent<SocketConnection, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr int kConnectTimeoutMs = 20000;
  static constexpr double kWatchPeriod = 4;
  static constexpr int kErrorsToStop = 6;

  SocketConnection();
  static SocketConnection* instance() { return current(); }

  tolvi::gamenet::GameConnection Manager;
  SocketState socketState = SocketState::None;
  std::string hostURL;
  tolvi::ui::Image* interNetTowerImage = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> yes, no, slow;
  bool isHeartBeatRecieved = false;
  int missCount = 0;
  SocketEventReciever* socketEventReciever = nullptr;
  bool isFTUEStart = false;
  bool needToShowFTUE = false;
  bool gameRunOnSDK = true;
  float signUpRetryTime = 3;
  int socketErrorCount = 0;
  int signUpSentCount = 0;
  bool isSignupRecived = false;
  bool isSocketClosed = false;
  // The port could not be used: nothing connects in this scene.
  bool addressRefused = false;

  void SocketConnectionStart(const std::string& socketUrl);
  void SendDataToServer(std::string_view eventName, std::string_view jsonData);
  void SendAckEventData(std::string_view eventName, std::string_view json, std::function<void(const std::string&)> callback);
  void SendSignUpData();
  void CheckForSignupRecived();
  void TestSighUp(const std::string& json);
  void CheckConnection();
  void IsInternetConnection();
  void NoInternetConnection();
  void IsSocketconnected();
  void ForceSocketClose();
  void SocketDestroy();
  void StopInvoke();
  void ResetAllGame();
  bool networkAvailable() const;
  bool hasSocket() const { return Manager.manager() != nullptr; }

 protected:
  void onWake() override;
  void onStart() override;
  void onPause(bool paused) override;
  void onDestroy() override;

 private:
  void OnConnectedToServer();
  void OnDisConnectedToServer(const std::string& reason);
  void OnScoketError(const std::string& message);
  void setState(SocketState state);
  void stopSchedules();
  void disconnectSocket();
};

}  // namespace OfflineTeenPatti
