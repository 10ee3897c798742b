#pragma once
// The table's link monitor (the kit's signal monitor with the table's settings).
//
// Rules:
// - From every connect: HEART_BEAT {} 1 s after it, then every `PingPongCallingTime` s (game time).
//   Each heartbeat without a reply counts; `NetworkPingTime` of them make one miss, and at
//   `MaxPingCounter` misses ("PING MISS OUT") the link is lost: heartbeat and watchdog stop, the
//   connection closes and the no-internet popup opens with its button off.
// - A reply (the acknowledgement or a HEART_BEAT message) clears both counts and shows its latency
//   (against the latest heartbeat) on the bars: P0 <= L < P1 all green, then one, two, three white;
//   below P0 or from P4 all white and "__".
// - Each heartbeat asks the probe too; a failing probe shows the no-network look.
// - While the no-internet popup is open, a probe a second (from a second after it opened) sets its
//   reconnect button.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "my_internet_rechability.h"
#include "tcp_tolvi_game_config.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/signal_monitor.h"

namespace tolvi::ui {
class Image;
class Text;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_SignalManager : public tolvi::core::SingleComponent<TCP_SignalManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_SignalManager* instance() { return current(); }
  static constexpr tolvi::core::Color kGreen{0, 1, 0, 1};
  static constexpr tolvi::core::Color kWhite{1, 1, 1, 1};

  TCP_SignalManager();

  tolvi::gamenet::SignalMonitor monitor{tolvi::core::Engine::current()};
  int& missPingNetwork = monitor.unanswered;
  int& PingCounter = monitor.misses;
  std::int64_t& pingTime = monitor.pingTime;
  std::int64_t& pongTime = monitor.pongTime;
  std::int64_t& Latency = monitor.latency;
  TCP_TolviGameConfig gameConfig;
  tolvi::core::Ref<tolvi::core::Object> signalIcon;
  tolvi::core::Ref<tolvi::ui::Text> networkLatency;
  std::vector<tolvi::core::Ref<tolvi::ui::Image>> image_InternetIcon;

  // What the indicator shows: four bars (true: green) and the latency text.
  std::array<bool, 4> bars{};
  std::string latencyText;
  bool iconShown = true;

  void StartSignalChecking();
  void CallSendPingInvoke();
  void cancelPing_New();
  void CancelPingEvent() { cancelPing_New(); }
  void Ack_HeartBeat(const std::string&) { OnReceiveHB(); }
  void OnReceiveHB() { monitor.replyReceived(); }
  void setReconetPopUp(const std::string& popUpName);
  void ShowLatency(std::int64_t latency);

 protected:
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  void showBars(int whiteBars, bool noNetwork);
  MyInternetRechability pingProbe_;
  MyInternetRechability popupProbe_;
  bool lastProbeOk_ = true;
  double popupCheckDue_ = -1;  // game time of the next popup probe; < 0: none
};

}  // namespace TeenPatti
