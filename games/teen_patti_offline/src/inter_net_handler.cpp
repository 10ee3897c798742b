/*
 * Watches the connection by sending numbered pings and closing the socket when too many replies
 * are missing or slow. The constructor sets the grading and hooks up the callbacks,
 * CheckInternetWithPINGPONG() copies in the limits and starts the pings, and OnReceiveHB() reports
 * each reply. Loss of the network takes another path: Show_Nointernetpopup() stops the heartbeat
 * and force-closes the connection, and Close_Nointernetpopup() lifts that block.
 */
#include "inter_net_handler.h"

#include "socket_connection.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kTag = "InterNetHandler || ";

// P0 <= d < P1 clears the slow count, the two middle bands keep it, P3 <= d < P4 and d > P4 add
// one; below P0 and exactly P4 nothing.
std::vector<gamenet::LatencyBand> bands() {
  return gamenet::fiveBands({0, 1, 2, 3, 4},
                            gamenet::SlowCount::Keep,
                            {"", "", " very Avarage Network ", "  Low  Network ", "  very Low  Network "});
}

}  // namespace

InterNetHandler::InterNetHandler() {
  heartbeat.useReplyFlag(isPongReceived);
  gamenet::GradedHeartbeatSettings& s = heartbeat.settings;
  s.clock = core::ClockKind::Real;
  s.grading.bands = bands();
  s.clearMissedBelow = 4;
  s.holdGradingFrom = 1;
  s.holdGradingTo = 4;
  s.keptDelays = 2;
  heartbeat.sendPing = [this](int number) {
    PingCount = number;
    heartBeatSender.en = "HEART_BEAT";
    heartBeatSender.data.heartBeat = "<<===== HEART_BEAT Count " + std::to_string(number);
    // Without a connection the ping is not sent, though its number has already been stored in
    // PingCount.
    if (auto* connection = SocketConnection::instance()) {
      connection->SendDataToServer("HEART_BEAT", tolvi::json::write(heartBeatSender));
    }
  };
  heartbeat.networkAvailable = [this] { return IsInternetConnection(); };
  heartbeat.onNoNetwork = [this] { Show_Nointernetpopup(); };
  heartbeat.onHalted = [this] {
    core::logError(std::string(" NO Need to Check Connection || needToCheckInternet => ") +
                   std::string(core::boolText(needToCheckInternet())));
  };
  heartbeat.onLimit = [](int slow, int missed) {
    core::logInfo(std::string(kTag) + "badDelayCounter " + std::to_string(slow) + " || errorCounter " +
                  std::to_string(missed) + ": the socket closes");
    // A limit can be reached when the socket is already gone, so there is a disconnect only while
    // one exists.
    if (auto* connection = SocketConnection::instance(); connection != nullptr && connection->hasSocket()) {
      connection->Manager.disconnect();
    }
  };
  heartbeat.onMiss = [this](int missed) {
    core::logInfo("<Color=red>Ping server call missing:: </Color>" + std::to_string(missed) + " IsInternet Available: " +
                  std::string(core::boolText(IsInternetConnection())));
  };
  heartbeat.onUngraded = [](std::int64_t delay) {
    core::logError(std::string(kTag) + "PongTimer needs five thresholds; the delay of " + std::to_string(delay) +
                   " ms is not graded");
  };
}

void InterNetHandler::onWake() {
  // The shared flags outlive a scene: each scene starts them cleared.
  isInternetPopupOpened = false;
  isPongReceived = false;
  socketConnection = getComponent<SocketConnection>();
  core::logInfo(std::string(kTag) + "pingUrlForInternet " + pingUrlForInternet);
}

void InterNetHandler::CheckInternetWithPINGPONG() {
  gamenet::GradedHeartbeatSettings& s = heartbeat.settings;
  // The delays and limits are read at this point, so a change to these fields takes effect with
  // the next call.
  s.firstDelay = firstRequestDelay;
  s.interval = PING_INTERVAL;
  // The rule is "more than the limit".
  s.missedToGiveUp = totalErrorCounter + 1;
  // A limit of 6 is passed on as 7, so six slow replies are still accepted and the seventh closes
  // the socket.
  s.slowToGiveUp = totalbadDelayCounter + 1;
  PingCount = 0;
  heartbeat.start();
}

void InterNetHandler::OnReceiveHB() { heartbeat.replyReceived(); }

void InterNetHandler::StopCheckInternet() { heartbeat.stop(); }

bool InterNetHandler::IsInternetConnection() const {
  auto* device = tolvi::device::Device::current();
  // Without a device object the network counts as present, so a missing device does not close the
  // connection.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void InterNetHandler::Show_Nointernetpopup() {
  // Cleared ahead of the early return, so a repeated call also keeps the heartbeat from going on.
  needToCheckInternet() = false;
  if (isInternetPopupOpened) return;
  core::logError(" NO INTERNET ");
  // These two names are references to the heartbeat's own missed and slow counts, so zeroing them
  // resets the heartbeat itself.
  errorCounter = 0;
  badDelayCounter = 0;
  StopCheckInternet();
  if (auto* connection = SocketConnection::instance()) connection->ForceSocketClose();
  isInternetPopupOpened = true;
  isInternetDisconnected = true;
}

void InterNetHandler::Close_Nointernetpopup() {
  // This permits the heartbeat again but does not start it; pings resume with a call to
  // CheckInternetWithPINGPONG().
  needToCheckInternet() = true;
  core::logInfo("Close No Internet Popup");
  isInternetPopupOpened = false;
  isInternetDisconnected = false;
}

}  // namespace OfflineTeenPatti
