#pragma once
// The Ludo heartbeat monitor (the kit's signal monitor, game time) and reconnect watchdog.
//
// Heartbeat rules:
// - Each start: the first ping 1 s later, then every `NetworkPingTime` s; a ping due while the
//   state is None, Error or Disconnect is skipped (a pending check stays). Ping numbers start at 1
//   and go on across reconnects.
// - A ping's check falls due `NetworkPingTime` later; it is judged before the next ping goes out,
//   so a silent link is always counted. More than `MaxPingCounter` checks in a row without a reply
//   close the connection (the disconnect follows; the watchdog reconnects).
// - A reply (the acknowledgement or the server's HEART_BEAT) shows the latency, grades the delay
//   (a reply of an older ping as 5000 ms) by `PongTimer` into the four colours (bands 2 and 3 show
//   the slow popup) or the no-network picture, and clears the missed count. A "Nid" that is no
//   integer (a number or a text of digits) is logged and changes nothing.
// Watchdog rules: first `firstTimeDelay` s after each start, then every `timeIntervalforHeartBeat`
// s; in None, Error or Disconnect (and not while a connection is being opened) with a network it
// connects again, without one it shows the no-internet popups and disconnects.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/core/object.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/reconnect_watchdog.h"
#include "tolvi/gamenet/signal_monitor.h"
#include "tolvi/json/value.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace LudoClassic {

class HeartBeatManager : public tolvi::core::SingleComponent<HeartBeatManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  HeartBeatManager();

  static HeartBeatManager* instance() { return current(); }
  static constexpr int kNoNetworkLook = 4;

  tolvi::gamenet::SignalMonitor heartbeat{tolvi::core::Engine::current()};
  tolvi::gamenet::ReconnectWatchdog watchdog{tolvi::core::Engine::current()};
  int& Network_id = heartbeat.number;
  std::int64_t& pingTime = heartbeat.pingTime;
  std::int64_t& pongTime = heartbeat.pongTime;
  int& pingMissedCounter = heartbeat.misses;

  int NetworkPingTime = 2;
  int MaxPingCounter = 2;
  std::vector<int> PongTimer{0, 100, 200, 400, 800};
  std::vector<std::string> NetworkIndicatorColors;
  bool isSlowNetPopupEnabled = true;
  bool internetPopupFlowEnabled = true;
  int firstTimeDelay = 4;
  int timeIntervalforHeartBeat = 1;

  tolvi::core::Object* popup = nullptr;
  tolvi::ui::Image* networkIndicatorImage = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> networkSprite;
  std::shared_ptr<tolvi::ui::Sprite> noNetworkSprite;
  tolvi::ui::Text* networkLatency = nullptr;
  tolvi::ui::Button* CloseBtn = nullptr;

  void CallSendPingInvoke();
  void StartCheckAndReconnectFunction();
  void OnReceiveHB(const tolvi::json::Value& data);
  void OnReceiveHBClient(const tolvi::json::Value& data);
  void HideNoInternetConnectionPanel() { SetCloseButtonInteractable(true); }
  void ShowNoInternetConnectionPanel(const std::string& message);
  void SetNetworkIndicatorColor(int colorIndex);
  void ShowNoNetworkImage();
  void SetCloseButtonInteractable(bool on);

 private:
  void sendPing(int number);
  void CloseSocketForceFully();
  void CloseAndReConnectCheck();
};

}  // namespace LudoClassic
