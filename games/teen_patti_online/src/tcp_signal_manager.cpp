/*
 * Connects the kit's signal monitor to the table. The constructor supplies the callbacks for
 * sending, grading and losing the link, CallSendPingInvoke fills the settings and starts it, and
 * cancelPing_New stops it. Replies go through OnReceiveHB to the monitor, and grades end in
 * showBars. Separately, onUpdate polls reachability while the no-internet popup is open.
 */
#include "tcp_signal_manager.h"

#include "tcp_internet_handler.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_manager.h"
#include "tcp_socket_handler.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/gamenet/latency_bands.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

namespace gamenet = tolvi::gamenet;

namespace {

// Looks 0 to 3 are counts of white bars, so a negative value is free to mean no network.
constexpr int kNoNetwork = -1;

// The bands refer to thresholds 0 to 4, so the list needs five entries. With 0, 100, 200, 300,
// 400, a latency of 150 shows one white bar and 400 shows no network.
gamenet::LatencyBands barBands(std::vector<int> thresholds) {
  using gamenet::atLeast;
  using gamenet::below;
  return {std::move(thresholds),
          {{atLeast(0), below(1), 0},
           {atLeast(1), below(2), 1},
           {atLeast(2), below(3), 2},
           {atLeast(3), below(4), 3},
           {std::nullopt, below(0), kNoNetwork},
           {atLeast(4), std::nullopt, kNoNetwork}}};
}

}  // namespace

TCP_SignalManager::TCP_SignalManager() {
  monitor.sendPing = [this](int) {
    if (auto* connection = TCP_SocketConnection::instance()) {
      connection->SendDataToSocket(TCP_SocketEventManager::Empty(), [this](const std::string& ack) { Ack_HeartBeat(ack); },
                                   Enum_CustomEvents::HEART_BEAT);
    }
    // The probe runs even without a connection object. Only a failure touches the bars; a success
    // leaves them for the next graded reply.
    pingProbe_.IsInternetAvailable([this](bool reachable) {
      lastProbeOk_ = reachable;
      if (!reachable) showBars(4, true);
    });
  };
  monitor.onLatency = [this](std::int64_t latency) {
    latencyText = std::to_string(latency);
    if (auto* text = networkLatency.get()) text->setText(latencyText);
  };
  monitor.onGrade = [this](const gamenet::LatencyBand& band, std::int64_t) {
    if (band.look == kNoNetwork) showBars(4, true);
    else showBars(band.look, false);
  };
  monitor.onLost = [this] {
    tolvi::core::logError("PING MISS OUT");
    setReconetPopUp("PING");
  };
}

void TCP_SignalManager::StartSignalChecking() {
  missPingNetwork = 0;
  iconShown = gameConfig.Network;
  if (auto* icon = signalIcon.get()) {
    const float s = iconShown ? 1.0f : 0.0f;
    icon->transform().setLocalScale({s, s, s});
  }
}

void TCP_SignalManager::CallSendPingInvoke() {
  tolvi::core::logInfo("Tolvi_Started Sending HB");
  // The values are copied, so a later change to gameConfig has no effect until the next call.
  gamenet::SignalMonitorSettings& s = monitor.settings;
  s.clock = tolvi::core::ClockKind::Game;
  s.firstDelay = 1;
  s.checkAfter = 0;
  s.interval = gameConfig.PingPongCallingTime;
  s.pingsPerMiss = gameConfig.NetworkPingTime;
  s.missesToLose = gameConfig.MaxPingCounter;
  s.grading = barBands(gameConfig.PongTimer);
  monitor.start();
}

void TCP_SignalManager::cancelPing_New() {
  tolvi::core::logInfo("CANCELED PING EVENT");
  monitor.stop();
  // Both names are references into the monitor, so this clears the monitor's own counts.
  missPingNetwork = 0;
  PingCounter = 0;
}

// Heartbeat and watchdog stop before the socket closes, so neither keeps working on a link being
// dropped. A popup that is already open keeps its button state.
void TCP_SignalManager::setReconetPopUp(const std::string&) {
  cancelPing_New();
  if (auto* watchdog = TCP_SocketHandler::instance()) watchdog->CancelInvokeForSocketCheck();
  if (auto* connection = TCP_SocketConnection::instance()) connection->ForcefullyCloseSocket();
  auto* popup = TCP_InternetHandler::instance();
  if (popup && !popup->isInternetPopupOpened) {
    popup->Show_Nointernetpopup();
    popup->DisableInternetBTN();
  }
}

void TCP_SignalManager::ShowLatency(std::int64_t latency) {
  if (const gamenet::LatencyBand* band = monitor.settings.grading.find(latency)) monitor.onGrade(*band, latency);
}

void TCP_SignalManager::showBars(int whiteBars, bool noNetwork) {
  // White fills from index 0: a count of 1 gives white, green, green, green.
  for (int i = 0; i < 4; ++i) bars[static_cast<std::size_t>(i)] = i >= whiteBars;
  if (noNetwork) {
    latencyText = "__";
    if (auto* text = networkLatency.get()) text->setText(latencyText);
  }
  for (std::size_t i = 0; i < image_InternetIcon.size() && i < bars.size(); ++i) {
    if (auto* image = image_InternetIcon[i].get()) image->setColor(bars[i] ? kGreen : kWhite);
  }
}

void TCP_SignalManager::onUpdate(const tolvi::core::FrameTime&) {
  auto* popup = TCP_InternetHandler::instance();
  const bool open = popup && popup->isInternetPopupOpened;
  if (!open) {
    popupCheckDue_ = -1;
    return;
  }
  const double now = engine().gameTime();
  // The first frame with the popup open only sets the due time: opened at 10.0, the first probe
  // goes out at about 11.0.
  if (popupCheckDue_ < 0) {
    popupCheckDue_ = now + 1;
    return;
  }
  if (now < popupCheckDue_) return;
  popupCheckDue_ = now + 1;
  popupProbe_.IsInternetAvailable([](bool reachable) {
    // The answer may arrive after the popup has closed or gone, so it is looked up again here.
    auto* p = TCP_InternetHandler::instance();
    if (!p || !p->isInternetPopupOpened) return;
    if (reachable) p->EnableInternetBTN();
    else p->DisableInternetBTN();
  });
}

}  // namespace TeenPatti
