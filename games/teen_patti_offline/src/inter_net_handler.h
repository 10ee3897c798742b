#pragma once
// The heartbeat monitor: the kit's graded heartbeat in real time, a first ping after 2 s and then
// one a second ("<<===== HEART_BEAT Count N", N from 1 each start), every HEART_BEAT message a
// reply, the delay graded by the five `PongTimer` thresholds. More than 6 missed or 6 slow
// replies close the socket; no network force-closes the connection. It shows no picture.
//
// The no-network and reply flags are shared by every copy (one per scene) and start cleared in
// each scene.

#include <cstdint>
#include <string>
#include <vector>

#include "socket_records.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/graded_heartbeat.h"
#include "tolvi/ui/sprite.h"

namespace OfflineTeenPatti {

class SocketConnection;

class InterNetHandler : public tolvi::core::SingleComponent<InterNetHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  InterNetHandler();
  static InterNetHandler* Inst() { return current(); }

  tolvi::gamenet::GradedHeartbeat heartbeat{tolvi::core::Engine::current()};

  bool isInternetDisconnected = false;
  static inline bool isInternetPopupOpened = false;
  static inline bool isPongReceived = false;
  bool checkInternetWithAPI = false, checkInternetWithHeartBeat = false;
  std::shared_ptr<tolvi::ui::Sprite> goodSprite, normal1Sprite, normal2Sprite, lowSprite, badSprite, noInternetSprite;
  std::string pingUrlForInternet = "https://clients3.google.com/generate_204";
  std::vector<std::int64_t>& timeDelayList = heartbeat.delays;
  std::int64_t& pingTime = heartbeat.pingTime;
  std::int64_t& requestTime = heartbeat.requestTime;
  std::int64_t& timeDelay = heartbeat.lastDelay;
  std::int64_t& pongTime = heartbeat.pongTime;
  int PING_INTERVAL = 1;
  int firstRequestDelay = 2;
  int totalErrorCounter = 6;
  int totalbadDelayCounter = 6;
  int& badDelayCounter = heartbeat.slow;
  int& errorCounter = heartbeat.missed;
  int socketConnectionCount = 0;
  std::vector<int>& PongTimer = heartbeat.settings.grading.thresholds;
  SocketConnection* socketConnection = nullptr;
  HeartBeatSender heartBeatSender;
  int PingCount = 0;

  bool& needToCheckInternet() { return heartbeat.mayGoOn; }

  void CheckInternetWithPINGPONG();
  void OnReceiveHB();
  void StopCheckInternet();
  void Show_Nointernetpopup();
  void Close_Nointernetpopup();
  bool IsInternetConnection() const;
  void SetNetWorkIndiCatorOnError(int) {}

 protected:
  void onWake() override;
};

}  // namespace OfflineTeenPatti
