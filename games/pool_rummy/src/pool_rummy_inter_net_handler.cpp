/*
 * Measures the server link with pings and turns the outcome into a look on the table's indicator,
 * a disconnect or the no-internet panel. The constructor wires callbacks into the kit's heartbeat;
 * CheckInternetWithPINGPONG sets the limits and starts the loop, and OnReceiveHB feeds the replies
 * in. The counters and delays used here are references into the heartbeat, so both sides work on
 * the same values.
 */
#include "pool_rummy_inter_net_handler.h"

#include "pool_rummy_socket_connection.h"
#include "pool_rummy_socket_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

// The kit keeps a look as a plain int; onGrade casts it back to NetworkLook.
constexpr int look(NetworkLook l) { return static_cast<int>(l); }

std::vector<gamenet::LatencyBand> poolRummyBands() {
  return gamenet::fiveBands({look(NetworkLook::Good), look(NetworkLook::Normal1), look(NetworkLook::Normal2),
                             look(NetworkLook::Low), look(NetworkLook::Bad)},
                            gamenet::SlowCount::LowerByOne,
                            {"", "", " very Avarage Network ", "  Low  Network ", "  very Low  Network "});
}

}  // namespace

PoolRummy_InterNetHandler::PoolRummy_InterNetHandler() {
  heartbeat.useReplyFlag(isPongReceived);
  heartbeat.settings.grading.bands = poolRummyBands();
  heartbeat.settings.clearMissedBelow = 4;
  heartbeat.settings.holdGradingFrom = 1;
  heartbeat.settings.holdGradingTo = 4;
  heartbeat.settings.keptDelays = 2;
  // PongTimer refers to the grading thresholds themselves, so this assignment sets them, in
  // milliseconds: a delay of 150 is good, one of 700 is low.
  PongTimer = {0, 200, 400, 600, 900};

  // PingCount moves on even without a connection, when nothing is sent.
  heartbeat.sendPing = [this](int n) {
    PingCount = n;
    if (auto* connection = PoolRummy_SocketConnection::instance()) {
      connection->SendDataToServer("HEART_BEAT", PoolRummy_SocketEventManager::HeartBeat(n));
    }
  };
  heartbeat.networkAvailable = [] { return IsInternetAvailable(); };
  heartbeat.onNoNetwork = [this] { Show_Nointernetpopup(); };
  heartbeat.onHalted = [this] {
    core::logInfo(" NO Need to Check Connection || needToCheckInternet => " +
                  std::string(needToCheckInternet ? "True" : "False"));
  };
  heartbeat.onMiss = [this](int missed) {
    core::logInfo("<Color=red>Ping server call missing:: </Color>" + std::to_string(missed) +
                  " IsInternet Available: " + (IsInternetAvailable() ? "True" : "False"));
    // Repeated connection attempts outweigh the misses: attempt count 2 with 1 miss shows Normal2,
    // attempt count 1 with 3 misses shows Bad.
    SetIndicatorFromErrors(socketConnectionCount >= 2 ? socketConnectionCount : missed);
  };
  heartbeat.onGrade = [this](const gamenet::LatencyBand& band, std::int64_t) { show(static_cast<NetworkLook>(band.look)); };
  heartbeat.onUngraded = [](std::int64_t d) {
    core::logError("PoolRummy_InterNetHandler || PongTimer needs five thresholds; delay " + std::to_string(d) +
                   " ms not graded");
  };
  heartbeat.onLimit = [this](int, int) { pastLimits(); };
}

bool PoolRummy_InterNetHandler::IsInternetAvailable() {
  auto* device = tolvi::device::Device::current();
  // Without a device object the network counts as available, so its absence alone never raises the
  // no-internet panel.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void PoolRummy_InterNetHandler::onWake() {
  isInternetPopupOpened = false;
  isPongReceived = false;
  core::logInfo("PoolRummy_InterNetHandler || ping url " + pingUrlForInternet);
}

void PoolRummy_InterNetHandler::CheckInternetWithPINGPONG() {
  badDelayCounter = 0;
  errorCounter = 0;
  needToCheckInternet = true;
  // The old loop ends before the settings change. They are copied from the public fields at each
  // start, so a changed interval or limit takes effect with the next call.
  StopCheckInternet();
  gamenet::GradedHeartbeatSettings& s = heartbeat.settings;
  s.clock = core::ClockKind::Real;
  s.firstDelay = firstRequestDelay;
  s.interval = PING_INTERVAL;
  // The limits mean "more than", hence the + 1: with 6 allowed, the seventh miss gives up.
  s.missedToGiveUp = totalErrorCounter + 1;
  s.slowToGiveUp = totalbadDelayCounter + 1;
  PingCount = 0;
  heartbeat.start();
}

void PoolRummy_InterNetHandler::StopCheckInternet() { heartbeat.stop(); }

void PoolRummy_InterNetHandler::OnReceiveHB() { heartbeat.replyReceived(); }

void PoolRummy_InterNetHandler::pastLimits() {
  core::logInfo(" Auto Reconnect badDelayCounter || " + std::to_string(badDelayCounter) + "|| errorCounter  " +
                std::to_string(errorCounter));
  // The loop ends before the socket is closed, so the heartbeat does not go on against a
  // connection that is being dropped.
  StopCheckInternet();
  table->SetLoaderText(false);
  table->SetLoaderExtra(true);
  if (auto* connection = PoolRummy_SocketConnection::instance()) {
    connection->ConnectingMsg(false);
    connection->DisconnectSocket();
  }
}

void PoolRummy_InterNetHandler::SetIndicatorFromErrors(int n) {
  switch (n) {
    case 1: show(NetworkLook::Normal1); break;
    case 2: show(NetworkLook::Normal2); break;
    case 3:
    case 4: show(NetworkLook::Bad); break;
    // Counts of 0 or above 4 are only logged; the indicator keeps its look.
    default: core::logInfo(" Internet Error Counter " + std::to_string(n)); break;
  }
}

void PoolRummy_InterNetHandler::show(NetworkLook l) {
  shownLook = l;
  table->SetNetworkLook(l);
}

void PoolRummy_InterNetHandler::Show_Nointernetpopup() {
  // Set ahead of the guard, so even a repeated call withdraws the heartbeat's leave to go on,
  // while the steps below run once until the popup is closed.
  needToCheckInternet = false;
  if (isInternetPopupOpened) return;
  core::logError(" NO INTERNET ");
  badDelayCounter = 0;
  errorCounter = 0;
  show(NetworkLook::NoInternet);
  StopCheckInternet();
  if (auto* connection = PoolRummy_SocketConnection::instance()) connection->ForceSocketClose();
  isInternetPopupOpened = true;
  isInternetDisconnected = true;
  table->SetInternetGonePanel(true);
}

// Lets the checks go on again but starts no loop; that takes a new CheckInternetWithPINGPONG.
void PoolRummy_InterNetHandler::Close_Nointernetpopup() {
  needToCheckInternet = true;
  isInternetPopupOpened = false;
  isInternetDisconnected = false;
  table->SetInternetGonePanel(false);
}

}  // namespace PoolRummy
