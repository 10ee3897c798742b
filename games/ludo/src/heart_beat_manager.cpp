/*
 * Watches the connection with two helpers: `heartbeat` pings, grades the latency and reports loss,
 * and `watchdog` reconnects when the socket is down. The constructor wires their callbacks, and
 * the two start methods fill in the settings and set them running. Answers come back through
 * OnReceiveHB to `heartbeat`, whose grades drive the indicator. After too many misses
 * CloseSocketForceFully ends the connection, and bringing it back is the watchdog's part.
 */
#include "heart_beat_manager.h"

#include "ludo_number_event_manager.h"
#include "socket_connection.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/text_format.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kTag = "HeartBeatManager || ";

SocketConnection* connection() { return SocketConnection::instance(); }

// No connection object counts as down, so no ping is sent without one.
bool down() {
  auto* c = connection();
  return c == nullptr || gamenet::oneOf(c->socketState, {SocketState::None, SocketState::Error, SocketState::Disconnect});
}

// Colours 0 to 3 for P0 <= d < P4; the no-network picture below P0 and from P4.
gamenet::LatencyBands colourBands(std::vector<int> thresholds) {
  using gamenet::atLeast;
  using gamenet::below;
  // The numbers in the bands are positions in `thresholds`, not latencies, so five thresholds are
  // needed. With 0, 100, 200, 300 and 400, for example, a latency of 150 falls between P1 and P2
  // and gets colour 1, while 400 gets the no-network picture.
  return {std::move(thresholds),
          {{atLeast(0), below(1), 0},
           {atLeast(1), below(2), 1},
           {atLeast(2), below(3), 2},
           {atLeast(3), below(4), 3},
           {std::nullopt, below(0), HeartBeatManager::kNoNetworkLook},
           {atLeast(4), std::nullopt, HeartBeatManager::kNoNetworkLook}}};
}

}  // namespace

HeartBeatManager::HeartBeatManager() {
  // The callbacks capture `this`, so the object must stay at its address while the helpers can
  // call them.
  heartbeat.sendPing = [this](int number) { sendPing(number); };
  heartbeat.mayPing = [] { return !down(); };
  heartbeat.networkAvailable = [] {
    auto* c = connection();
    // Without a connection object the network counts as present, so its absence alone does not
    // bring up the no-network picture.
    return c == nullptr || c->IsInternetConnectedCheck();
  };
  heartbeat.onCheckWithoutNetwork = [this] { ShowNoNetworkImage(); };
  heartbeat.onMiss = [](int misses) {
    core::logWarning(std::string(kTag) + "CheckPingPongCount || no reply || missed " + std::to_string(misses));
  };
  heartbeat.onLost = [this] { CloseSocketForceFully(); };
  heartbeat.onLatency = [this](std::int64_t latency) {
    if (networkLatency != nullptr) networkLatency->setText(std::to_string(latency));
  };
  heartbeat.onGrade = [this](const gamenet::LatencyBand& band, std::int64_t) {
    if (band.look == kNoNetworkLook) {
      ShowNoNetworkImage();
      return;
    }
    SetNetworkIndicatorColor(band.look);
    // Colours 2 and 3 open the popup, 0 and 1 close it. The no-network look returned above and
    // leaves it as it was.
    if (isSlowNetPopupEnabled && popup != nullptr) popup->setActive(band.look >= 2);
  };

  watchdog.needsReconnect = [] {
    auto* c = connection();
    // A connection attempt in progress is left alone; otherwise the watchdog would create another
    // socket on top of it.
    return down() && !(c != nullptr && c->connecting());
  };
  // A copy, so the heartbeat's callback must be assigned before this line.
  watchdog.networkAvailable = heartbeat.networkAvailable;
  watchdog.reconnect = [] {
    if (auto* c = connection()) c->CreateSocket();
  };
  watchdog.onNoNetwork = [this] {
    ShowNoInternetConnectionPanel("Internet not available");
    if (auto* c = connection()) c->socketManager.disconnect();
  };
}

void HeartBeatManager::CallSendPingInvoke() {
  if (networkLatency != nullptr) networkLatency->setText("");
  // The settings are filled in at each start, so a changed ping time, limit or threshold list
  // takes effect with the next call.
  gamenet::SignalMonitorSettings& s = heartbeat.settings;
  s.clock = core::ClockKind::Game;
  s.firstDelay = 1;
  s.interval = NetworkPingTime;
  s.checkAfter = NetworkPingTime;
  s.pingsPerMiss = 1;
  // With a limit of 3 the fourth miss loses the connection.
  s.missesToLose = MaxPingCounter + 1;  // "more than" the limit
  s.keepMissesOnRestart = false;
  s.staleReplyDelay = 5000;
  s.grading = colourBands(PongTimer);
  heartbeat.start();
}

