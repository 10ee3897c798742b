/*
 * Measures how long a heartbeat takes to be acknowledged and shows the result on the table's
 * network indicator. SendPing sends through the socket connection and stamps the time; the
 * acknowledgement comes back through that connection to OnReceiveHB, which passes the difference
 * to Shownetwork for grading.
 */
#include "poker_signal_manager.h"

#include "poker_gs.h"
#include "poker_socket_connection.h"
#include "poker_socket_event_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"

namespace Merge_Poker {

namespace gamenet = tolvi::gamenet;

namespace {
constexpr int kNoNetworkLook = -1;
}

gamenet::LatencyBands Poker_SignalManager::bands(const std::vector<int>& thresholds) {
  using gamenet::atLeast;
  using gamenet::below;
  // With thresholds 0, 100, 200, 300 and 400, a latency of 150 ms falls in the band from 100 to
  // below 200 and gets colour 1, while 400 ms gets the no-network look.
  return gamenet::LatencyBands{thresholds,
                               {{atLeast(0), below(1), 0},
                                {atLeast(1), below(2), 1},
                                {atLeast(2), below(3), 2},
                                {atLeast(3), below(4), 3},
                                {std::nullopt, below(0), kNoNetworkLook},
                                {atLeast(4), std::nullopt, kNoNetworkLook}}};
}

std::int64_t Poker_SignalManager::nowMillis() const { return engine().unixMillis(); }

void Poker_SignalManager::SendPing() {
  ++Network_id;
  if (auto* connection = Poker_SocketConnection::instance()) {
    connection->SendData(Poker_SocketEventManager::HEART_BEAT(),
                         [connection](const std::string& ack) { connection->HeartBeatAcknowledgement(ack); },
                         Poker_CustomEvents::HEART_BEAT);
  }
  pingTime = nowMillis();
}

void Poker_SignalManager::OnReceiveHB() {
  pongTime = nowMillis();
  Shownetwork(pongTime - pingTime);
}

void Poker_SignalManager::Shownetwork(std::int64_t Timeduration) {
  auto* gs = Poker_GS::instance();
  const gamenet::LatencyBands graded = bands(gs != nullptr ? gs->PongTimer : std::vector<int>{});
  // An incomplete list is logged and the indicator keeps its last look.
  if (!graded.complete()) {
    tolvi::core::logError("Poker_SignalManager || PongTimer needs five thresholds: " + std::to_string(Timeduration) +
                          " ms not graded");
    return;
  }
  const gamenet::LatencyBand* band = graded.find(Timeduration);
  if (band == nullptr || band->look == kNoNetworkLook) {
    ShowNoNetworkImage();
  } else {
    SetNetworkIndicatorColor(band->look);
  }
}

void Poker_SignalManager::SetNetworkIndicatorColor(int colorIndex) {
  auto* gs = Poker_GS::instance();
  // The index is checked against the configured colours before shownColor changes, so a colour
  // that is not configured leaves both the field and the indicator as they were.
  if (gs == nullptr || colorIndex < 0 || colorIndex >= static_cast<int>(gs->NetworkIndicatorColors.size())) {
    tolvi::core::logError("Poker_SignalManager || no indicator colour " + std::to_string(colorIndex));
    return;
  }
  shownColor = colorIndex;
  table->SetNetworkIndicator(gs->NetworkIndicatorColors[static_cast<std::size_t>(colorIndex)]);
}

void Poker_SignalManager::ShowNoNetworkImage() {
  shownColor = kNoNetworkLook;
  table->SetNetworkIndicator("");
}

}  // namespace Merge_Poker