void HeartBeatManager::StartCheckAndReconnectFunction() {
  gamenet::ReconnectWatchdogSettings& s = watchdog.settings;
  s.clock = core::ClockKind::Game;
  s.firstDelay = firstTimeDelay;
  s.period = timeIntervalforHeartBeat;
  s.network = gamenet::ReconnectWatchdogSettings::Network::WhenReconnectDue;
  watchdog.start();
}

void HeartBeatManager::sendPing(int number) {
  auto* c = connection();
  auto* builder = LudoNumberEventManager::instance();
  if (c == nullptr || builder == nullptr) return;
  // An exception from building or sending is logged here and does not reach the heartbeat that
  // asked for the ping.
  try {
    c->SendDataToSocket(builder->HeartBeat(number, pingTime),
                        [](const std::string& answer) {
                          auto value = tolvi::json::Value::parse(answer);
                          if (!value) {
                            core::logError(std::string(kTag) + "HeartBeatReceived || the answer is no JSON");
                            return;
                          }
                          // Looked up when the answer arrives, since the manager that sent the
                          // ping may be gone by then.
                          if (auto* self = HeartBeatManager::instance()) self->OnReceiveHB(*value);
                        },
                        eventName(LudoNumberEventList::HEART_BEAT));
  } catch (const std::exception& e) {
    core::logError(std::string("Exception SendData Methods -> ") + e.what());
  }
}

void HeartBeatManager::OnReceiveHB(const tolvi::json::Value& data) {
  const tolvi::json::Value value = data["data"]["Nid"];
  // The id may come as text or as a number; other types give an empty string, which fails to parse
  // and is logged below.
  std::string nid = value.isString() ? value.toText() : value.isNumber() ? value.dump() : std::string();
  // Removes one pair of quotes kept inside the text, so "7" with its quotes becomes 7. The size
  // test stops a lone quote from counting as both ends.
  if (nid.size() >= 2 && nid.front() == '"' && nid.back() == '"') nid = nid.substr(1, nid.size() - 2);
  const auto number = core::parseInt(nid);
  if (!number) {
    core::logError(std::string(kTag) + "OnReceiveHB || \"Nid\" is no integer");
    return;
  }
  heartbeat.replyReceived(*number);
}

void HeartBeatManager::OnReceiveHBClient(const tolvi::json::Value&) {
  // Counterpart of ShowNoInternetConnectionPanel, which locks the button.
  if (internetPopupFlowEnabled) SetCloseButtonInteractable(true);
}

void HeartBeatManager::ShowNoInternetConnectionPanel(const std::string&) {
  ShowNoNetworkImage();
  if (auto* c = connection()) {
    if (c->noInternetPopUp != nullptr) c->noInternetPopUp->setActive(true);
    if (c->FTUENoInterNetPopUp != nullptr) c->FTUENoInterNetPopUp->setActive(true);
  }
  SetCloseButtonInteractable(false);
}

void HeartBeatManager::SetNetworkIndicatorColor(int colorIndex) {
  if (networkIndicatorImage == nullptr) return;
  networkIndicatorImage->setSprite(networkSprite);
  // An index outside the list or a colour that does not parse leaves this empty, and the indicator
  // turns fully transparent.
  std::optional<core::Color> colour;
  if (colorIndex >= 0 && colorIndex < static_cast<int>(NetworkIndicatorColors.size())) {
    colour = core::parseHtmlColor(NetworkIndicatorColors[static_cast<std::size_t>(colorIndex)]);
  }
  networkIndicatorImage->setColor(colour.value_or(core::Color{0, 0, 0, 0}));
}

void HeartBeatManager::ShowNoNetworkImage() {
  if (networkIndicatorImage == nullptr) return;
  networkIndicatorImage->setSprite(noNetworkSprite);
  // White takes away the tint of an earlier grade, so the picture shows in its own colours.
  networkIndicatorImage->setColor(core::Color::white());
}

void HeartBeatManager::SetCloseButtonInteractable(bool on) {
  if (CloseBtn != nullptr) CloseBtn->setInteractable(on);
}

void HeartBeatManager::CloseSocketForceFully() {
  core::logWarning(std::string(kTag) + "CheckPingPongCount || too many missed replies: closing the connection");
  // Stopped before the socket closes, so the heartbeat does not go on counting misses on a
  // connection given up.
  heartbeat.stop();
  auto* c = connection();
  if (c != nullptr && c->socketManager.connected()) c->socketManager.disconnect();
}

}  // namespace LudoClassic
